/*
 * Checks how a microphone mark treats its type and how its visibility drives its animation. Marks
 * come from addMark, which puts them into one running scene, and the second test then moves time
 * forward by hand to compare timeline positions.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "MicroPhoneOfGameNode.h"
#include "engine/layout/Timeline.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class MicroPhoneOfGameNodeTest : public testsupport::EngineTest {
protected:
    // Creates and runs the scene on the first call only, so later marks in the same test join it.
    // A failed creation is returned as null for the caller to check.
    MicroPhoneOfGameNode* addMark(int type) {
        if (!scene) {
            scene = Scene::create();
            Director::getInstance()->runWithScene(scene);
            runFrames(1);
        }
        auto* mark = MicroPhoneOfGameNode::createWithType(type);
        if (mark) scene->addChild(mark);
        return mark;
    }
    bool mirrored(MicroPhoneOfGameNode* mark) { return mark->findChild<Sprite*>("microphone")->isFlippedX(); }
    Scene* scene = nullptr;
};

TEST_F(MicroPhoneOfGameNodeTest, TheRightHalfIsMirroredAndOtherTypesChangeNothing) {
    // Only type 1 is kept and mirrored; 2 and -1 leave a new mark at type 0, unmirrored.
    struct Case {
        int type;
        int kept;
        bool mirrored;
    } cases[] = {{0, 0, false}, {1, 1, true}, {2, 0, false}, {-1, 0, false}};
    for (const Case& c : cases) {
        MicroPhoneOfGameNode* mark = addMark(c.type);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getMarkType(), c.kept) << c.type;
        EXPECT_EQ(mirrored(mark), c.mirrored) << c.type;
    }
    // Starts from type 1 rather than 0, so a fallback to 0 on the unknown type 7 would show up.
    MicroPhoneOfGameNode* mark = addMark(1);
    mark->setupType(7);
    EXPECT_EQ(mark->getMarkType(), 1);
    EXPECT_TRUE(mirrored(mark));
}

TEST_F(MicroPhoneOfGameNodeTest, ShowingPlaysFromTheStartHidingPausesAndAVisibleMarkIsNotRestarted) {
    MicroPhoneOfGameNode* mark = addMark(0);
    // Hides the mark first, so that the next call is a real change from hidden to visible.
    mark->setVisible(false);
    Timeline* timeline = mark->getTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isPlaying());

    mark->setVisible(true);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentAnimationName(), "microphoneAnimation");
    advance(0.4);
    const float playedFor = timeline->getCurrentTime();
    EXPECT_GT(playedFor, 0.3f);
    // No time passes between the two readings, so a restart would show as a drop from about 0.4 to
    // 0.
    mark->setVisible(true);
    EXPECT_FLOAT_EQ(timeline->getCurrentTime(), playedFor);

    mark->setVisible(false);
    EXPECT_FALSE(timeline->isPlaying());
    // Time that passes while the mark is hidden must not move the timeline.
    advance(0.2);
    EXPECT_FLOAT_EQ(timeline->getCurrentTime(), playedFor);

    mark->setVisible(true);
    EXPECT_TRUE(timeline->isPlaying());
    // Showing it again rewinds to 0 instead of resuming at playedFor.
    EXPECT_FLOAT_EQ(timeline->getCurrentTime(), 0);
}

}  // namespace
