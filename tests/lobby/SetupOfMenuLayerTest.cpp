// The menu's settings panel: the switch signs follow MiMusic, and the log-out
// ends both connections for good and leaves a fresh login scene alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbySceneTest.h"
#include "LoginScene.h"
#include "MainMenuScene.h"
#include "MiMusic.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "SetupOfMenuLayer.h"
#include "UserData.h"
#include "engine/UserDefault.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::pressByName;

namespace {

class SetupOfMenuLayerTest : public lobbytest::LobbySceneTest {
protected:
    // Order matters: the base brings up the scripted servers' fixture, MiMusic starts from a fresh
    // instance, and the login must succeed before the menu is opened, because the menu's first
    // requests are expected on lobby connection 0. openMenu() comes last since a failed ASSERT
    // inside it returns from that helper alone; gtest then skips the test body because SetUp
    // recorded a fatal failure.
    void SetUp() override {
        LobbySceneTest::SetUp();
        MiMusic::resetInstance();
        ASSERT_TRUE(logIn());
        PlayerData::isCompleteNoviceGuide = true;
        openMenu();
    }

    // A switch is also stored under its UserDefault key, so both are put back to on rather than
    // leaving an off value behind for whatever runs next in this process.
    void TearDown() override {
        MiMusic::getInstrins()->setBGMusicSwitch(true);
        MiMusic::getInstrins()->setEffectSwitch(true);
        LobbySceneTest::TearDown();
    }

    void openMenu() {
        menu = MainMenuScene::create();
        ASSERT_NE(menu, nullptr);
        Director::getInstance()->replaceSceneStack(menu);
        runFrames(1);
        ASSERT_EQ(running<MainMenuScene>(), menu);
        // The panels' own request, then the eight of the stage.
        for (const char* tag : {"<#PAIHANG#>", "<#CHENGJIU#>", "<#F_PAIHANG#>", "<#GET_SHARE_DAY#>", "<#GET_TOLVABI#>",
                                "<#TIXIAN_CHA#>", "<#REF_MONEY#>", "<#EXPBALL_NUM#>", "<#GET_ALL_MAIL#>",
                                "<#GET_PJ#>"}) {
            // Each tag is awaited in this order before the test goes on. Taking them here matters
            // to the log-out test, which later asserts that nothing more arrives on connection 0.
            ASSERT_TRUE(lobby.expect(0, {tag}));
        }
        panel = menu->getSetupLayer();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getLocalZOrder(), 100);
    }

    // Which sign of each pair shows: "open", "close", or "both"/"none" when broken.
    std::string sign(const char* what) const {
        Node* root = panel->getRootNode();
        const bool open = root->findChildByName(std::string("s_switch_signOpen_") + what)->isVisible();
        const bool close = root->findChildByName(std::string("s_switch_signClose_") + what)->isVisible();
        // If the two differ, exactly one sign shows and `open` names it. If they are equal, `open`
        // alone tells the broken cases apart: true means both show, false means neither does.
        if (open != close) return open ? "open" : "close";
        return open ? "both" : "none";
    }

    MainMenuScene* menu = nullptr;
    SetupOfMenuLayer* panel = nullptr;
};

TEST_F(SetupOfMenuLayerTest, TheSignsFollowMiMusicAndASwitchStoresOnlyAChange) {
    // Changed after the panel was created and not through its button, so the "close" sign below
    // cannot be a leftover of the state at creation.
    MiMusic::getInstrins()->setBGMusicSwitch(false);  // switched off elsewhere
    ASSERT_TRUE(pressByName("btn_setup", menu->getRootNode()));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(sign("music"), "close");
    EXPECT_EQ(sign("sound"), "open");

    // Cleared so that the single music entry counted below can come from the switch alone.
    AudioEngine::getInstance()->clearHistory();
    ASSERT_TRUE(pressByName("btn_switch_music", panel));
    EXPECT_TRUE(MiMusic::getInstrins()->getBGMusicSwitch());
    // The default passed is the opposite of the expected value, here and for the effect key below,
    // so a key that was never written fails the check.
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(MiMusic::kKeyBgMusic, false));
    EXPECT_EQ(sign("music"), "open");
    EXPECT_EQ(AudioEngine::getInstance()->musicHistory().size(), 1u) << "the menu music again";
    panel->setupBGMusicSwitch(true);
    EXPECT_EQ(AudioEngine::getInstance()->musicHistory().size(), 1u) << "no change, no restart";

    ASSERT_TRUE(pressByName("btn_switch_sound", panel));
    EXPECT_FALSE(MiMusic::getInstrins()->getEffectSwitch());
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey(MiMusic::kKeyEffect, true));
    EXPECT_EQ(sign("sound"), "close");
    // The music switch was pressed while effects were still on, so an empty history means real
    // silence and not just muted effects.
    EXPECT_TRUE(AudioEngine::getInstance()->effectHistory().empty()) << "the switches play no click";

    ASSERT_TRUE(pressByName("btn_close", panel));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(SetupOfMenuLayerTest, LoggingOutEndsBothConnectionsForGoodAndASecondLoginWorks) {
    // The chat connection has to exist before the log-out, or its close could not be observed.
    ASSERT_TRUE(chat.waitForConnections(1));
    // 20 ms is far shorter than the 0.3 s watched after the log-out, so an unwanted reconnect
    // would have time to show itself.
    RQSocketUtil::reconnectIntervalMs = 20;
    ASSERT_TRUE(pressByName("btn_setup", menu->getRootNode()));
    // Drops the native calls recorded so far, since the comparison below is against the whole
    // list.
    SFGameNativeInterface::clearCalls();
    ASSERT_TRUE(pressByName("btn_logout", panel));
    EXPECT_EQ(SFGameNativeInterface::calls(), (std::vector<std::string>{"logout(logout)"}));
    EXPECT_FALSE(RQSocketUtil::isCanConnect);
    EXPECT_TRUE(lobby.waitForClientClose(0));
    EXPECT_TRUE(chat.waitForClientClose(0));

    runFrames(2);
    auto* login = running<LoginScene>();
    ASSERT_NE(login, nullptr);
    // One scene means the login scene replaced the menu instead of being pushed on top of it.
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
    EXPECT_EQ(UserData::userID, "");
    EXPECT_EQ(UserData::money, 0);
    // SetUp had set this to true, so false shows that the log-out reset the player's state too.
    EXPECT_FALSE(PlayerData::isCompleteNoviceGuide);
    // Nothing reopens the lobby nor asks for the account again.
    EXPECT_FALSE(runUntil([&] { return lobby.connectionCount() > 1; }, 0.3, 1.f / 30));
    EXPECT_TRUE(lobby.expectNothingMore(0));
    EXPECT_FALSE(NetContralOfChat::isConnect());

    ASSERT_TRUE(pressByName("btn_login_dl"));
    channelLoginSucceeds();
    // The scripted lobby counts connections over the whole test: the closed one keeps index 0, and
    // the new login talks on index 1.
    ASSERT_TRUE(runUntil([&] { return lobby.connectionCount() == 2; }));
    ASSERT_TRUE(lobby.expect(1, {"<#LOGIN_YIJIE#>", "chan-1", "prod-2", "cu-9", "tk-secret"}));
    lobby.send(1, testsupport::LobbyScript::loginResult("u7"));
    // The account data is sent only after the client has asked for it, which it does once the
    // login result has arrived.
    ASSERT_TRUE(lobby.expect(1, {"<#READ_MESSAGE#>", "u7"}));
    lobby.send(1, testsupport::LobbyScript::accountData({}));
    ASSERT_TRUE(runUntil([&] { return running<MainMenuScene>() != nullptr; }, 5.0, 1.f / 30));
    EXPECT_NE(running<MainMenuScene>(), menu);
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
    EXPECT_TRUE(lobby.expect(1, {"<#PAIHANG#>"}));
    EXPECT_TRUE(lobby.expect(1, {"<#CHENGJIU#>"}));
    EXPECT_TRUE(lobby.expect(1, {"<#F_PAIHANG#>"}));
    // The count includes the connection closed by the log-out, so 2 means the second login opened
    // a new chat connection.
    EXPECT_TRUE(chat.waitForConnections(2));
}

}  // namespace
