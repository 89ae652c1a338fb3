#include <gtest/gtest.h>

#include "DayProgressNode.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class DayProgressNodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = Scene::create();
        bar = DayProgressNode::create();
        ASSERT_NE(bar, nullptr);
        bar->setVisible(false);
        scene->addChild(bar);
        Director::getInstance()->runWithScene(scene);
        runFrames(1);
    }
    float percent() { return bar->findChild<ui::LoadingBar*>("lb_progress1")->getPercent(); }
    ui::Text* text() { return bar->findChild<ui::Text*>("txt_progressTime"); }
    bool red() { return text()->getTextColor() == Color4B(255, 0, 0, 255); }
    bool white() { return text()->getTextColor() == Color4B(255, 255, 255, 255); }

    DayProgressNode* bar = nullptr;
};

TEST_F(DayProgressNodeTest, ShownItCountsDownByTenthsAndStopsAtZero) {
    EXPECT_TRUE(LogSink::contains("DayProgressNode create success"));
    bar->setupProgressTime(60, 60);
    bar->setVisible(true);
    EXPECT_FLOAT_EQ(percent(), 100);
    EXPECT_EQ(text()->getString(), "60");
    advance(15.0, 0.1f);
    EXPECT_NEAR(bar->getCurrentTime(), 45, 1e-3);
    EXPECT_NEAR(percent(), 75, 1e-2);
    EXPECT_EQ(text()->getString(), std::to_string(static_cast<int>(bar->getCurrentTime())));
    advance(45.0, 0.1f);  // 600 ticks in all: what float steps of 0.1 leave shows as empty
    EXPECT_NEAR(bar->getCurrentTime(), 0, 1e-3);
    EXPECT_LT(percent(), 0.01f);
    EXPECT_EQ(text()->getString(), "0");
    advance(3.0, 0.1f);  // and it never goes below 0
    EXPECT_EQ(bar->getCurrentTime(), 0);
    EXPECT_TRUE(bar->isScheduled("schedule_progressUpdate"));
}

TEST_F(DayProgressNodeTest, ASpeechBarTurnsRedAtTheWarningAndWhiteAgainWithBoughtTime) {
    bar->setupProgressTime(11, 60, 10);
    bar->setVisible(true);
    EXPECT_TRUE(white());
    advance(0.9, 0.1f);  // 10.1 left
    EXPECT_TRUE(white());
    advance(0.1, 0.1f);  // 10.0 left
    EXPECT_TRUE(red());
    bar->addProgressTime(30);
    EXPECT_NEAR(bar->getCountTime(), 90, 1e-4);
    advance(0.1, 0.1f);
    EXPECT_NEAR(bar->getCurrentTime(), 39.9, 1e-3);
    EXPECT_TRUE(white());
    EXPECT_NEAR(percent(), 39.9 / 90 * 100, 1e-2);
}

TEST_F(DayProgressNodeTest, ABarWithoutLengthShowsFullAndNeverCounts) {
    bar->setupProgressTime(5, 0);
    bar->setVisible(true);
    EXPECT_TRUE(LogSink::contains("警告 countTime <= 0"));
    EXPECT_EQ(percent(), 100);
    EXPECT_FALSE(bar->isScheduled("schedule_progressUpdate"));
    advance(1.0, 0.1f);
    EXPECT_EQ(bar->getCurrentTime(), 5);
}

TEST_F(DayProgressNodeTest, HidingClearsTheNumbersSoShowingAgainShowsAFullIdleBar) {
    bar->setupProgressTime(20, 20, 10);
    bar->setVisible(true);
    advance(12.0, 0.1f);
    EXPECT_TRUE(red());
    bar->setVisible(false);
    EXPECT_FALSE(bar->isScheduled("schedule_progressUpdate"));
    EXPECT_TRUE(white());
    EXPECT_EQ(bar->getCountTime(), 0);
    EXPECT_EQ(bar->getCurrentTime(), 0);
    EXPECT_EQ(bar->getWarningTime(), -1);
    LogSink::clear();
    bar->setVisible(true);
    EXPECT_EQ(percent(), 100);
    EXPECT_TRUE(LogSink::contains("警告 countTime <= 0"));
}

TEST_F(DayProgressNodeTest, ABarShownAgainWhileVisibleKeepsItsScheduleWithTheNewNumbers) {
    bar->setupProgressTime(15, 15);
    bar->setVisible(true);
    advance(1.0, 0.1f);
    bar->setupProgressTime(60, 60, 10);
    bar->setVisible(true);  // no change of visibility: the tick just goes on
    advance(0.1, 0.1f);
    EXPECT_NEAR(bar->getCurrentTime(), 59.9, 1e-3);
    EXPECT_EQ(text()->getString(), "59");
}

}  // namespace
