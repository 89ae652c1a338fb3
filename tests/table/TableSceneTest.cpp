#include "TableSceneTest.h"

#include "LocalStateData.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

using testsupport::WireFields;

void TableSceneTest::SetUp() {
    EngineTest::SetUp();
    MiMusic::resetInstance();
    voice.clear();
    WidgetLookup::clearMisses();
    engine::TextureCache::getInstance()->removeAllTextures();
    PlayerData::resetAll();
    UserData::userID = "u42";
    UserData::money = 0;
    UserData::miTime = 60;
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
    NetContral::gameIp = "127.0.0.1";
    NetContral::gamePort = server.port();
}

void TableSceneTest::TearDown() {
    // Every widget the scene looked up is in the shipped layouts.
    EXPECT_EQ(WidgetLookup::misses(), std::vector<std::string>{});
    RQSocketUtilMain::closeConnect();
    PlayerData::resetAll();
    UserData::userID.clear();
    MiMusic::resetInstance();
    EngineTest::TearDown();
}

void TableSceneTest::connect() {
    NetContral::isMatchingGames(true);
    ASSERT_TRUE(server.waitForConnections(connection + 1));
    ASSERT_TRUE(server.expect(connection, {"<#MATCH_BEGIN#>", "u42"}));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
}

void TableSceneTest::serverSays(const std::vector<WireFields>& messages) {
    for (const WireFields& message : messages) server.send(connection, message);
    // A marker after them: once it is applied, everything before it is too.
    const int marker = ++_sync;
    server.send(connection, {"<#MATCH_NUM#>", marker});
    ASSERT_TRUE(runUntil([marker] { return PlayerData::matchingNumber == marker; }));
}

MainGameS* TableSceneTest::startScene() {
    scene = MainGameS::create();
    if (!scene) {
        ADD_FAILURE() << "MainGameS::create failed";
        return nullptr;
    }
    engine::Director::getInstance()->runWithScene(scene);
    runFrames(1, 0);
    play();
    return scene;
}

engine::Node* TableSceneTest::node(const std::string& name) const {
    engine::Node* root = engine::Director::getInstance()->getRunningScene();
    if (!root) return nullptr;
    return root->getName() == name ? root : root->findChildByName(name);
}

bool TableSceneTest::shown(const std::string& name) const {
    engine::Node* found = node(name);
    EXPECT_NE(found, nullptr) << name;
    return found && found->isVisible();
}

std::string TableSceneTest::textOf(engine::Node* parent, const std::string& name) const {
    auto* text = parent ? parent->findChild<engine::ui::Text*>(name) : nullptr;
    EXPECT_NE(text, nullptr) << name;
    return text ? text->getString() : std::string();
}

namespace {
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
