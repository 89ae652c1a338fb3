/*
 * Exercises the engine's base in a running scene: schedules, actions, scene changes, the
 * main-thread queue, reference counting, notifications, saved defaults and child order. Time moves
 * only when a test runs frames or advances the clock, so firings can be counted exactly. Scene
 * changes and pool releases take effect at a frame boundary, which is why many checks come in
 * pairs, one before and one after a frame. Several tests take a baseline of live objects or
 * observers first, because the engine may hold some of its own.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CoreTest : public testsupport::SceneTest {};

TEST_F(CoreTest, SchedulesFireAtTheirIntervalsUnderTheManualClock) {
    struct Case {
        float interval;
        int frames;
        int expected;
    };
    // 0.1 s at 30 fps is three frames; float drift must not push it to a fourth.
    for (Case c : {Case{0.1f, 30, 10}, Case{1.0f, 90, 3}, Case{0.f, 7, 7}, Case{0.5f, 14, 0}}) {
        auto* node = Node::create();
        scene->addChild(node);
        int fired = 0;
        node->schedule([&](float) { ++fired; }, c.interval, "tick");
        runFrames(c.frames);
        EXPECT_EQ(fired, c.expected) << "interval " << c.interval;
        // Ends the schedule before `fired`, which the callback holds by reference, goes out of
        // scope.
        node->removeFromParent();
    }
}

TEST_F(CoreTest, RunOnceFiresOnceAndUnscheduleByKeyStopsOnlyThatKey) {
    auto* node = Node::create();
    scene->addChild(node);
    int once = 0, a = 0, b = 0;
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    node->schedule([&](float) { ++a; }, 0.f, "a");
    node->schedule([&](float) { ++b; }, 0.f, "b");
    advance(1.0);
    EXPECT_EQ(once, 1);
    // A one-time schedule is taken out after it fires, so its key is free again.
    EXPECT_FALSE(node->isScheduled("once"));
    node->unschedule("a");
    int aBefore = a, bBefore = b;
    runFrames(5);
    EXPECT_EQ(a, aBefore);
    EXPECT_EQ(b, bBefore + 5);
}

TEST_F(CoreTest, SchedulesOfANodeOutsideTheSceneWaitUntilItEnters) {
    auto* node = Node::create();
    // A node without a parent would be freed by the autorelease pool at the first frame.
    node->retain();
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.f, "tick");
    runFrames(3);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    runFrames(3);
    EXPECT_EQ(fired, 3);
    // Removal with cleanup drops the schedule, while the retained node itself lives on.
    node->removeFromParentAndCleanup(true);
    runFrames(3);
    EXPECT_EQ(fired, 3);
    node->release();
}

TEST_F(CoreTest, ACallbackMayUnscheduleItselfAndFreeItsNode) {
    auto* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    // The scheduler has to finish this call without touching the node afterwards, and must not
    // fire again in the remaining two frames.
    node->schedule(
        [&](float) {
            ++fired;
            node->removeFromParent();  // frees the node inside its own callback
        },
        0.f, "self");
    runFrames(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(CoreTest, ActionsReachTheirEndValuesAndCallFunctionsRunOnce) {
    auto* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(Sequence::create({
        Spawn::create({MoveTo::create(0.5f, Vec2(100, 50)), ScaleTo::create(0.5f, 2.f), FadeOut::create(0.25f)}),
        CallFunc::create([&] { ++calls; }),
        RotateBy::create(0.5f, 90.f),
        Hide::create(),
    }));
    // The fade ends at 0.25 s, but the group lasts as long as its longest part, 0.5 s. At 0.3 s
    // the node is fully faded and the function after the group has not run yet.
    advance(0.3);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(calls, 0);
    advance(2.0);
    EXPECT_FLOAT_EQ(node->getPosition().x, 100.f);
    EXPECT_FLOAT_EQ(node->getPosition().y, 50.f);
    EXPECT_FLOAT_EQ(node->getScale(), 2.f);
    EXPECT_FLOAT_EQ(node->getRotation(), 90.f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreTest, DelayedCallFiresAfterItsDelayAndRepeatsCount) {
    auto* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([&] { ++calls; })}));
    advance(0.9);
    EXPECT_EQ(calls, 0);
    advance(0.2);
    EXPECT_EQ(calls, 1);

    int beats = 0;
    node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++beats; })}), 4));
    // Four rounds take 0.4 s; the rest of the 2 s would show any round too many.
    advance(2.0);
    EXPECT_EQ(beats, 4);

    int forever = 0;
    auto* loop = RepeatForever::create(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++forever; })}));
    loop->setTag(7);
    node->runAction(loop);
    // Rounds end at 0.5, 1.0, 1.5 and 2.0 s. The extra 0.05 s keeps float drift from pushing the
    // fourth one out.
    advance(2.05);
    EXPECT_EQ(forever, 4);
    node->stopActionByTag(7);
    // Another second would bring two more rounds if the action were still running.
    advance(1.0);
    EXPECT_EQ(forever, 4);
}

TEST_F(CoreTest, RemoveSelfInsideASequenceFreesTheNodeSafely) {
    long before = Ref::liveObjects();
    auto* node = Node::create();
    scene->addChild(node);
    int after = 0;
    // After the first frame the scene holds the last reference to the node, so the sequence frees
    // its own target halfway through. The object count then shows that neither the node nor the
    // actions are left behind.
    node->runAction(Sequence::create({DelayTime::create(0.2f), RemoveSelf::create(), CallFunc::create([&] { ++after; })}));
    advance(1.0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Ref::liveObjects(), before);
}

TEST_F(CoreTest, SceneReplacementHappensAtTheFrameBoundary) {
    auto* next = Scene::create();
    bool seenDuringFrame = false;
    scene->scheduleOnce(
        [&](float) {
            // The change is just noted here; the old scene stays the running one until the frame
            // ends, so callbacks later in the same frame still find it in place.
            Director::getInstance()->replaceScene(next);
            seenDuringFrame = Director::getInstance()->getRunningScene() == next;
        },
        0.f, "swap");
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    runFrames(1);
    EXPECT_FALSE(seenDuringFrame);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());

    // push keeps the old scene for pop
    auto* pushed = Scene::create();
    Director::getInstance()->pushScene(pushed);
    runFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), pushed);
    // A covered scene stops running but stays on the stack.
    EXPECT_FALSE(next->isRunning());
    Director::getInstance()->popScene();
    runFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
}

// A scene that says when it is freed and when its schedules stop.
class CountedScene : public Scene {
public:
    // The counter belongs to the test and must outlive the scene, whose destructor writes to it.
    explicit CountedScene(int* freed) : _freed(freed) {}
    ~CountedScene() override { ++*_freed; }
    // Leaves the scene to the autorelease pool, so once the director lets go nothing else keeps it
    // alive and the count is exact.
    static CountedScene* make(int* freed) { return initAndAutorelease(new CountedScene(freed)); }

private:
    int* _freed;
};

TEST_F(CoreTest, ReplacingTheSceneStackLeavesOneSceneAtTheFrameBoundary) {
    auto* director = Director::getInstance();
    int freed = 0;
    auto* lower = CountedScene::make(&freed);
    director->pushScene(lower);
    runFrames(1);
    auto* top = CountedScene::make(&freed);
    director->pushScene(top);
    runFrames(1);
    // The fixture's scene lies at the bottom, below the two pushed here.
    ASSERT_EQ(director->getSceneCount(), 3u);
    // Put on a covered scene, to check that clearing the stack also drops schedules of scenes that
    // are not running.
    lower->schedule([](float) {}, 0.f, "tick");

    auto* menu = Scene::create();
    bool runningDuringFrame = false;
    top->scheduleOnce(
        [&](float) {
            // Called from a callback of the scene being replaced, which therefore has to stay
            // alive and running until the frame is over.
            director->replaceSceneStack(menu);
            runningDuringFrame = director->getRunningScene() == top && top->isRunning();
        },
        0.f, "leave");
    runFrames(1);
    EXPECT_TRUE(runningDuringFrame);
    EXPECT_EQ(director->getRunningScene(), menu);
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_TRUE(menu->isRunning());
    EXPECT_EQ(freed, 2);  // both covered and running scene are gone, with their schedules
    EXPECT_FALSE(director->getScheduler()->isScheduled("tick", lower));

    // Popping the only scene ends the game: nothing was left below it.
    director->popScene();
    EXPECT_TRUE(director->isEnded());
}

TEST_F(CoreTest, ReplacingAnEmptyStackRunsTheScene) {
    auto* director = Director::getInstance();
    director->end();
    // Leaves the director with no scene at all, so there is nothing to replace and the new scene
    // must simply start.
    director->resetForTests();
    auto* only = Scene::create();
    director->replaceSceneStack(only);
    runFrames(1);
    EXPECT_EQ(director->getRunningScene(), only);
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(CoreTest, MainThreadQueueRunsClosuresFromOtherThreadsInOrder) {
    std::vector<int> seen;
    auto* scheduler = Director::getInstance()->getScheduler();
    // Each closure carries its own copy of `i`. The vector needs no lock, because the closures run
    // on the main thread and the producer just queues them.
    std::thread producer([scheduler, &seen] {
        for (int i = 0; i < 100; ++i) scheduler->performFunctionInMainThread([i, &seen] { seen.push_back(i); });
    });
    // Frames run while the producer may still be adding, so closures arriving between frames are
    // covered too.
    ASSERT_TRUE(runUntil([&] { return seen.size() == 100; }));
    producer.join();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
}

TEST_F(CoreTest, AutoreleasePoolFreesWhatNobodyRetained) {
    long before = Ref::liveObjects();
    auto* kept = Node::create();
    kept->retain();
    Node::create();
    Sprite::create("a.png");
    // Objects nobody retained stay alive until the pool is emptied at the end of the frame, so all
    // three count here.
    EXPECT_EQ(Ref::liveObjects(), before + 3);
    runFrames(1);
    EXPECT_EQ(Ref::liveObjects(), before + 1);
    // With the pool's reference gone, the test's own is the last one, and releasing it frees the
    // node at once.
    kept->release();
    EXPECT_EQ(Ref::liveObjects(), before);
}

TEST_F(CoreTest, NotificationsReachObserversAndStopAfterRemoval) {
    auto* a = Node::create();
    auto* b = Node::create();
    std::vector<std::string> got;
    auto* center = NotificationCenter::getInstance();
    // Observers registered before the test are counted apart.
    const size_t others = center->observerCount();
    center->addObserver(a, [&](Ref* obj) { got.push_back("a:" + static_cast<String*>(obj)->getString()); }, "N");
    center->addObserver(b, [&](Ref*) {
        got.push_back("b");
        center->removeAllObservers(a);  // removal during a post takes effect at once
    }, "N");
    EXPECT_EQ(center->observerCount(), others + 2);
    // The first post reaches `a` and then `b`, which removes `a`; the second reaches `b` alone and
    // the third nobody. That gives "a:x", "b", "b". No frame runs in between, so the two
    // unretained nodes stay valid.
    center->postNotification("N", String::create("x"));
    center->postNotification("N", String::create("y"));
    center->removeAllObservers(b);
    center->postNotification("N", String::create("z"));
    EXPECT_EQ(got, (std::vector<std::string>{"a:x", "b", "b"}));
    EXPECT_EQ(center->observerCount(), others);
}

TEST_F(CoreTest, UserDefaultsSurviveARestart) {
    auto* defaults = UserDefault::getInstance();
    defaults->setBoolForKey("sound", false);
    defaults->setIntegerForKey("level", 12);
    // A tab, a line break, a backslash and a multi-byte character would each damage the saved text
    // if they were not escaped properly.
    defaults->setStringForKey("name", "狼\tline\nbreak\\");
    // Forces the next access to read the values back from storage and not from memory.
    UserDefault::destroyInstance();
    auto* reloaded = UserDefault::getInstance();
    // The fallback is the opposite of the saved value, so a lost key would not go unnoticed.
    EXPECT_FALSE(reloaded->getBoolForKey("sound", true));
    EXPECT_EQ(reloaded->getIntegerForKey("level"), 12);
    EXPECT_EQ(reloaded->getStringForKey("name"), "狼\tline\nbreak\\");
    EXPECT_TRUE(reloaded->getBoolForKey("missing", true));
}

TEST_F(CoreTest, ChildrenAreOrderedByZThenArrivalAndFoundByNameOrTag) {
    auto* root = Node::create();
    auto* a = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    root->addChild(a, 5, "a");
    root->addChild(b, 1, 42);
    root->addChild(c, 5, "c");
    auto* deep = Node::create();
    c->addChild(deep, 0, "deep");
    ASSERT_EQ(root->getChildrenCount(), 3u);
    // `b` comes first for its lower z; `a` and `c` share 5 and keep the order they were added in.
    EXPECT_EQ(root->getChildren().at(0), b);
    EXPECT_EQ(root->getChildren().at(1), a);
    EXPECT_EQ(root->getChildren().at(2), c);
    EXPECT_EQ(root->getChildByTag(42), b);
    // `getChildByName` looks at direct children, while `findChildByName` also searches below them.
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    EXPECT_EQ(root->findChildByName("deep"), deep);
    // Changing the z order of a child already added must sort the list again.
    b->setLocalZOrder(9);
    EXPECT_EQ(root->getChildren().back(), b);
}

TEST_F(CoreTest, StoppedFrameLoopAdvancesNothing) {
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, 0.f, "tick");
    Director::getInstance()->stopAnimation();
    runFrames(5);
    EXPECT_EQ(fired, 0);
    Director::getInstance()->startAnimation();
    runFrames(5);
    // Exactly five: the frames asked for while the loop was stopped are not made up for.
    EXPECT_EQ(fired, 5);
}

}  // namespace
