/*
 * Drives the tutorial scene by pressing its buttons by name and checks what becomes visible, which
 * pictures are set and where they are placed. The fixture pushes the tutorial over the base
 * fixture's scene, so a test can tell a closed panel (the tutorial still runs) from a popped scene
 * (the one underneath runs again). Text topics share one info panel with two pictures in a scroll
 * view, while the role topic has a layer of its own. Button sounds are counted through the audio
 * engine's effect history.
 */
#include <gtest/gtest.h>

#include <string>

#include "CourseExplainScene.h"
#include "MiMusic.h"
#include "RoleIntroduceLayer.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

// The tutorial pushed over a running scene, as the menu pushes it.
class CourseExplainSceneTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Reset so that music state from an earlier test does not carry over into the tutorial.
        MiMusic::resetInstance();
        tutorial = CourseExplainScene::create();
        ASSERT_NE(tutorial, nullptr);
        Director::getInstance()->pushScene(tutorial);
        // The pushed scene becomes the running one with the next frame, so the check must come
        // after it. A failed ASSERT in SetUp makes gtest skip the test body.
        runFrames(1);
        ASSERT_EQ(Director::getInstance()->getRunningScene(), tutorial);
    }

    Node* info() const { return tutorial->getInfoLayer(); }
    // Null when the name is missing or belongs to a node of another type; the tests use the result
    // without a check.
    Sprite* sprite(const char* name) const { return dynamic_cast<Sprite*>(info()->findChildByName(name)); }
    ui::ScrollView* scroll() const { return dynamic_cast<ui::ScrollView*>(info()->findChildByName("scrollview")); }
    // A total since the history was last emptied, so a test that presses several buttons compares
    // it with the count before each press.
    size_t clicks() const { return AudioEngine::getInstance()->effectHistory().size(); }

    CourseExplainScene* tutorial = nullptr;
};

TEST_F(CourseExplainSceneTest, StartsWithBothPanelsHiddenAndPlaysItsShowAnimationOnce) {
    EXPECT_FALSE(info()->isVisible());
    ASSERT_NE(tutorial->getRoleIntroduceLayer(), nullptr);
    EXPECT_FALSE(tutorial->getRoleIntroduceLayer()->isVisible());
    EXPECT_EQ(info()->getLocalZOrder(), 2);
    EXPECT_EQ(tutorial->getRoleIntroduceLayer()->getLocalZOrder(), 2);
    Timeline* timeline = tutorial->getTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getCurrentAnimationName(), "showAnimation");
    EXPECT_TRUE(timeline->isPlaying());
    // Longer than the show animation; a looped one would still be playing here.
    advance(0.6);
    EXPECT_FALSE(timeline->isPlaying());  // once, not looped
}

TEST_F(CourseExplainSceneTest, TheBackButtonPopsBackToTheSceneUnderneath) {
    ASSERT_TRUE(testsupport::pressByName("btn_back", tutorial->getRootNode()));
    EXPECT_EQ(clicks(), 1u);
    // The pop takes effect with the next frame.
    runFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
}

TEST_F(CourseExplainSceneTest, TextTopicsStackTheirTwoPicturesByTheirHeights) {
    struct Topic {
        const char* button;
        const char* first;
        const char* second;
        const char* title;
        float h1, h2;  // heights of the shipped pictures
    };
    const Topic topics[] = {
        {"btn_gameFlow", "CourseExplainLayer/cil_courseInfo_flow_1.png", "CourseExplainLayer/cil_courseInfo_flow_2.png",
         "CourseExplainLayer/cil_txt_backTitle_flow.png", 640, 420},
        {"btn_terminology", "CourseExplainLayer/cil_courseInfo_terminology_1.png",
         "CourseExplainLayer/cil_courseInfo_terminology_2.png", "CourseExplainLayer/cil_txt_backTitle_terminology.png",
         380, 560},
        {"btn_playIntroduce", "CourseExplainLayer/cil_courseInfo_play_1.png", "CourseExplainLayer/cil_courseInfo_play_2.png",
         "CourseExplainLayer/cil_txt_backTitle_play.png", 820, 300},
    };
    // Each topic twice (the same layout), and every change of topic re-places both.
    const int order[] = {0, 0, 1, 2, 0, 2, 1};
    // The first topic turns clipping on and nothing turns it off again, so this can be checked
    // just once, before the loop.
    EXPECT_FALSE(scroll()->isClippingEnabled());  // as the layout has it, until a topic opens
    for (int i : order) {
        const Topic& topic = topics[i];
        SCOPED_TRACE(topic.button);
        const size_t before = clicks();
        ASSERT_TRUE(testsupport::pressByName(topic.button, tutorial->getRootNode()));
        EXPECT_EQ(clicks(), before + 1);
        ASSERT_TRUE(info()->isVisible());
        EXPECT_EQ(sprite("s_backTitle")->getTextureName(), topic.title);
        Sprite* upper = sprite("s_courseInfo_1");
        Sprite* lower = sprite("s_courseInfo_2");
        EXPECT_EQ(upper->getTextureName(), topic.first);
        EXPECT_EQ(lower->getTextureName(), topic.second);
        EXPECT_EQ(upper->getContentSize().height, topic.h1);
        EXPECT_EQ(lower->getContentSize().height, topic.h2);
        // The pictures are stacked from the bottom up. For the game flow, 640 and 420 high, the
        // lower one is at y = 425 and the upper at 640 + 5 + 420 = 1065. Taken as top edges, they
        // span 5 to 425 and 425 to 1065.
        EXPECT_EQ(upper->getPosition(), Vec2(640, topic.h1 + 5 + topic.h2));
        EXPECT_EQ(lower->getPosition(), Vec2(640, topic.h2 + 5));
        EXPECT_TRUE(scroll()->isClippingEnabled());
        // The inner height is both pictures plus 5 at each end: 640 + 420 + 10 = 1070 for the game
        // flow. The width stays that of the view.
        EXPECT_EQ(scroll()->getInnerContainerSize(),
                  Size(scroll()->getContentSize().width, topic.h1 + topic.h2 + 10));

        // The page's own back button hides it, over the topics again.
        ASSERT_TRUE(testsupport::pressByName("btn_back", info()));
        // The press was looked up under info(), because the root has a btn_back too, and that one
        // pops the whole scene.
        EXPECT_FALSE(info()->isVisible());
        EXPECT_EQ(Director::getInstance()->getRunningScene(), tutorial);
    }
}

TEST_F(CourseExplainSceneTest, TheRoleTopicOpensTheRoleLayerWhichHidesByItsOwnBackButton) {
    RoleIntroduceLayer* roles = tutorial->getRoleIntroduceLayer();
    ASSERT_TRUE(testsupport::pressByName("btn_roleIntroduce", tutorial->getRootNode()));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(roles->isVisible());
    EXPECT_FALSE(info()->isVisible());
    ASSERT_TRUE(testsupport::pressByName("btn_back", roles));
    EXPECT_FALSE(roles->isVisible());
    // Gives a pop, had there been one, the frame it needs to show.
    runFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), tutorial);
}

}  // namespace
