/*
 * Drives a table scene against a scripted server on this machine. SetUp points the port settings
 * of the four table connections at that server and TearDown sets fixed ports again, since these
 * are statics that outlast a case. The table kind picks the facade, the rules and the scene for
 * the helpers, so useTable comes before connect, and connect before serverSays or expectOnlySent.
 * Messages and requests go over the server connection numbered by `connection`, while node, shown
 * and pickGift look into the scene the Director runs.
 */
#include "TableSceneTest.h"

#include <algorithm>
#include <iterator>

#include "GameGiftSelectLayer.h"
#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "GameSocketUtilOfBear.h"
#include "GameSocketUtilOfProphet.h"
#include "LocalStateData.h"
#include "MainGameOfBearModeScene.h"
#include "MainGameOfBearScene.h"
#include "MainGameOfProphetScene.h"
#include "NetContralForBearGame.h"
#include "RQSocketUtilBear.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "support/TouchHelper.h"

using testsupport::WireFields;

void TableSceneTest::SetUp() {
    EngineTest::SetUp();
    MiMusic::resetInstance();
    voice.clear();
    // Cleared here so that the check in TearDown counts only the lookups of this case.
    WidgetLookup::clearMisses();
    engine::TextureCache::getInstance()->removeAllTextures();
    PlayerData::resetAll();
    UserData::userID = "u42";
    UserData::money = 0;
    UserData::miTime = 60;
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
    NetContral::gameIp = "127.0.0.1";
    NetContral::gamePort = server.port();
    NetContralForBearGame::gamePort = server.port();
    GameNetControlOfBear::freePlayPort = server.port();
    GameNetControlOfProphet::freePlayPort = server.port();
    // Taken by reference, because the loop has to write into the static array and not into a copy.
    for (unsigned short& port : GameNetControlOfBear::arenaPorts) port = server.port();
    for (unsigned short& port : GameNetControlOfProphet::arenaPorts) port = server.port();
}

void TableSceneTest::TearDown() {
    // Every widget the scene looked up is in the shipped layouts.
    EXPECT_EQ(WidgetLookup::misses(), std::vector<std::string>{});
    // All four are closed whatever table the case used, and before the ports change below.
    closeConnections();
    NetContral::gamePort = 59022;
    NetContralForBearGame::gamePort = 59023;
    GameNetControlOfBear::freePlayPort = 59025;
    GameNetControlOfProphet::freePlayPort = 59024;
    const unsigned short bearArena[] = {58025, 57025, 56025}, standardArena[] = {58024, 57024, 56024};
    // Copies three entries, so each arenaPorts array must have room for three.
    std::copy(std::begin(bearArena), std::end(bearArena), GameNetControlOfBear::arenaPorts);
    std::copy(std::begin(standardArena), std::end(standardArena), GameNetControlOfProphet::arenaPorts);
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
    PlayerData::resetAll();
    UserData::userID.clear();
    MiMusic::resetInstance();
    EngineTest::TearDown();
}

void TableSceneTest::closeConnections() {
    RQSocketUtilMain::closeConnect();
    RQSocketUtilBear::closeConnect();
    GameSocketUtilOfBear::closeConnect();
    GameSocketUtilOfProphet::closeConnect();
}

void TableSceneTest::useTable(TableKind kind) {
    _kind = kind;
    // Indexed by the value of TableKind, so the order here must follow the enum: Bear6 is 2 and
    // picks RULES_BEAR_6.
    const int rules[] = {LocalStateData::RULES_STANDARD_12, LocalStateData::RULES_BEAR_12,
                         LocalStateData::RULES_BEAR_6, LocalStateData::RULES_STANDARD_6};
    LocalStateData::setupGameRulesOfNoArena(rules[static_cast<int>(kind)]);
}

// A failed ASSERT leaves only this helper and not the test that called it; the case goes on unless
// it checks for a fatal failure itself.
void TableSceneTest::connect() {
    switch (_kind) {
        case TableKind::Standard12: NetContral::isMatchingGames(true); break;
        case TableKind::Bear12: NetContralForBearGame::isMatchingGames(true); break;
        case TableKind::Bear6: GameNetControlOfBear::isMatchingGames(true); break;
        case TableKind::Standard6: GameNetControlOfProphet::isMatchingGames(true); break;
    }
    // `connection` counts from 0, so the first one (0) waits for one connection. Nothing in the
    // fixture raises it: a case that connects again has to do so itself.
    ASSERT_TRUE(server.waitForConnections(connection + 1));
    ASSERT_TRUE(server.expect(connection, {"<#MATCH_BEGIN#>", "u42"}));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
}

void TableSceneTest::serverSays(const std::vector<WireFields>& messages) {
    for (const WireFields& message : messages) server.send(connection, message);
    // A marker after them: once it is applied, everything before it is too.
    const int marker = ++_sync;
    server.send(connection, {"<#MATCH_NUM#>", marker});
    // The markers count up from 101, so a number left by an earlier call cannot end the wait too
    // soon. Each call overwrites matchingNumber, which means a case cannot check that value after
    // sending its own through here.
    ASSERT_TRUE(runUntil([marker] { return PlayerData::matchingNumber == marker; }));
}

MainGameS* TableSceneTest::startScene() {
    scene = MainGameS::create();
    // An ASSERT needs a void function, so the failure is recorded by hand and the caller gets
    // null.
    if (!scene) {
        ADD_FAILURE() << "MainGameS::create failed";
        return nullptr;
    }
    engine::Director::getInstance()->runWithScene(scene);
    // One frame of no time comes first, so the 0.1 s of play() is the first game time given to the
    // running scene.
    runFrames(1, 0);
    play();
    return scene;
}

WireFields TableSceneTest::selfIdentityMessage(int seat, int identity) const {
    if (_kind == TableKind::Standard12 || _kind == TableKind::Standard6) return {"<#SELF_IDENTITY#>", seat, identity};
    // The Bear server's codes: 3 the bear, 5 the knight, 0 a wolf, who is the
    // white wolf king when the message names the own seat as his.
    int code = identity;
    int wolfKing = -1;
    // These tests read `identity` and not `code`, so a code already translated is not translated
    // again. For seat 3 the knight gives {3, 5, -1} after the tag and the white wolf king {3, 0,
    // 3}; other identities keep their number.
    if (identity == PlayerData::IDENTITY_BEAR) code = 3;
    if (identity == PlayerData::IDENTITY_KNIGHT) code = 5;
    if (identity == PlayerData::IDENTITY_WHITE_WOLF_KING) {
        code = 0;
        wolfKing = seat;
    }
    return {"<#SELF_IDENTITY#>", seat, code, wolfKing};
}

VariantTableScene* TableSceneTest::startVariant(bool run) {
    switch (_kind) {
        case TableKind::Bear12: variant = MainGameOfBearScene::create(); break;
        case TableKind::Bear6: variant = MainGameOfBearModeScene::create(12); break;
        case TableKind::Standard6: variant = MainGameOfProphetScene::create(2); break;
        case TableKind::Standard12: ADD_FAILURE() << "the standard 12-seat table is no variant"; return nullptr;
    }
    if (!variant) {
        ADD_FAILURE() << "variant table create failed";
        return nullptr;
    }
    // Without a run the Director never gets this scene, so node() and shown() do not search it.
    if (!run) return variant;
    engine::Director::getInstance()->runWithScene(variant);
    runFrames(1, 0);
    play();
    return variant;
}

engine::Node* TableSceneTest::node(const std::string& name) const {
    engine::Node* root = engine::Director::getInstance()->getRunningScene();
    if (!root) return nullptr;
    // The root is compared by its own name first, so a view can be asked for by the name of its
    // layout root.
    return root->getName() == name ? root : root->findChildByName(name);
}

bool TableSceneTest::shown(const std::string& name) const {
    engine::Node* found = node(name);
    // A missing node is a failure of its own. The false returned for it would otherwise let a
    // check for a hidden node pass on a misspelt name.
    EXPECT_NE(found, nullptr) << name;
    return found && found->isVisible();
}

std::string TableSceneTest::textOf(engine::Node* parent, const std::string& name) const {
    auto* text = parent ? parent->findChild<engine::ui::Text*>(name) : nullptr;
    // A null parent, a missing child and a child that is no Text all end here, with a failure and
    // an empty string.
    EXPECT_NE(text, nullptr) << name;
    return text ? text->getString() : std::string();
}

// Has a side effect: a real ready request goes out through the facade and is used up by the last
// check. With an empty list it proves that nothing was sent, since a stray request would stand
// before the marker.
void TableSceneTest::expectOnlySent(const std::vector<WireFields>& sent) {
    switch (_kind) {
        case TableKind::Standard12: NetContral::setReady(true); break;
        case TableKind::Bear12: NetContralForBearGame::setReady(true); break;
        case TableKind::Bear6: GameNetControlOfBear::setReady(true); break;
        case TableKind::Standard6: GameNetControlOfProphet::setReady(true); break;
    }
    for (const WireFields& request : sent) EXPECT_TRUE(server.expect(connection, request));
    EXPECT_TRUE(server.expect(connection, {"<#SET_READY#>"}));
}

// Closes only the connection of the current kind and leaves the ports and `connection` as they
// are.
void TableSceneTest::closeTable() {
    switch (_kind) {
        case TableKind::Standard12: RQSocketUtilMain::closeConnect(); break;
        case TableKind::Bear12: RQSocketUtilBear::closeConnect(); break;
        case TableKind::Bear6: GameSocketUtilOfBear::closeConnect(); break;
        case TableKind::Standard6: GameSocketUtilOfProphet::closeConnect(); break;
    }
}

void TableSceneTest::pickGift(int index) {
    auto* picker = findOfType<GameGiftSelectLayer>();
    ASSERT_NE(picker, nullptr);
    // Four buttons to a page: 1 to 4 are on page 0, 5 to 8 on page 1, the rest on page 2. Index 7
    // becomes button 3 of page 1, index 10 button 2 of page 2.
    const int page = index <= 4 ? 0 : index <= 8 ? 1 : 2;
    const int button = index - (page == 0 ? 0 : page == 1 ? 4 : 8);
    picker->getPageView()->scrollToPage(page);
    // The button numbers start again on each page, so the search is limited to the chosen page.
    testsupport::pressByName("btn_item_" + std::to_string(button), picker->getPageView()->getPage(page));
}

namespace {
// Turns file names back into numbers by trying fileOf on 0 to 299. The result keeps the order and
// length of `files`; a file that no number gives becomes -1, and of two numbers with the same file
// the lower one is reported.
std::vector<int> numbersOf(const std::vector<std::string>& files, std::string (*fileOf)(int)) {
    std::vector<int> numbers;
    for (const std::string& file : files) {
        int found = -1;
        for (int n = 0; n < 300 && found < 0; ++n) {
            if (fileOf(n) == file) found = n;
        }
        numbers.push_back(found);
    }
    return numbers;
}
}  // namespace

std::vector<int> TableSceneTest::effectsHeard() const {
    return numbersOf(engine::AudioEngine::getInstance()->effectHistory(), &MiMusic::effectFile);
}

std::vector<int> TableSceneTest::musicHeard() const {
    return numbersOf(engine::AudioEngine::getInstance()->musicHistory(), &MiMusic::musicFile);
}
