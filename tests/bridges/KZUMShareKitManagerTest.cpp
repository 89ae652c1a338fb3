/*
 * Checks how a share travels from the caller to the SDK's board and how its result comes back. The
 * board stands in for the SDK: it records each request and is made to answer from a second thread.
 * The answer is logged, and a success is passed on to the callback held by the single manager, but
 * not until the test runs frames on the main thread. Each fixture test therefore opens a share,
 * answers it and then runs frames before it looks at the callback. A separate death test covers
 * the manager's creation.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "FailingAllocation.h"
#include "KZUMShareKitManager.h"
#include "social/UMShareBoard.h"
#include "support/EngineTest.h"

namespace {

class ShareKitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UMShareBoard::reset();
    }
    void TearDown() override {
        UMShareBoard::reset();
        EngineTest::TearDown();
    }
    // The SDK answers on a thread of its own.
    static void answerFromSdkThread(int stCode) {
        // The code 200 is the one success; other codes carry a message. The 1 is the platform that
        // the log line reports.
        std::thread sdk([stCode] { UMShareBoard::finishShare(1, stCode, stCode == 200 ? "" : "cancel"); });
        sdk.join();
    }
};

// Its callers use the manager at once: when it cannot be made, the failure
// is the allocation's, never a null manager called through.
TEST(ShareKitManagerTest, AManagerThatCannotBeMadeFailsAsTheAllocationNeverAsNull) {
    // The threadsafe style starts the test program again for the child, so a manager made by an
    // earlier test in this process is not there to be returned.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a fresh process, where the manager does not exist yet.
    EXPECT_EXIT(
        {
            FailingAllocation::failNext();
            try {
                // The exit code tells the outcomes apart: 1 for a manager, 2 for null, 0 for
                // bad_alloc. Keep this call directly after failNext, or another allocation would
                // take the failure meant for it.
                std::_Exit(KZUMShareKitManager::getManager() ? 1 : 2);
            } catch (const std::bad_alloc&) {
                std::_Exit(0);
            }
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ShareKitTest, OpensTheBoardForBothPlatformsWithWhatTheCallerGives) {
    KZUMShareKitManager::getManager()->openShare(nullptr, "title", "/tmp/capture_3.png", nullptr, [](bool) {});
    auto requests = UMShareBoard::requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].platforms, (std::vector<int>{1, 2}));
    // A null text or link must reach the board as an empty string.
    EXPECT_EQ(requests[0].text, "");
    EXPECT_EQ(requests[0].title, "title");
    EXPECT_EQ(requests[0].image, "/tmp/capture_3.png");
    EXPECT_EQ(requests[0].link, "");
}

TEST_F(ShareKitTest, ASuccessFromTheSdkThreadReachesTheCallbackOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<bool> results;
    std::thread::id calledOn;
    KZUMShareKitManager::getManager()->openShare("t", "t", "p", "l", [&](bool shared) {
        results.push_back(shared);
        calledOn = std::this_thread::get_id();
    });
    answerFromSdkThread(200);
    EXPECT_TRUE(results.empty());  // not on the SDK's thread
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_TRUE(engine::LogSink::contains("分享回调  platform = 1 ，stCode = 200"));
}

TEST_F(ShareKitTest, AFailedOrCancelledShareCallsNothing) {
    for (int stCode : {0, -1, 500}) {
        SCOPED_TRACE(stCode);
        int calls = 0;
        KZUMShareKitManager::getManager()->openShare("t", "t", "p", "l", [&](bool) { ++calls; });
        answerFromSdkThread(stCode);
        // A call that must not come cannot be waited for, so a few frames give a wrongly queued
        // one the chance to run.
        runFrames(3);
        EXPECT_EQ(calls, 0);
        // The space after the number makes the match exact: a logged -10 would not pass for -1.
        EXPECT_TRUE(engine::LogSink::contains("stCode = " + std::to_string(stCode) + " "));
    }
}

TEST_F(ShareKitTest, OnlyTheLastCallbackRemains) {
    int first = 0, second = 0;
    KZUMShareKitManager::getManager()->openShare("t", "t", "a", "l", [&](bool) { ++first; });
    KZUMShareKitManager::getManager()->openShare("t", "t", "b", "l", [&](bool) { ++second; });
    // The answer does not say which openShare it belongs to, so it goes to the callback held now.
    answerFromSdkThread(200);  // a late success of the first share
    ASSERT_TRUE(runUntil([&] { return second > 0; }));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Passing null replaces the held callback, so the count of the second stays at 1.
    KZUMShareKitManager::getManager()->openShare("t", "t", "c", "l", nullptr);
    answerFromSdkThread(200);  // no callback: nothing happens
    runFrames(2);
    EXPECT_EQ(second, 1);
}

}  // namespace
