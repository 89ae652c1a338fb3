/*
 * Gives the matching tests a known starting state and one local server to talk to. Setting up
 * resets the static player data and points every table port at the scripted server; tearing down
 * closes the connections and restores the ports before the player data is reset. The helpers run
 * frames until a condition holds and report through assertion results, so that a test can stop
 * with a readable message.
 */
#include "MatchingTest.h"

#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "GameSocketUtilOfBear.h"
#include "GameSocketUtilOfProphet.h"
#include "LocalStateData.h"
#include "MainGameOfBearModeScene.h"
#include "MainGameOfBearScene.h"
#include "MainGameOfProphetScene.h"
#include "MainGameS.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"
#include "PlayerData.h"
#include "RQSocketUtilBear.h"
#include "RQSocketUtilMain.h"
#include "UserData.h"
#include "engine/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Text.h"

namespace lobbytest {

namespace {
// The order is the same on each call, and the saved values are matched to the ports by it. A port
// missing from this list is neither redirected nor restored.
std::vector<unsigned short*> tablePorts() {
    std::vector<unsigned short*> ports = {&NetContral::gamePort, &NetContralForBearGame::gamePort,
                                          &GameNetControlOfBear::freePlayPort, &GameNetControlOfProphet::freePlayPort};
    // Taken by reference, because the pointers must lead to the array elements themselves and not
    // to a loop copy.
    for (unsigned short& port : GameNetControlOfBear::arenaPorts) ports.push_back(&port);
    for (unsigned short& port : GameNetControlOfProphet::arenaPorts) ports.push_back(&port);
    return ports;
}
}  // namespace

TableServerPorts::TableServerPorts(unsigned short port) {
    NetContral::gameIp = NetContralForBearGame::gameIp = GameNetControlOfBear::gameIp =
        GameNetControlOfProphet::gameIp = "127.0.0.1";
    for (unsigned short* facadePort : tablePorts()) {
        // Each old value is stored before it is overwritten, so _saved[i] belongs to entry i of
        // tablePorts().
        _saved.push_back(*facadePort);
        *facadePort = port;
    }
}

TableServerPorts::~TableServerPorts() {
    // The connections go first, so none made to the test server outlives the redirected ports.
    RQSocketUtilMain::closeConnect();
    RQSocketUtilBear::closeConnect();
    GameSocketUtilOfBear::closeConnect();
    GameSocketUtilOfProphet::closeConnect();
    const std::vector<unsigned short*> ports = tablePorts();
    for (size_t i = 0; i < ports.size() && i < _saved.size(); ++i) *ports[i] = _saved[i];
}

::testing::AssertionResult tableSays(testsupport::ScriptedServer& table, size_t c,
                                     const std::vector<testsupport::WireFields>& messages,
                                     const std::function<bool(const std::function<bool()>&)>& runUntil) {
    // The counter lives as long as the process and is raised before use, giving 101, 102 and so
    // on. No number comes twice, so a value left by an earlier call cannot satisfy the wait.
    static int sync = 100;
    for (const testsupport::WireFields& message : messages) table.send(c, message);
    // A marker after them: once it is applied, everything before it is too.
    const int marker = ++sync;
    // The marker stays in PlayerData::matchingNumber after the call; a test that reads the search
    // count must expect it there.
    table.send(c, {"<#MATCH_NUM#>", marker});
    if (!runUntil([marker] { return PlayerData::matchingNumber == marker; })) {
        return ::testing::AssertionFailure() << "the client did not apply the marker " << marker;
    }
    return ::testing::AssertionSuccess();
}

void MatchingTest::SetUp() {
    EngineTest::SetUp();
    MiMusic::resetInstance();
    // Emptied here so that the check in TearDown counts only this test's failed lookups.
    WidgetLookup::clearMisses();
    engine::TextureCache::getInstance()->removeAllTextures();
    PlayerData::resetAll();
    // expectMatchBegin looks for this id in the greeting, so the two must change together.
    UserData::userID = "u42";
    UserData::money = 0;
    UserData::level = 1;
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
    // The server is a member of the fixture and exists before SetUp, so its port is already known.
    _ports = std::make_unique<TableServerPorts>(table.port());
}

void MatchingTest::TearDown() {
    // An EXPECT and not an ASSERT: on a failure the clean-up below still has to run.
    EXPECT_EQ(WidgetLookup::misses(), std::vector<std::string>{}) << "names the shipped layouts lack";
    // Closes the connections before the player data is reset, so no late message can write into
    // the fresh state.
    _ports.reset();
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
    PlayerData::resetAll();
    UserData::userID.clear();
    UserData::money = 0;
    MiMusic::resetInstance();
    EngineTest::TearDown();
}

void MatchingTest::runScene(engine::Scene* scene) {
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->runWithScene(scene);
    // A frame of zero length lets the scene enter without moving any timer.
    runFrames(1, 0);
}

::testing::AssertionResult MatchingTest::tableOfRulesRuns(int rules) const {
    engine::Scene* scene = running();
    if (rules == LocalStateData::RULES_STANDARD_12) {
        // With no running scene the cast gives null as well, which reports a failure.
        if (dynamic_cast<MainGameS*>(scene)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the standard 12-seat table does not run";
    }
    const struct {
        int rules;
        const char* className;
        int seats;
        bool (*is)(engine::Scene*);
    } variants[] = {
        {LocalStateData::RULES_STANDARD_6, "MainGameOfProphetScene", 6,
         [](engine::Scene* s) { return dynamic_cast<MainGameOfProphetScene*>(s) != nullptr; }},
        {LocalStateData::RULES_BEAR_12, "MainGameOfBearScene", 12,
         [](engine::Scene* s) { return dynamic_cast<MainGameOfBearScene*>(s) != nullptr; }},
        {LocalStateData::RULES_BEAR_6, "MainGameOfBearModeScene", 6,
         [](engine::Scene* s) { return dynamic_cast<MainGameOfBearModeScene*>(s) != nullptr; }},
    };
    for (const auto& v : variants) {
        if (v.rules != rules) continue;
        if (!v.is(scene)) return ::testing::AssertionFailure() << v.className << " does not run";
        // The cast rests on the class check just above and on all three classes deriving from
        // VariantTableScene. The right class is not enough: it must also have been made for this
        // rules type and seat count.
        const auto* table = static_cast<VariantTableScene*>(scene);
        if (table->traits().rulesType != rules || table->seats() != v.seats) {
            return ::testing::AssertionFailure() << v.className << " made for rules " << table->traits().rulesType
                                                 << " with " << table->seats() << " seats";
        }
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rules type " << rules << " has no table";
}

::testing::AssertionResult MatchingTest::expectMatchBegin(size_t c) {
    // Connections count from 0, so c = 1 needs two of them.
    if (!table.waitForConnections(c + 1)) return ::testing::AssertionFailure() << "no connection " << c;
    return table.expect(c, {"<#MATCH_BEGIN#>", "u42"});
}

void MatchingTest::serverSays(size_t c, const std::vector<testsupport::WireFields>& messages) {
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(tableSays(table, c, messages, [this](const std::function<bool()>& done) { return runUntil(done); }));
}

std::string MatchingTest::textOf(engine::Node* root, const std::string& name) {
    auto* text = WidgetLookup::findAs<engine::ui::Text>(root, name);
    return text ? text->getString() : std::string("<none>");
}

std::vector<std::string> MatchingTest::toasts() const {
    std::vector<std::string> found;
    if (!running()) return found;
    for (engine::Node* child : running()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Children that are not sprites cast to null and are passed over.
        if (sprite && sprite->getTextureName().rfind("commonImage/toast_", 0) == 0) {
            found.push_back(sprite->getTextureName());
        }
    }
    return found;
}

}  // namespace lobbytest
