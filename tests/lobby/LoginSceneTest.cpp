// The login scene against a scripted lobby server: the channel login through
// the aggregator SDK's stand-in, the lobby's answers through the real decoder,
// the role reports and the way into the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KZGameMsgModel.h"
#include "LobbySceneTest.h"
#include "LoginScene.h"
#include "MainMenuScene.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "UserData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::LobbyScript;
using testsupport::pressByName;

namespace {

// Only btn_login_dl, the last one, is shown to the player. The other four are hidden but still
// follow the agreement tick.
const char* const kLoginButtons[] = {"btn_login_yk", "btn_login_wx", "btn_login_qq", "btn_login_mi", "btn_login_dl"};

// Each test begins with the login scene on stage and no tap made yet. Tests then play both sides:
// the SDK's answer and the lobby's.
class LoginSceneTest : public lobbytest::LobbySceneTest {
protected:
    void SetUp() override {
        LobbySceneTest::SetUp();
        // What an earlier login left behind.
        PlayerData::isCompleteNoviceGuide = true;
        PlayerData::isShowAlert = true;
        UserData::userID = "old";
        // The scene must be created after the stale values above are set. The first test reads
        // them back as false, false and empty, which shows a reset only because they were
        // different before.
        login = LoginScene::create();
        ASSERT_NE(login, nullptr);
        Director::getInstance()->runWithScene(login);
        runFrames(1);
    }

    // Gives null for a missing name as well as for a node that is not a button, so a test asserts
    // on it before reading its state.
    ui::Button* button(const char* name) const {
        return dynamic_cast<ui::Button*>(login->getRootNode()->findChildByName(name));
    }
    size_t sdkLogins() const { return sdkCalls("login").size(); }

    // The lobby's side of a channel login: the "<#LOGIN_YIJIE#>" request, an
    // optional new-user mark, the notice, the confirmation and the account.
    void answerChannelLogin(bool newUser) {
        // An ASSERT that fails in here leaves this helper only; the calling test carries on with
        // its own checks.
        ASSERT_TRUE(runUntil([&] { return lobby.connectionCount() == 1; }));
        ASSERT_TRUE(lobby.expect(0, {"<#LOGIN_YIJIE#>", "chan-1", "prod-2", "cu-9", "tk-secret"}));
        // The mark has to arrive before the account: the reports made on the way into the menu
        // differ by whether it was seen.
        if (newUser) lobby.send(0, {"<#NEW_USER#>"});
        lobby.send(0, {"<#GONGGAO#>", 1, "http://notice.example/n.png"});
        lobby.send(0, LobbyScript::loginResult("123", false));
        // Waiting for the scene's own request here keeps the exchange in step: the account is sent
        // only after the confirmation has been decoded.
        ASSERT_TRUE(lobby.expect(0, {"<#READ_MESSAGE#>", "123"}));
        // The id, level and money set here come back in roleRecord() as 123, "6" and "42", so the
        // two must be changed together.
        LobbyScript::Account account;
        account.userId = "123";
        account.level = 6;
        account.money = 42;
        lobby.send(0, LobbyScript::accountData(account));
        ASSERT_TRUE(runUntil([&] { return running<MainMenuScene>() != nullptr; }, 5.0, 1.f / 30));
    }

    // The id is a bare number while the other values are strings. roleCTime is the fixed clock
    // kNow, and roleLevelMTime is "-1" because no level-up happened; a level-up report has these
    // two the other way round.
    static std::string roleRecord() {
        return R"({"roleId":123,"roleName":"小明","roleLevel":"6","zoneId":"1","zoneName":"狼人杀大区1",)"
               R"("balance":"42","vip":"1","partyName":"无帮派","roleCTime":"1767171600","roleLevelMTime":"-1"})";
    }

    // A plain pointer to the scene on stage. Once the menu has taken over, tests no longer read
    // it.
    LoginScene* login = nullptr;
};

TEST_F(LoginSceneTest, BuildsFromNothingWithOnlyTheChannelButtonShownAndTheTitlePlaying) {
    EXPECT_FALSE(PlayerData::isCompleteNoviceGuide);
    EXPECT_FALSE(PlayerData::isShowAlert);
    EXPECT_EQ(UserData::userID, "");
    EXPECT_EQ(login->getLoginType(), LoginScene::kLoginGuest);
    for (const char* name : kLoginButtons) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->isVisible(), std::string(name) == "btn_login_dl") << name;
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    }
    // The title is found by position, as the first child of n_background. Another node placed
    // before it would make the cast give null.
    auto* title = dynamic_cast<SkeletonAnimation*>(login->getRootNode()->findChildByName("n_background")->getChildren().at(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getCurrentAnimationName(0), "animation");
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isScheduled(LoginScene::kPollKey, login));

    Node* disclaimer = login->getDisclaimerNode();
    ASSERT_NE(disclaimer, nullptr);
    EXPECT_FALSE(disclaimer->isVisible());
    EXPECT_EQ(disclaimer->getLocalZOrder(), 2);
    EXPECT_TRUE(pressByName("btn_disclaimer"));
    EXPECT_TRUE(disclaimer->isVisible());
    // The press reports false when the tap does not reach the button. Here the button is still
    // visible and enabled, and it is the disclaimer at z-order 2 that takes the touch.
    EXPECT_FALSE(pressByName("btn_login_dl")) << "the disclaimer lies over the buttons";
    EXPECT_TRUE(pressByName("btn_ok", disclaimer));
    EXPECT_FALSE(disclaimer->isVisible());
    EXPECT_EQ(sdkLogins(), 0u);
}

TEST_F(LoginSceneTest, TheAgreementTickEnablesAllFiveButtonsHiddenOnesToo) {
    struct Step {
        bool selected;  // after the tap
    };
    // The agreement starts out ticked, so the first tap clears it. The odd number of taps leaves
    // it cleared, which the checks after the loop depend on.
    for (const Step step : {Step{false}, Step{true}, Step{false}}) {
        ASSERT_TRUE(pressByName("btn_select"));
        EXPECT_EQ(login->isAgreementSelected(), step.selected);
        EXPECT_EQ(login->getRootNode()->findChildByName("i_selectBtn_1")->isVisible(), step.selected);
        for (const char* name : kLoginButtons) EXPECT_EQ(button(name)->isEnabled(), step.selected) << name;
    }
    EXPECT_FALSE(pressByName("btn_login_dl"));
    EXPECT_EQ(sdkLogins(), 0u) << "no login starts without the agreement";
}

TEST_F(LoginSceneTest, ANewPlayersChannelLoginReportsTheRoleTwiceAndOpensTheMenuAlone) {
    ASSERT_TRUE(pressByName("btn_login_dl"));
    // The whole call list can be compared because SetUp clears it after the callback has been
    // created.
    EXPECT_EQ(SFGameNativeInterface::calls(), (std::vector<std::string>{"login(login)"}));
    EXPECT_EQ(engine::AudioEngine::getInstance()->effectHistory().size(), 1u) << "the click";
    channelLoginSucceeds();
    answerChannelLogin(true);

    EXPECT_EQ(sdkCalls("setRoleData"), (std::vector<std::string>{"setRoleData(123,小明,6,1,狼人杀大区1)"}));
    // The order counts: the role is created first and then enters the server, both times with the
    // same record.
    EXPECT_EQ(sdkCalls("setData"), (std::vector<std::string>{"setData(createrole," + roleRecord() + ")",
                                                             "setData(enterServer," + roleRecord() + ")"}));
    EXPECT_EQ(AnalyticsKit::accountId(), "") << "a channel login tells the analytics kit nothing";
    EXPECT_FALSE(PlayerData::loginOK);
    // The notice came in before the account, so its flag and picture address wait in PlayerData
    // for the menu to show it.
    EXPECT_TRUE(PlayerData::isAutoShowNotice);
    EXPECT_EQ(PlayerData::gameNoticeImageUrl, "http://notice.example/n.png");
    ASSERT_GE(UserData::gameMsgVector.size(), 1u);
    EXPECT_EQ(UserData::gameMsgVector.at(0)->u_name, "公告");
    EXPECT_EQ(UserData::gameMsgVector.at(0)->u_message, "《Tolva狼人杀》测试开启，分享即送钻石！");
    EXPECT_GE(UserData::gameMsgTag, 1);
    // One scene means the menu replaced the login scene instead of being pushed on top of it.
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
    // Neither the login token nor the channel's user id may turn up in the log.
    for (const char* secret : {"tk-secret", "cu-9"}) EXPECT_FALSE(engine::LogSink::contains(secret)) << secret;
}

TEST_F(LoginSceneTest, AReturningPlayerReportsOnlyEnteringTheServer) {
    ASSERT_TRUE(pressByName("btn_login_dl"));
    channelLoginSucceeds();
    answerChannelLogin(false);
    // Without the new-user mark the createrole report is missing, while the single setRoleData
    // stays.
    EXPECT_EQ(sdkCalls("setData"), (std::vector<std::string>{"setData(enterServer," + roleRecord() + ")"}));
    EXPECT_EQ(sdkCalls("setRoleData").size(), 1u);
}

TEST_F(LoginSceneTest, ARefusedLoginStaysAndTheNextTapWaitsForThePendingOne) {
    ASSERT_TRUE(pressByName("btn_login_dl"));
    // The button stays enabled, so this press goes through; it is the pending login that keeps a
    // second SDK call from being made.
    ASSERT_TRUE(pressByName("btn_login_dl"));
    EXPECT_EQ(sdkLogins(), 1u) << "a second tap while the first login is pending";
    channelLoginSucceeds();
    ASSERT_TRUE(runUntil([&] { return lobby.connectionCount() == 1; }));
    ASSERT_TRUE(lobby.expect(0, {"<#LOGIN_YIJIE#>", "chan-1", "prod-2", "cu-9", "tk-secret"}));
    lobby.send(0, {"<#LOGIN_RES#>", 0});
    ASSERT_TRUE(runUntil([] { return engine::LogSink::contains("登陆失败!"); }));
    // Gives a wrong scene change or an extra request time to show before the checks that expect
    // neither.
    advance(1.0);
    EXPECT_EQ(running<LoginScene>(), login);
    EXPECT_TRUE(lobby.expectNothingMore(0));
    EXPECT_TRUE(sdkCalls("setData").empty());

    // One second has already been advanced, so this reaches 10.1 s after the refusal, just past
    // the ten-second wait.
    advance(LoginScene::kPendingLoginSeconds - 1.0 + 0.1);
    EXPECT_FALSE(login->isLoginPending());
    ASSERT_TRUE(pressByName("btn_login_dl"));
    EXPECT_EQ(sdkLogins(), 2u) << "after 10 s without an account the player may try again";
}

TEST_F(LoginSceneTest, AnUnreachableLobbyGetsNothingAndTheSceneStays) {
    unsigned short closedPort = 0;
    {
        // A server opened and closed at once yields a port number on which nothing listens any
        // more.
        testsupport::ScriptedServer gone;
        closedPort = gone.port();
    }
    NetContral::loginPort = closedPort;
    ASSERT_TRUE(pressByName("btn_login_dl"));
    channelLoginSucceeds();
    // This log line shows that the channel's answer was taken up. Without waiting for it, the
    // checks below could pass merely because nothing had happened yet.
    ASSERT_TRUE(runUntil([] { return engine::LogSink::contains("易接SDK 渠道登录"); }));
    runFrames(3);
    EXPECT_FALSE(engine::LogSink::contains("登录发送"));
    EXPECT_FALSE(RQSocketUtil::isConnected());
    EXPECT_EQ(lobby.connectionCount(), 0u);
    EXPECT_EQ(running<LoginScene>(), login);
}

TEST_F(LoginSceneTest, TheHiddenXiaomiLoginSendsTheGuestRequestAndNamesTheAccount) {
    // The handler is called directly because its button is hidden and cannot be tapped.
    login->enterSceneWithMI(nullptr, ui::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(lobby.connectionCount(), 0u) << "touch-ended only";
    login->enterSceneWithMI(nullptr, ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(login->getLoginType(), LoginScene::kLoginXiaomi);
    ASSERT_TRUE(lobby.waitForConnections(1));
    // This login sends the guest request, not the "<#LOGIN_YIJIE#>" one of the channel login.
    ASSERT_TRUE(lobby.expect(0, {"<#T_LOGIN#>"}));
    lobby.send(0, LobbyScript::loginResult("u7"));
    ASSERT_TRUE(lobby.expect(0, {"<#READ_MESSAGE#>", "u7"}));
    lobby.send(0, LobbyScript::accountData({}));
    ASSERT_TRUE(runUntil([&] { return running<MainMenuScene>() != nullptr; }, 5.0, 1.f / 30));
    // Unlike the channel login, this one does name the account to the analytics kit. "u7" is the
    // id given in the login result above.
    EXPECT_EQ(AnalyticsKit::accountId(), "u7");
    EXPECT_EQ(AnalyticsKit::accountType(), 11);
}

}  // namespace
