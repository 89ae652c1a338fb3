// The share sign-in against the lobby server and the stand-in share board.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ShareInvitation.h"
#include "ShareSignInLayer.h"
#include "SocialViewTest.h"
#include "UserData.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "social/UMShareBoard.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

class ShareSignInLayerTest : public socialtest::SocialViewTest {
protected:
    void SetUp() override {
        SocialViewTest::SetUp();
        // The share board keeps its requests in static state, so what an earlier test left there
        // has to be cleared before this one counts them.
        UMShareBoard::reset();
        ASSERT_TRUE(logIn());
        panel = addHidden(ShareSignInLayer::create());
    }
    void TearDown() override {
        UMShareBoard::reset();
        SocialViewTest::TearDown();
    }

    // The lobby's sign-in state, drawn by the panel's queued refresh.
    void signInState(int day, bool sharedToday) {
        // No test sends day -1, so the wait ends with this message even when the day is the same
        // as before, as with the two cases of day 7.
        UserData::shareDay = -1;
        ASSERT_TRUE(sendAndWait({"<#GET_SHARE_DAY#>", day, sharedToday}, [] { return UserData::shareDay != -1; }));
        runFrames(1);
    }
    // What the phone does with the share board, on a thread of its own.
    static void finishShareOnAnotherThread(int status) {
        // Status 200 stands for a completed share, and other values carry an error text. The
        // thread is joined at once, so its answer has been delivered on return, while the main
        // thread has not yet run a frame to act on it.
        std::thread sdk([status] { UMShareBoard::finishShare(1, status, status == 200 ? "" : "cancel"); });
        sdk.join();
    }
    // Days count from 1 and the button list from 0; at() throws for a day outside the list.
    ui::Button* day(int d) const { return panel->getDayButtons().at(static_cast<size_t>(d - 1)); }

    ShareSignInLayer* panel = nullptr;
};

TEST_F(ShareSignInLayerTest, EachDayShowsWhetherItIsDoneOpenOrAhead) {
    struct Case {
        int shareDay;
        bool sharedToday;
        const char* days;  // per day 1 to 7: 'd' done, 'o' open (enabled), 'n' not reached
        bool badgeDone;
    };
    // Days before shareDay are done and days after it not reached; shareDay itself is open until
    // it has been shared. Day 3 unshared gives "ddonnnn". Day 8 makes all seven done but leaves
    // the badge undone, since that asks for day 7 shared today.
    const Case cases[] = {
        {3, false, "ddonnnn", false},
        {7, true, "ddddddd", true},
        {7, false, "ddddddo", false},
        {0, false, "nnnnnnn", false},
        {8, false, "ddddddd", false},
        {1, true, "dnnnnnn", false},
    };
    // Seven days and, at index 7, the badge for the whole week.
    ASSERT_EQ(panel->getDayButtons().size(), 8u);
    for (const Case& c : cases) {
        // All cases run on one panel, so a redraw must also take states back, as from day 7 to day
        // 0.
        signInState(c.shareDay, c.sharedToday);
        const std::string where = "day " + std::to_string(c.shareDay) + (c.sharedToday ? " shared" : " open");
        for (int d = 1; d <= 7; ++d) {
            const char kind = c.days[d - 1];
            const std::string n = std::to_string(d);
            EXPECT_EQ(day(d)->isEnabled(), kind == 'o') << where << ", button " << d;
            if (kind != 'o') {
                const std::string picture = kind == 'd' ? "done" : "no";
                EXPECT_EQ(day(d)->getDisabledTextureName(), "ShareSignInLayer/ssil_zs_" + picture + "_" + n + ".png")
                    << where;
            }
        }
        ui::Button* badge = panel->getDayButtons().at(7);
        EXPECT_FALSE(badge->isEnabled()) << where;
        EXPECT_EQ(badge->getDisabledTextureName(),
                  c.badgeDone ? "ShareSignInLayer/ssil_zs_done_over.png" : "ShareSignInLayer/ssil_zs_no_over.png")
            << where;
    }
}

TEST_F(ShareSignInLayerTest, TodaysTapOpensTheBoardWithTheInvitation) {
    signInState(3, false);
    panel->setupVisible(true, false);
    // A button that is not open is disabled, so the press finds nothing to act on and no share is
    // requested.
    EXPECT_FALSE(testsupport::pressByName("btn_day_4", panel)) << "a day ahead takes no tap";
    EXPECT_TRUE(UMShareBoard::requests().empty());

    ASSERT_TRUE(testsupport::pressByName("btn_day_3", panel));
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/btnclick.mp3"}));
    EXPECT_TRUE(LogSink::contains("调用分享机制"));
    const auto requests = UMShareBoard::requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].platforms, (std::vector<int>{1, 2}));
    EXPECT_EQ(requests[0].text, "超级好玩的视频狼人杀，来逻辑推理！比拼演技！较量口才！");
    EXPECT_EQ(requests[0].title, "【Tolva狼人杀】竞技狼人杀桌游");
    EXPECT_EQ(requests[0].image, "assets/commonImage/share_icon.png");
    EXPECT_EQ(requests[0].link, ShareInvitation::link);
    EXPECT_NE(requests[0].link.find("/sharegame/index.html"), std::string::npos);
}

TEST_F(ShareSignInLayerTest, ASuccessIsReportedOnceFromTheMainThreadAndTheRepliesMarkTodayDone) {
    testsupport::NotificationLog awards({"NND_RefreshUserShareSignInSuccess"});
    signInState(3, false);
    panel->setupVisible(true, false);
    ASSERT_TRUE(testsupport::pressByName("btn_day_3", panel));
    // The first share has no answer yet and today is still open, so this tap opens the board
    // again: two requests, and later two answers.
    ASSERT_TRUE(testsupport::pressByName("btn_day_3", panel));  // a quick second tap
    EXPECT_EQ(UMShareBoard::requests().size(), 2u);

    finishShareOnAnotherThread(200);
    // Asked before any frame has run: the answer came on the other thread and must wait there for
    // the main thread, which alone writes to the lobby.
    EXPECT_TRUE(lobby.expectNothingMore(0)) << "the SDK's thread sends nothing itself";
    EXPECT_TRUE(expectFromMainThread({"<#SHARE_SUCCESS#>"}));
    // The first success has been reported for this state, so the second must not ask the server
    // for another reward.
    finishShareOnAnotherThread(200);  // the board answers the second tap too
    runFrames(3);
    EXPECT_TRUE(lobby.expectNothingMore(0));

    // The server's confirmation sets off three things: the sign-in state and the money are
    // requested anew, and the reward of 30 is passed on in a notification.
    lobby.send(0, {"<#SHARE_SUCCESS#>", 30});
    EXPECT_TRUE(lobby.expect(0, {"<#GET_SHARE_DAY#>"}));
    EXPECT_TRUE(lobby.expect(0, {"<#REF_MONEY#>"}));
    ASSERT_TRUE(runUntil([&] { return awards.count("NND_RefreshUserShareSignInSuccess:30") == 1; }));
    lobby.send(0, {"<#GET_SHARE_DAY#>", 3, true});
    // Waits for the button and not for UserData::shareDay, which was 3 already and would end the
    // wait at once.
    ASSERT_TRUE(runUntil([&] { return !day(3)->isEnabled(); }, 5.0, 1.f / 30));
    EXPECT_EQ(day(3)->getDisabledTextureName(), "ShareSignInLayer/ssil_zs_done_3.png");

    // Today is done: the button takes no tap, and a late answer reports nothing.
    EXPECT_FALSE(testsupport::pressByName("btn_day_3", panel));
    EXPECT_EQ(UMShareBoard::requests().size(), 2u);
    // Today is now shared, so a success that arrives this late is dropped, even though the new
    // state would otherwise allow a report.
    finishShareOnAnotherThread(200);
    runFrames(3);
    EXPECT_TRUE(lobby.expectNothingMore(0));
}

TEST_F(ShareSignInLayerTest, AFailedOrCancelledShareSendsNothing) {
    signInState(5, false);
    panel->setupVisible(true, false);
    // Each round needs the button to be open still, so a failure must neither disable it nor use
    // up the one report.
    for (int status : {0, -1, 500}) {
        ASSERT_TRUE(testsupport::pressByName("btn_day_5", panel));
        finishShareOnAnotherThread(status);
        runFrames(3);
    }
    EXPECT_TRUE(lobby.expectNothingMore(0));
    // The state is still open: a later success is the first report.
    ASSERT_TRUE(testsupport::pressByName("btn_day_5", panel));
    finishShareOnAnotherThread(200);
    EXPECT_TRUE(expectFromMainThread({"<#SHARE_SUCCESS#>"}));
}

TEST_F(ShareSignInLayerTest, ANewStateAllowsTheNextReport) {
    signInState(2, false);
    panel->setupVisible(true, false);
    ASSERT_TRUE(testsupport::pressByName("btn_day_2", panel));
    finishShareOnAnotherThread(200);
    EXPECT_TRUE(expectFromMainThread({"<#SHARE_SUCCESS#>"}));
    // The server moved on without rewarding (a new day, say): today is open again.
    signInState(3, false);
    // The report for day 2 was never confirmed. The newly received state alone makes reporting
    // possible again, so a lost reply does not block the following day.
    ASSERT_TRUE(testsupport::pressByName("btn_day_3", panel));
    finishShareOnAnotherThread(200);
    EXPECT_TRUE(expectFromMainThread({"<#SHARE_SUCCESS#>"}));
}

TEST_F(ShareSignInLayerTest, ClosingPlaysTheHideAnimationAndAShowRedraws) {
    // Written straight into the user data without a message, so no refresh is queued and the
    // drawing checked below can only come from the show.
    UserData::shareDay = 4;
    UserData::isShareToday = false;
    panel->setupVisible(true, true);
    EXPECT_TRUE(day(4)->isEnabled()) << "shown, the panel draws the state it finds";
    EXPECT_EQ(panel->getTimelines().showTimeline()->getCurrentAnimationName(), "showAnimation");
    ASSERT_TRUE(testsupport::pressByName("btn_close", panel));
    // Closing starts the hide animation and leaves the panel visible while it plays; 0.35 seconds
    // later it is hidden.
    EXPECT_TRUE(panel->isVisible());
    advance(0.35);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(effects().empty());
}

TEST_F(ShareSignInLayerTest, APanelFreedWithARedrawQueuedIsNotTouched) {
    // The panel hears the new state and queues its redraw; then, in the same
    // dispatch, the menu goes and frees it.
    const long before = Ref::liveObjects();
    // Frees the panel from within the notification that announces the new state, between the
    // queuing of the redraw and the frame that would run it.
    NotificationCenter::getInstance()->addObserver(
        scene, [this](Ref*) { panel->removeFromParent(); }, "NND_RefreshUserShareSignInInfo");
    lobby.send(0, {"<#GET_SHARE_DAY#>", 3, false});
    ASSERT_TRUE(runUntil([] { return UserData::shareDay == 3; }));
    // Runs the frames in which the queued redraw comes due; it must notice that its panel is gone
    // and do nothing.
    runFrames(3);
    EXPECT_LT(Ref::liveObjects(), before) << "the panel is gone";
    // The observer holds this fixture and a pointer to the freed panel, so it must not stay
    // registered after the test.
    NotificationCenter::getInstance()->removeAllObservers(scene);
}

}  // namespace
