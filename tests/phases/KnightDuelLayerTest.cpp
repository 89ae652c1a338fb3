/*
 * Checks the duel layer, which names the knight and the player called out and, two seconds later,
 * opens a panel with the one who died. The layer takes seats, pictures and the outcome from the
 * shared PlayerData fields when it gets state 19, so a test sets those fields first and sends the
 * state afterwards. State 20 hides everything and cancels a panel still waiting to appear.
 */
#include <gtest/gtest.h>

#include "KZImageView.h"
#include "KnightDuelLayer.h"
#include "PhaseTest.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// Seats count from 0 and are shown plus one: seat 2 appears as player 3 with mgs_number_3.png,
// seat 9 as player 10.
constexpr int kKnight = 2;
constexpr int kEnemy = 9;

class KnightDuelLayerTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        layer = addHidden(KnightDuelLayer::create());
        panel = layer->getChildByName("DeadInfoLayer");
        ASSERT_NE(panel, nullptr);
        // The panel's timeline runs as an action without a tag of its own, so it is looked up by
        // INVALID_TAG and the cast confirms its type. A failed ASSERT in SetUp() keeps the test
        // body from running with null pointers.
        panelTimeline = dynamic_cast<Timeline*>(panel->getActionByTag(Action::INVALID_TAG));
        ASSERT_NE(panelTimeline, nullptr);
        Node* duel = layer->getChildByName("DayKnightSkillLayer");
        ASSERT_NE(duel, nullptr);
        title = duel->findChild<ui::Text*>("txt_title");
        knightHead = duel->findChild<KZImageView*>("i_headImage1");
        enemyHead = duel->findChild<KZImageView*>("i_headImage2");
        knightNumber = duel->findChild<Sprite*>("s_seatNumber1");
        enemyNumber = duel->findChild<Sprite*>("s_seatNumber2");
        ASSERT_TRUE(title && knightHead && enemyHead && knightNumber && enemyNumber);
        deadHead = panel->findChild<KZImageView*>("i_headImage");
        deadNumber = panel->findChild<Sprite*>("s_headNumber");
        ASSERT_TRUE(deadHead && deadNumber);

        // These fields are shared by all tests, so they are written again before each one.
        PlayerData::knightSeatId = kKnight;
        PlayerData::knightEnemySeatId = kEnemy;
        PlayerData::allPlayerImg[kKnight] = "cph_head_3.png";
        // Not the name of a head picture, so the layer is expected to fall back to
        // definedHead_100.png.
        PlayerData::allPlayerImg[kEnemy] = "nopic";
    }

    KnightDuelLayer* layer = nullptr;
    Node* panel = nullptr;
    Timeline* panelTimeline = nullptr;
    ui::Text* title = nullptr;
    KZImageView* knightHead = nullptr;
    KZImageView* enemyHead = nullptr;
    Sprite* knightNumber = nullptr;
    Sprite* enemyNumber = nullptr;
    KZImageView* deadHead = nullptr;
    Sprite* deadNumber = nullptr;
};

TEST_F(KnightDuelLayerTest, ShowsWhoCalledWhomToTheDuel) {
    layer->updateGameState(19);
    ASSERT_TRUE(layer->isVisible());
    EXPECT_EQ(title->getString(), "3号玩家向10号玩家发起决斗");
    EXPECT_EQ(knightHead->getTextureName(), "PersonalInfoLayer/cph_head_3.png");
    EXPECT_EQ(enemyHead->getTextureName(), "commonImage/definedHead_100.png");
    EXPECT_EQ(knightNumber->getTextureName(), "commonImage/mgs_number_3.png");
    EXPECT_EQ(enemyNumber->getTextureName(), "commonImage/mgs_number_10.png");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->findChild<Node*>("i_noDeadInfo")->isVisible());
    // Only the first state meets a visible layer. The others show that none of them brings it
    // back.
    for (int state : {16, 18, 20, 999}) {
        layer->updateGameState(state);
        EXPECT_FALSE(layer->isVisible()) << state;
    }
}

TEST_F(KnightDuelLayerTest, TheDeadOfTheDuelAppearsTwoSecondsLater) {
    struct Case {
        bool knightDied;
        const char* picture;
        const char* number;
    };
    const Case cases[] = {
        {true, "PersonalInfoLayer/cph_head_3.png", "commonImage/mgs_number_3.png"},
        {false, "commonImage/definedHead_100.png", "commonImage/mgs_number_10.png"},
    };
    for (const Case& c : cases) {
        // Must be set before state 19, because the dead player's picture and number are filled in
        // right then, while the panel is still hidden.
        PlayerData::isKnightDeadOfDuel = c.knightDied;
        layer->updateGameState(19);
        EXPECT_EQ(deadHead->getTextureName(), c.picture);
        EXPECT_EQ(deadNumber->getTextureName(), c.number);
        // 1.9 s and 2.1 s lie on either side of the two seconds.
        advance(1.9);
        EXPECT_FALSE(panel->isVisible());
        advance(0.2);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(panelTimeline->isPlaying());
        EXPECT_EQ(panelTimeline->getCurrentAnimationName(), "DeadInfoAnimation");

        // The next pass uses the same layer, so the panel has to be hidden and its timeline
        // stopped here, or the check at 1.9 s would fail.
        layer->updateGameState(20);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(panelTimeline->isPlaying());
    }
}

TEST_F(KnightDuelLayerTest, ADuelThatEndsWithinTwoSecondsShowsNoDeathPanel) {
    layer->updateGameState(19);
    advance(1.0);
    layer->updateGameState(20);
    // Looks at the timer itself: the delayed call is gone, not merely without effect.
    EXPECT_FALSE(layer->isScheduled(KnightDuelLayer::kDeathPanelKey));
    advance(3.0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panelTimeline->isPlaying());

    // The next duel counts its two seconds afresh.
    layer->updateGameState(19);
    // If the 1.0 s of the first duel still counted, the panel would be open by now (1.0 + 1.5 =
    // 2.5 s).
    advance(1.5);
    EXPECT_FALSE(panel->isVisible());
    advance(0.6);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(KnightDuelLayerTest, SeatsOutsideTheTableReadNothing) {
    // One seat above and one below the range. Neither may be used as an index: the title stays
    // empty, the head falls back to the default picture and the numbers are hidden, yet the death
    // panel still opens on time.
    PlayerData::knightSeatId = 12;
    PlayerData::knightEnemySeatId = -5;
    PlayerData::isKnightDeadOfDuel = true;
    layer->updateGameState(19);
    EXPECT_EQ(title->getString(), "");
    EXPECT_EQ(knightHead->getTextureName(), "commonImage/definedHead_100.png");
    EXPECT_FALSE(knightNumber->isVisible());
    EXPECT_FALSE(enemyNumber->isVisible());
    EXPECT_FALSE(deadNumber->isVisible());
    advance(2.1);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(KnightDuelLayerTest, AtASixSeatTableSeatsBeyondItAreNobody) {
    // Leaves seats 0 to 5 valid, so 5 is the last real player and 6 the first that is nobody.
    layer->setSeatCount(6);
    struct Case {
        int knight, enemy;
        bool knightDied;
        const char* title;
        bool knightNumber, enemyNumber, deadNumber;
    };
    // The title needs both seats, while each number depends on its own seat. The dead number
    // follows the knight if he died and the enemy otherwise: in 8 vs 2 the enemy in seat 2 dies,
    // so that number shows although the knight's does not.
    for (const Case& c : {Case{2, 5, false, "3号玩家向6号玩家发起决斗", true, true, true},
                          Case{2, 9, false, "", true, false, false},
                          Case{6, 1, true, "", false, true, false},
                          Case{8, 2, false, "", false, true, true}}) {
        PlayerData::knightSeatId = c.knight;
        PlayerData::knightEnemySeatId = c.enemy;
        PlayerData::isKnightDeadOfDuel = c.knightDied;
        layer->updateGameState(19);
        const std::string where = std::to_string(c.knight) + " vs " + std::to_string(c.enemy);
        EXPECT_EQ(title->getString(), c.title) << where;
        EXPECT_EQ(knightNumber->isVisible(), c.knightNumber) << where;
        EXPECT_EQ(enemyNumber->isVisible(), c.enemyNumber) << where;
        EXPECT_EQ(deadNumber->isVisible(), c.deadNumber) << where;
        layer->updateGameState(20);
    }
}

}  // namespace
