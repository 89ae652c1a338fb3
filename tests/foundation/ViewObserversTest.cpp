#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "KZLayer.h"
#include "KZNode.h"
#include "KZScene.h"
#include "MainThread.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"

namespace {

const char* const kName = "ViewObserversTest_name";
const char* const kOther = "ViewObserversTest_other";

template <class T>
class ViewObserversTest : public testsupport::EngineTest {
protected:
    engine::NotificationCenter* center() { return engine::NotificationCenter::getInstance(); }
};

using ViewTypes = ::testing::Types<KZLayer, KZNode, KZScene>;
TYPED_TEST_SUITE(ViewObserversTest, ViewTypes);

// The view is freed while observing: its observers go with it, a later post
// reaches nothing, and work it queued through its token never runs.
TYPED_TEST(ViewObserversTest, ObserversAndQueuedWorkGoWithTheView) {
    auto* view = engine::initAndAutorelease(new TypeParam());
    ASSERT_NE(view, nullptr);
    view->retain();
    std::vector<std::string> seen;
    view->observe(kName, [&seen](engine::Ref* object) {
        seen.push_back(object ? static_cast<engine::String*>(object)->getCString() : "none");
    });
    view->observe(kName, [&seen](engine::Ref*) { seen.push_back("second handler"); });  // the first stays
    view->observe(kOther, [&seen](engine::Ref*) { seen.push_back("other"); });
    EXPECT_EQ(this->center()->observerCount(kName), 1u);

    this->center()->postNotification(kName, engine::String::create("text"));
    this->center()->postNotification(kOther);
    EXPECT_EQ(seen, (std::vector<std::string>{"text", "other"}));

    view->stopObserving(kOther);
    this->center()->postNotification(kOther);
    EXPECT_EQ(seen.size(), 2u);

    bool ran = false;
    view->liveness().runOnMainThread([&ran] { ran = true; });
    view->release();
    engine::AutoreleasePool::getInstance()->clear();  // the view is freed here
    this->runFrames(1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(this->center()->observerCount(kName), 0u);
    this->center()->postNotification(kName);
    EXPECT_EQ(seen.size(), 2u);
}

TYPED_TEST(ViewObserversTest, QueuedWorkOfALiveViewRunsAtTheNextFrame) {
    auto* view = engine::initAndAutorelease(new TypeParam());
    view->retain();
    int runs = 0;
    MainThread::post(view->liveness(), [&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
    this->runFrames(1);
    EXPECT_EQ(runs, 1);
    view->release();
}

class MainThreadTest : public testsupport::EngineTest {};

TEST_F(MainThreadTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<bool> offMain{false};
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i) {
            MainThread::post([&, i] {
                if (std::this_thread::get_id() != mainThread) offMain = true;
                order.push_back(i);
            });
        }
    });
    poster.join();
    MainThread::post(nullptr);  // nothing to run: ignored
    runFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(offMain);
}

// A guarded callback kept by someone else does nothing once its owner is gone.
TEST_F(MainThreadTest, GuardedCallbackOutlivingItsOwnerDoesNothing) {
    int runs = 0;
    std::function<void()> kept;
    {
        Liveness owner;
        kept = owner.guard([&runs] { ++runs; });
        kept();
    }
    kept();
    EXPECT_EQ(runs, 1);
}

}  // namespace
