/*
 * Checks the night's countdown and the background picture behind it. State 2 starts 900 ticks of a
 * tenth of a second, each of which shortens a bar and updates a percentage. State 3 lets them run
 * on, and state 4 hides the layer, stops the ticking and puts everything back to full. The picture
 * depends on the rule type given to create().
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "NightCommonLayer.h"
#include "PhaseTest.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

TEST(GetProgress, TruncatesThePercentageAndGivesZeroWithoutATotal) {
    EXPECT_EQ(getProgress(450, 900), "50%");
    // 899 * 100 / 900 is 99.9 and is cut to 99, so "100%" appears only before the first tick.
    EXPECT_EQ(getProgress(899, 900), "99%");
    EXPECT_EQ(getProgress(900, 900), "100%");
    EXPECT_EQ(getProgress(0, 900), "0%");
    // A total of zero or less has to be caught before the division.
    EXPECT_EQ(getProgress(5, 0), "0%");
    EXPECT_EQ(getProgress(5, -1), "0%");
}

class NightCommonLayerTest : public phasetest::PhaseTest {
protected:
    // ASSERT_ works only in a function returning void and leaves just make(), not the test that
    // called it. fullWidth is read before any tick, while the bar is still full.
    void make(int rules = 0) {
        layer = addHidden(NightCommonLayer::create(rules), 1);
        bar = dynamic_cast<Sprite*>(layer->findChildByName("s_progress1"));
        text = dynamic_cast<ui::Text*>(layer->findChildByName("txt_progress"));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(text, nullptr);
        fullWidth = bar->getContentSize().width;
        ASSERT_GT(fullWidth, 0.f);
    }
    // The bar is shortened by cropping its texture rectangle, so the current width is read from
    // there.
    float barWidth() const { return bar->getTextureRect().size.width; }

    NightCommonLayer* layer = nullptr;
    Sprite* bar = nullptr;
    ui::Text* text = nullptr;
    float fullWidth = 0;
};

TEST_F(NightCommonLayerTest, HiddenItRestsFullAndShownItDrainsOverNinetySeconds) {
    make();
    EXPECT_EQ(text->getString(), "100%");
    EXPECT_FLOAT_EQ(barWidth(), fullWidth);
    EXPECT_EQ(layer->getTicksLeft(), 900);

    layer->updateGameState(2);
    EXPECT_TRUE(layer->isVisible());
    advance(0.1);
    EXPECT_EQ(layer->getTicksLeft(), 899);
    EXPECT_EQ(text->getString(), "99%");
    // 45 s in all, which is half of 900 ticks. The tolerance of one tick allows for rounding when
    // the time is added up in frames.
    advance(44.9);
    EXPECT_NEAR(layer->getTicksLeft(), 450, 1);
    EXPECT_NEAR(barWidth(), fullWidth / 2, fullWidth / 100);
    // The crop keeps the full height and starts at the left edge, so the bar shrinks from its
    // right end.
    EXPECT_FLOAT_EQ(bar->getTextureRect().size.height, bar->getContentSize().height);
    EXPECT_FLOAT_EQ(bar->getTextureRect().origin.x, 0.f);

    // Five seconds more than the countdown lasts: the ticks must stop at 0 and not go negative.
    advance(50);  // 95 s in all
    EXPECT_EQ(layer->getTicksLeft(), 0);
    EXPECT_FLOAT_EQ(barWidth(), 0.f);
    EXPECT_EQ(text->getString(), "0%");
}

TEST_F(NightCommonLayerTest, TheCountdownRunsOnIntoTheWitchsTurnAndResetsWhenHidden) {
    make();
    layer->updateGameState(2);
    advance(10);
    int ticks = layer->getTicksLeft();
    // Sending state 3 must neither restart the count nor take a tick, so the value is compared
    // with the one read just before.
    layer->updateGameState(3);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->getTicksLeft(), ticks);
    advance(1);
    EXPECT_LT(layer->getTicksLeft(), ticks);

    layer->updateGameState(4);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->getTicksLeft(), 900);
    EXPECT_EQ(text->getString(), "100%");
    EXPECT_FLOAT_EQ(barWidth(), fullWidth);
    EXPECT_FALSE(layer->isScheduled("schedule_progress"));
    advance(5);
    EXPECT_EQ(layer->getTicksLeft(), 900);  // no tick while hidden

    layer->updateGameState(2);
    EXPECT_TRUE(layer->isScheduled("schedule_progress"));
    // One tick after the restart gives 899 again. A count that had gone on from the first night
    // would be far lower.
    advance(0.1);
    EXPECT_EQ(text->getString(), "99%");  // started over
}

TEST_F(NightCommonLayerTest, TheBackgroundFollowsTheRuleType) {
    struct Case {
        int rules;
        const char* picture;
    };
    // 0 and 2 share one picture, 10 and 12 another. 7 has a third one and is still reported back
    // as 7.
    for (const Case& c : {Case{0, "NightCommonLayer/ncl_BJ.png"}, Case{2, "NightCommonLayer/ncl_BJ.png"},
                          Case{10, "NightCommonLayer/ncl_bearBJ.png"}, Case{12, "NightCommonLayer/ncl_bearBJ.png"},
                          Case{7, "NightCommonLayer/ncl_designBJ.png"}}) {
        make(c.rules);
        auto* background = dynamic_cast<ui::ImageView*>(layer->findChildByName("background"));
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getTextureName(), c.picture) << "rules " << c.rules;
        EXPECT_EQ(layer->getRulesType(), c.rules);
    }
}

TEST_F(NightCommonLayerTest, TheRoleLinesStayAsDesigned) {
    make();
    auto* wolves = dynamic_cast<ui::Text*>(layer->findChildByName("txt_action_worf"));
    ASSERT_NE(wolves, nullptr);
    // Kept as a copy, so a change to the text during the countdown or on hiding would show in the
    // comparison.
    std::string designed = wolves->getString();
    layer->updateGameState(2);
    advance(3);
    layer->updateGameState(4);
    EXPECT_EQ(wolves->getString(), designed);
}

}  // namespace
