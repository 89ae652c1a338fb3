/*
 * Checks the amount an award alert shows, and that closing it plays an animation before it leaves
 * its parent. The fixture runs an empty scene to hold the alert, and the tests move time on with
 * runFrames and advance.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "KZGameShowAlertLayer.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

class AwardAlertTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        runFrames(1);
    }
    Scene* scene = nullptr;
};

TEST_F(AwardAlertTest, ShowsTheAmountInBigUnitsAndStartsHidden) {
    auto* alert = KZGameShowAlertLayer::createAwardZuanShiAlert(25000);
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(alert->getAlertType(), KZGameShowAlertLayer::kAwardZuanShi);
    ASSERT_NE(alert->getNumberText(), nullptr);
    // 25000 is 2.5 units of ten thousand, while the 300 below is less than one unit and stays in
    // plain digits.
    EXPECT_EQ(alert->getNumberText()->getString(), "2.5万");
    alert->showAlertWithNumber(300);
    EXPECT_EQ(alert->getNumberText()->getString(), "300");
    EXPECT_TRUE(alert->isVisible());
}

TEST_F(AwardAlertTest, ClosingPlaysTheHideAnimationAndOnlyThenLeavesItsParent) {
    // Counted before the alert exists, so the same count at the end means that the alert and its
    // children were freed.
    long before = Ref::liveObjects();
    auto* alert = KZGameShowAlertLayer::createAwardZuanShiAlert(10);
    scene->addChild(alert, 99);
    alert->show();
    runFrames(1);

    ASSERT_TRUE(testsupport::pressByName("btn_close", alert));
    runFrames(3);  // 0.1 s into a 0.3 s animation
    EXPECT_EQ(alert->getParent(), scene);
    EXPECT_TRUE(alert->isVisible());
    // A second tap during the animation starts it again without error.
    ASSERT_TRUE(testsupport::pressByName("btn_close", alert));
    // Six frames are 0.2 s, which makes 0.3 s since the first tap but only 0.2 s since the second.
    // The alert is still there because the second tap started the animation afresh.
    runFrames(6);
    EXPECT_EQ(alert->getParent(), scene);
    advance(0.5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    runFrames(1);
    EXPECT_EQ(Ref::liveObjects(), before);
}

}  // namespace
