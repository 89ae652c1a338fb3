/*
 * Checks the vote result board by writing votes, deaths and the sheriff into the static
 * `PlayerData` arrays, showing the layer, and reading back its tally and the places of its heads.
 * The fixture adds the layer hidden, so each test sets its data first and then calls
 * `setVisible(true)`, the moment the board counts and lays out. A change to the data shows only
 * after the layer is hidden and shown again. Heads are looked up by tag base plus seat, in one
 * container for voters and one for the seats voted for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KZImageView.h"
#include "PhaseTest.h"
#include "TicketsResultLayer.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// The vote value of a seat that abstains. It is also the key of the abstention group in the tally.
constexpr int A = -1;

class TicketsResultLayerTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        layer = addHidden(TicketsResultLayer::create());
        scroll = layer->findChild<ui::ScrollView*>("ScrollView_1");
        ASSERT_NE(scroll, nullptr);
        voters = scroll->findChildByName("voterJD");
        votees = scroll->findChildByName("voteeJD");
        ASSERT_TRUE(voters && votees);
        // Both measures are taken before the layer is first shown, so they hold the designer's
        // values that a short board has to return to.
        designInner = scroll->getInnerContainerSize();
        designY = voters->getPositionY();
        // The votes are static and outlive a test, so each test starts with every seat abstaining.
        for (int& vote : PlayerData::allPlayerSelect) vote = A;
    }

    // `v` needs an entry for each of the twelve seats, as its size is not checked.
    static void votes(const std::vector<int>& v) {
        for (int seat = 0; seat < 12; ++seat) PlayerData::allPlayerSelect[seat] = v[seat];
    }
    Node* voter(int seat) const { return voters->getChildByTag(TicketsResultLayer::kVoterTagBase + seat); }
    Node* votee(int seat) const { return votees->getChildByTag(TicketsResultLayer::kVoteeTagBase + seat); }
    Node* abstain() const { return votees->getChildByTag(TicketsResultLayer::kAbstainTag); }
    // Counts the visible direct children of both containers, so the abstention sign counts as a
    // head too.
    int shownHeads() const {
        int n = 0;
        for (Node* container : {voters, votees}) {
            for (Node* child : container->getChildren()) n += child->isVisible() ? 1 : 0;
        }
        return n;
    }

    TicketsResultLayer* layer = nullptr;
    ui::ScrollView* scroll = nullptr;
    Node* voters = nullptr;
    Node* votees = nullptr;
    Size designInner;
    float designY = 0;
};

TEST_F(TicketsResultLayerTest, BuildsTwelveVoterAndVoteeHeadsAndTheAbstentionSignHidden) {
    for (int seat = 0; seat < 12; ++seat) {
        ASSERT_NE(voter(seat), nullptr);
        ASSERT_NE(votee(seat), nullptr);
        auto* number = votee(seat)->findChild<Sprite*>("s_headNumber");
        ASSERT_NE(number, nullptr);
        // Seats count from 0 but the number pictures from 1: seat 11 shows picture 12.
        EXPECT_EQ(number->getTextureName(), "commonImage/mgs_number_" + std::to_string(seat + 1) + ".png");
    }
    ASSERT_NE(abstain(), nullptr);
    EXPECT_EQ(shownHeads(), 0);
}

TEST_F(TicketsResultLayerTest, EveryoneAbstainingIsOneGroupThatFitsTheDesignerSize) {
    for (int seat : {0, 5, 11}) PlayerData::allPlayerDie[seat] = true;
    layer->setVisible(true);
    const VoteTally::Result& tally = layer->getTally();
    ASSERT_EQ(tally.groups.size(), 1u);
    EXPECT_EQ(tally.groups[0].key, A);
    EXPECT_EQ(tally.groups[0].voters, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(tally.tie);
    // Nine voters, three rows: the scroll content keeps its designer size.
    EXPECT_EQ(scroll->getInnerContainerSize(), designInner);
    EXPECT_FLOAT_EQ(voters->getPositionY(), designY);
    EXPECT_TRUE(abstain()->isVisible());
    EXPECT_EQ(abstain()->getPosition(), Vec2(0, 0));
    // Three heads stand in a row, 130 apart both ways. Seat 10 is the ninth voter, index 8, so it
    // gets column 2 and row 2: (260, -260).
    EXPECT_EQ(voter(10)->getPosition(), Vec2(260, -260));
    EXPECT_FALSE(voter(0)->isVisible());
    // Nine voters and the abstention sign; the heads of the three dead seats stay hidden.
    EXPECT_EQ(shownHeads(), 10);
}

TEST_F(TicketsResultLayerTest, ALongBoardScrollsAndTheNextShortOneGetsTheDesignerSizeBack) {
    // Twelve living seats abstain: four rows, taller than the view.
    ASSERT_LT(scroll->getContentSize().height, 4 * 130);
    layer->setVisible(true);
    // Twelve voters at three a row make four rows, 520 high, and the content adds 60 to that. Both
    // containers move up to 520 because the rows run downwards from them.
    ASSERT_EQ(VoteTally::rowCount(layer->getTally().groups), 4);
    EXPECT_TRUE(scroll->isClippingEnabled());
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(620, 4 * 130 + 60));
    EXPECT_FLOAT_EQ(voters->getPositionY(), 520);
    EXPECT_FLOAT_EQ(votees->getPositionY(), 520);
    layer->setVisible(false);
    EXPECT_EQ(shownHeads(), 0);

    // With the other ten seats dead, one group of two voters is left, a single row that must undo
    // the enlarged size.
    votes({3, 3, A, A, A, A, A, A, A, A, A, A});
    for (int seat = 2; seat < 12; ++seat) PlayerData::allPlayerDie[seat] = true;
    layer->setVisible(true);
    EXPECT_EQ(scroll->getInnerContainerSize(), designInner);
    EXPECT_FLOAT_EQ(voters->getPositionY(), designY);
    EXPECT_FLOAT_EQ(votees->getPositionY(), designY);
}

TEST_F(TicketsResultLayerTest, SheriffSupportOrdersTheBoardAndDecidesTheDraw) {
    // Seats 0-2 vote seat 7, seats 3-5 vote seat 1 with the sheriff (seat 4);
    // seat 6 abstains, the rest are dead except the seat that has just died (9).
    votes({7, 7, 7, 1, 1, 1, A, A, A, 7, A, A});
    for (int seat = 7; seat < 12; ++seat) PlayerData::allPlayerDie[seat] = true;
    // Seat 9 is marked dead, yet its vote counts while `nowDie1` names it. That makes it 4 : 3 for
    // seat 7, so the sheriff is not needed to decide.
    PlayerData::nowDie1 = 9;
    PlayerData::sheriffId = 4;
    layer->setVisible(true);
    const VoteTally::Result& tally = layer->getTally();
    ASSERT_EQ(tally.groups.size(), 3u);
    EXPECT_EQ(tally.groups[0].key, 7);
    EXPECT_EQ(tally.groups[0].voters, (std::vector<int>{0, 1, 2, 9}));
    EXPECT_FALSE(tally.sheriffSupport);
    EXPECT_FALSE(tally.tie);

    // The layer has to be hidden and shown again for the tally to be made from the changed data.
    layer->setVisible(false);
    PlayerData::nowDie1 = -1;
    layer->setVisible(true);
    // Without seat 9 it is 3 : 3, and the sheriff's side moves first.
    EXPECT_EQ(layer->getTally().groups[0].key, 1);
    EXPECT_TRUE(layer->getTally().sheriffSupport);
    EXPECT_FALSE(layer->getTally().tie);
    EXPECT_EQ(votee(1)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(votee(7)->getPosition(), Vec2(0, -130));
    // Seat 5 is the third voter of the first group, so column 2 of row 0. Each group here fills
    // one row, which puts seat 7 at -130 and the abstention sign at -260.
    EXPECT_EQ(voter(5)->getPosition(), Vec2(260, 0));
    EXPECT_EQ(abstain()->getPosition(), Vec2(0, -260));
}

TEST_F(TicketsResultLayerTest, LevelLeadersWithoutTheSheriffAreATieAndBadVotesAreLeftOut) {
    // Seat 7 votes 40, which is no seat, so it joins no group and its head stays hidden. The
    // abstention group comes last even though its four voters outnumber the three of each leader.
    votes({7, 7, 7, 1, 1, 1, 2, 40, A, A, A, A});
    PlayerData::allPlayerImg[1] = "cph_head_2.png";
    layer->setVisible(true);
    const VoteTally::Result& tally = layer->getTally();
    ASSERT_EQ(tally.groups.size(), 4u);
    EXPECT_TRUE(tally.tie);
    EXPECT_EQ(tally.groups[3].voters, (std::vector<int>{8, 9, 10, 11}));
    EXPECT_FALSE(voter(7)->isVisible());
    // Heads show the players' pictures as the board opens.
    EXPECT_EQ(votee(1)->findChild<KZImageView*>("i_headImage")->getTextureName(),
              "PersonalInfoLayer/cph_head_2.png");
}

}  // namespace
