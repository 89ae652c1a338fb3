/*
 * Takes an application object through launch, background, foreground and a team invitation, and
 * reads the results back from engine singletons, the SDK interface's call record and a scripted
 * socket server. Launch changes static state, so the fixture resets the music helper and the SDK
 * record before each test and closes the socket after it. A scene change takes effect only once
 * frames run, which is why the tests call runFrames before they look for the new scene. The last
 * test goes in through libraryInit instead of the fixture's own object.
 */
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "AppEntry.h"
#include "engine/Engine.h"
#include "KZNotificationManager.h"
#include "LoginScene.h"
#include "MiMusic.h"
#include "RQSocketUtil.h"
#include "TeamForGameScene.h"
#include "aggregator/SFGameNativeInterface.h"
#include "analytics/AnalyticsKit.h"
#include "android/AndroidLog.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

using namespace engine;

namespace {

class AppDelegateTest : public testsupport::EngineTest {
protected:
    // The SDK record is static, so calls left by an earlier test would break the launch test,
    // which compares the whole list of calls.
    void SetUp() override {
        EngineTest::SetUp();
        MiMusic::resetInstance();
        SFGameNativeInterface::reset();
    }
    // The socket and the music helper are shut down while the engine still stands; the base class
    // takes that down last.
    void TearDown() override {
        RQSocketUtil::closeConnect();
        MiMusic::resetInstance();
        EngineTest::TearDown();
    }
    AppDelegate app;
};

TEST_F(AppDelegateTest, LaunchConfiguresTheDisplayAndRunsTheLoginSceneWithMenuMusic) {
    ASSERT_TRUE(app.launch());
    auto* director = Director::getInstance();
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "Quenby");
    EXPECT_FALSE(director->isDisplayStats());
    // The interval is seconds per frame, so this is thirty frames a second.
    EXPECT_NEAR(director->getAnimationInterval(), 1.0 / 30, 1e-6);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize(), Size(1280, 720));
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 24);
    EXPECT_EQ(GLView::getGLContextAttrs().stencilBits, 8);

    // The SDK callbacks are installed once, login first, and before anything else reaches the SDK.
    EXPECT_EQ(SFGameNativeInterface::calls(),
              (std::vector<std::string>{"setLoginCallback", "setExitCallback", "setPayResultCallback"}));
    EXPECT_NE(SFGameNativeInterface::loginCallback(), nullptr);
    EXPECT_NE(SFGameNativeInterface::exitCallback(), nullptr);
    EXPECT_NE(SFGameNativeInterface::payResultCallback(), nullptr);

    EXPECT_EQ(AudioEngine::getInstance()->getCurrentMusic(), "sound/menumusic.mp3");
    EXPECT_TRUE(AudioEngine::getInstance()->isMusicLooping());
    runFrames(1);
    // The cast gives null both for a scene of another type and for no running scene, so this one
    // check covers both.
    EXPECT_NE(dynamic_cast<LoginScene*>(director->getRunningScene()), nullptr);
}

TEST_F(AppDelegateTest, AnExistingViewIsKeptAndAnyFrameHeightGivesScaleOne) {
    // The heights lie on both sides of the limit: 720 still counts as small and 721 is the first
    // large one. The scale is 1 either way, so only the log line shows which size was chosen.
    for (float height : {480.f, 720.f, 721.f, 1080.f, 1440.f}) {
        // The same app object launches once per height, so the view set in the previous pass must
        // be gone first.
        testsupport::resetEngine(writablePath());
        MiMusic::resetInstance();
        auto* view = GLView::createWithFrameSize("host view", Size(height * 16 / 9, height));
        // The view has to be set before launch, which keeps a view it finds and otherwise makes
        // its own.
        Director::getInstance()->setOpenGLView(view);
        ASSERT_TRUE(app.launch());
        EXPECT_EQ(Director::getInstance()->getOpenGLView(), view) << height;
        EXPECT_EQ(view->getViewName(), "host view");
        EXPECT_FLOAT_EQ(Director::getInstance()->getContentScaleFactor(), 1.f) << height;
        EXPECT_EQ(Director::getInstance()->getWinSize(), Size(1280, 720));
        const char* expected = height > 720 ? "largeResolutionSize" : "smallResolutionSize";
        EXPECT_TRUE(LogSink::contains(expected)) << height;
    }
}

TEST_F(AppDelegateTest, BackgroundStopsSoundAndForegroundResumesAndNotifiesOncePerReturn) {
    ASSERT_TRUE(app.launch());
    runFrames(1);
    int foreground = 0, background = 0;
    Node* observer = Node::create();
    NotificationCenter::getInstance()->addObserver(observer, [&](Ref*) { ++foreground; }, "NND_AppWillEnterForeground");
    NotificationCenter::getInstance()->addObserver(observer, [&](Ref*) { ++background; }, "NND_AppDidEnterBackground");
    // An effect must be playing first, or the empty effect list after entering the background
    // would prove nothing.
    MiMusic::getInstrins()->showEffic(7);
    ASSERT_FALSE(AudioEngine::getInstance()->activeEffects().empty());

    // The second round shows that the counts grow by one per switch; a notification posted twice
    // would put a count ahead of the round number.
    for (int round = 1; round <= 2; ++round) {
        app.applicationDidEnterBackground();
        EXPECT_FALSE(Director::getInstance()->isAnimating());
        EXPECT_FALSE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
        EXPECT_TRUE(AudioEngine::getInstance()->activeEffects().empty());
        EXPECT_EQ(background, round);

        app.applicationWillEnterForeground();
        EXPECT_TRUE(Director::getInstance()->isAnimating());
        EXPECT_EQ(AudioEngine::getInstance()->getCurrentMusic(), "sound/menumusic.mp3");
        EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
        EXPECT_EQ(foreground, round);
    }
    // The lambdas refer to the local counters, so they must leave the center before this function
    // returns.
    NotificationCenter::getInstance()->removeAllObservers(observer);
}

TEST_F(AppDelegateTest, AcceptedTeamInvitationReplacesAnySceneWithTheTeamRoomAndAsksForItsPlayers) {
    testsupport::ScriptedServer lobby;
    ASSERT_TRUE(app.launch());
    // The request for the players goes out over this connection, so it has to stand before the
    // invitation is posted.
    ASSERT_TRUE(RQSocketUtil::shortCon("127.0.0.1", lobby.port()));
    ASSERT_TRUE(lobby.waitForConnections(1));
    runFrames(1);
    // A plain scene replaces the login scene, to show that the change to the team room does not
    // depend on the login scene being there.
    auto* table = Scene::create();
    Director::getInstance()->replaceScene(table);
    runFrames(1);
    NotificationCenter::getInstance()->postNotification(KZNotificationManager::kAgreeApplyOfTeam);
    // The scene changes in a later frame, never inside the notification.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), table);
    EXPECT_TRUE(lobby.expectNothingMore(0));
    runFrames(2);
    auto* room = dynamic_cast<TeamForGameScene*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getRoomMode(), 1);
    EXPECT_TRUE(lobby.expect(0, {"<#REF_TEAM#>"}));
}

TEST_F(AppDelegateTest, LibraryInitLogsItsEntryAndHandsTheJavaVmToTheAnalyticsKit) {
    AnalyticsKit::reset();
    androidLogClear();
    int vm = 0;
    AppDelegate* first = libraryInit(&vm);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AnalyticsKit::javaVm(), &vm);
    // The lines are taken before the second libraryInit call below, so the expected single line
    // belongs to the first call.
    auto lines = androidLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].tag, "main");
    EXPECT_EQ(lines[0].priority, ANDROID_LOG_DEBUG);
    EXPECT_NE(lines[0].text.find("libraryInit"), std::string::npos);
    // The application object lives for the whole process: there is only one.
    EXPECT_EQ(libraryInit(&vm), first);
    // Without this the kit would go on holding the address of the local vm after the test has
    // ended.
    AnalyticsKit::reset();
}

}  // namespace
