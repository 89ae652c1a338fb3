/*
 * Drives the tournament result popup and the classic mode menu inside a running scene and reads
 * the outcome from the node tree and from static state. The popup tests fill UserData, create the
 * layer, give it a star change of +1, 0 or -1 and add it to an empty scene; advance() then moves
 * time on, so a check belongs to a point on the popup's timeline. The classic mode test presses
 * buttons by name, runs a frame and looks at the running scene. UserData and LocalStateData are
 * static, so they are set before the scene that depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassicModeScene.h"
#include "GameTournamentLayer.h"
#include "LocalStateData.h"
#include "MainMenuScene.h"
#include "MatchingTest.h"
#include "SingleMatchScene.h"
#include "UserData.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "support/TouchHelper.h"

using lobbytest::MatchingTest;
using testsupport::pressByName;

namespace {

// Shows the popup for chosen stage values and reads the result back from its nodes.
class TournamentStage : public MatchingTest {
protected:
    void TearDown() override {
        // These values are static and would carry over into the next test.
        UserData::stageLv = UserData::stageStar = UserData::stageLvMax = 0;
        MatchingTest::TearDown();
    }
    GameTournamentLayer* show(int stage, int stars, int change, int best) {
        // UserData is filled before create() and the change is set before addChild(), so the
        // values are in place in whichever of the two steps the layer reads them. The result is
        // null when the layer can't be created, and callers check that first.
        UserData::stageLv = stage;
        UserData::stageStar = stars;
        UserData::stageLvMax = best;
        runScene(engine::Scene::create());
        GameTournamentLayer* layer = GameTournamentLayer::create();
        if (!layer) return nullptr;
        layer->setStarChangeType(change);
        running()->addChild(layer, 55);
        return layer;
    }
    // Full stars of the row, and the row's slot count.
    static std::pair<int, int> starsOf(GameTournamentLayer* layer) {
        // A slot is full when it holds a child tagged 100, the star itself. Empty slots stay in
        // the row, so {1, 3} is one star in three slots and {0, 0} is a stage without slots.
        int full = 0;
        for (engine::Node* slot : layer->starRow()->getChildren()) {
            if (slot->getChildByTag(100)) ++full;
        }
        return {full, static_cast<int>(layer->starRow()->getChildren().size())};
    }
    static std::string emblemOf(GameTournamentLayer* layer) {
        return WidgetLookup::findAs<engine::Sprite>(layer, "sign")->getTextureName();
    }
    // Searches depth first and stops at the first hit; the cast also matches subclasses. The node
    // must not be null.
    static bool hasParticles(engine::Node* node) {
        if (dynamic_cast<engine::ParticleSystem*>(node)) return true;
        for (engine::Node* child : node->getChildren()) {
            if (hasParticles(child)) return true;
        }
        return false;
    }
};

// UserData holds the stage and stars from before the change, and the popup works out where they
// end. Stage 5 with 3 stars and +1 becomes stage 6 with 1 star; stage 6 with 1 star and -1 goes
// back to stage 5 with 3.
TEST_F(TournamentStage, EachChangeEndsOnItsStageStarsAndText) {
    const struct {
        // The best stage decides the new-best mark: ending on 6 with a best of 5 shows it, ending
        // on 22 with a best of 22 does not.
        int stage, stars, change, best;
        int endStage;
        std::pair<int, int> endStars;  // full, slots
        const char* text;
        bool bestShown;
        bool particles;
    } cases[] = {
        {5, 2, +1, 5, 5, {3, 3}, "白银二", false, false},   // the third slot lights up
        {5, 3, +1, 5, 6, {1, 3}, "白银一", true, true},     // promotion, a new best
        {21, 5, +1, 22, 22, {0, 0}, "传奇1", false, true},  // to the top stage, not above the best
        {22, 7, -1, 22, 22, {0, 0}, "传奇6", false, true},  // a star of the top stage
        {6, 1, -1, 6, 5, {3, 3}, "白银二", false, true},    // demotion with all its stars
        {1, 1, -1, 1, 1, {0, 3}, "青铜三", false, false},   // the star blinks away, stage 1 stays
        {5, 2, -1, 5, 5, {1, 3}, "白银二", false, false},   // the last star goes
        {5, 2, 0, 5, 5, {2, 3}, "白银二", false, false},    // no change
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " stars " + std::to_string(c.stars) + " change " +
                     std::to_string(c.change));
        GameTournamentLayer* layer = show(c.stage, c.stars, c.change, c.best);
        ASSERT_NE(layer, nullptr);
        EXPECT_FLOAT_EQ(layer->box()->getScale(), 0.1f);
        // At 1.2 s the box has its full size and the particles, where a case has them, are still
        // in the tree. The rest is checked at 3.2 s, when they are gone but the popup, which lasts
        // five seconds, is still up.
        advance(1.2, 0.05f);
        EXPECT_FLOAT_EQ(layer->box()->getScale(), 1.0f);
        EXPECT_EQ(hasParticles(layer), c.particles);
        advance(2.0, 0.05f);
        // The emblem number follows from the end stage by upper bounds: 5 is above 3 but not above
        // 6, so it gives sign 2, and 22 is above 21 and gives sign 6.
        EXPECT_EQ(emblemOf(layer), "MatchGameRulesTypeLayer/tsn_stageSign_" +
                                       std::to_string(c.endStage <= 3 ? 1 : c.endStage <= 6 ? 2 : c.endStage <= 11 ? 3
                                                                     : c.endStage <= 16   ? 4
                                                                     : c.endStage <= 21   ? 5
                                                                                          : 6) +
                                       ".png");
        EXPECT_EQ(starsOf(layer), c.endStars);
        EXPECT_EQ(textOf(layer, "txt_stage"), c.text);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(WidgetLookup::find(layer, "s_zs")->isVisible(), c.bestShown);
        EXPECT_FALSE(hasParticles(layer));  // the effect took itself away
        // Nothing stored changed.
        EXPECT_EQ(UserData::stageLv, c.stage);
        EXPECT_EQ(UserData::stageStar, c.stars);
    }
}

TEST_F(TournamentStage, AWonStarPopsAndThePopupGoesAfterFiveSeconds) {
    GameTournamentLayer* layer = show(5, 2, +1, 5);
    ASSERT_NE(layer, nullptr);
    // Two stars and one more fill the third slot, which has tag 103.
    engine::Node* won = layer->starRow()->getChildByTag(103)->getChildByTag(100);
    ASSERT_NE(won, nullptr);
    EXPECT_FLOAT_EQ(won->getScale(), 0.1f);
    advance(1.2, 0.05f);
    // The star grows past its final size: 0.1 at the start, 1.5 after 1.2 s, 1.0 after 1.6 s.
    EXPECT_FLOAT_EQ(won->getScale(), 1.5f);
    advance(0.4, 0.05f);
    EXPECT_FLOAT_EQ(won->getScale(), 1.0f);
    // Slot positions of a 4- and a 5-star stage.
    layer->setupStar(0, 4);
    std::vector<float> xs;
    for (engine::Node* slot : layer->starRow()->getChildren()) xs.push_back(slot->getPositionX());
    // Slots are 57 apart and centred on 0, so four of them start at -1.5 * 57 = -85.5 and five at
    // -2 * 57 = -114. The count also shows that setupStar() replaces the old row and does not add
    // to it.
    EXPECT_EQ(xs, (std::vector<float>{-85.5f, -28.5f, 28.5f, 85.5f}));
    layer->setupStar(0, 5);
    xs.clear();
    for (engine::Node* slot : layer->starRow()->getChildren()) xs.push_back(slot->getPositionX());
    EXPECT_EQ(xs, (std::vector<float>{-114.f, -57.f, 0.f, 57.f, 114.f}));

    // This brings the total to 4.9 s, just before the popup goes; the next step ends at 5.4 s.
    advance(3.3, 0.05f);
    EXPECT_EQ(running()->getChildren().size(), 1u);
    advance(0.5, 0.05f);
    for (engine::Node* child : running()->getChildren()) EXPECT_EQ(dynamic_cast<GameTournamentLayer*>(child), nullptr);
}

class ClassicMode : public MatchingTest {};

TEST_F(ClassicMode, TheFirstTwoModesStartSoloMatchingTheOthersOnlyClickAndBackIsANewMenuAlone) {
    const struct {
        const char* button;
        int rules;  // -1: the scene stays
    } cases[] = {{"btn_mode_1", 0}, {"btn_mode_2", 10}, {"btn_mode_3", -1}, {"btn_mode_4", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // No button in the table leads to rules 7 or arena 104. A button that only clicks leaves
        // the 7 in place, and one that starts a match visibly replaces both values.
        LocalStateData::setupGameRules(7, 104);
        runScene(ClassicModeScene::create());
        ASSERT_TRUE(pressByName(c.button));
        runFrames(1, 0);
        if (c.rules < 0) {
            EXPECT_NE(runningAs<ClassicModeScene>(), nullptr);
            EXPECT_EQ(LocalStateData::gameRulesType, 7);
        } else {
            EXPECT_NE(runningAs<SingleMatchScene>(), nullptr);
            EXPECT_EQ(LocalStateData::gameRulesType, c.rules);
            EXPECT_EQ(LocalStateData::gameArenaType, -1);
        }
    }
    runScene(engine::Scene::create());
    // An empty scene lies below the classic one, so there are two on the stack. Going back by a
    // plain pop would show the empty scene, and replacing just the top one would leave a count of
    // 2.
    engine::Director::getInstance()->pushScene(ClassicModeScene::create());
    runFrames(1, 0);
    ASSERT_TRUE(pressByName("btn_topBack"));
    runFrames(1, 0);
    EXPECT_NE(runningAs<MainMenuScene>(), nullptr);
    // The stack holds the menu alone: popping it leaves no scene below.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
}

}  // namespace
