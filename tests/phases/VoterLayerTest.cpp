/*
 * Drives the voting prompt through `updateGameState` and checks its title, its abstain button and
 * its animation. State 6 is the sheriff vote and state 12 the exile vote; the other states tried
 * here hide the prompt. Whether the player may vote is read from `PlayerData` during that call, so
 * each test sets the player's marks before telling the state. Pressing the button runs the
 * callback set by the fixture, which counts the abstentions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhaseTest.h"
#include "VoterLayer.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

// The player's own seat; the marks the tests set are stored under this index.
constexpr int kSelf = 4;

class VoterLayerTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        layer = addHidden(VoterLayer::create());
        title = layer->findChild<ui::Text*>("txt_title");
        giveup = layer->findChild<ui::Button*>("btn_giveup");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(giveup, nullptr);
        // The animation is found as the untagged action on the layer's first child. Another kind
        // of action there would give null from the cast and stop the test at the assertion below.
        timeline = dynamic_cast<Timeline*>(layer->getChildren().at(0)->getActionByTag(Action::INVALID_TAG));
        ASSERT_NE(timeline, nullptr);
        seat(kSelf, PlayerData::IDENTITY_VILLAGER);
        layer->setupGiveupClickedCallback([this] { ++abstentions; });
    }

    VoterLayer* layer = nullptr;
    ui::Text* title = nullptr;
    ui::Button* giveup = nullptr;
    Timeline* timeline = nullptr;
    int abstentions = 0;
};

// One row of the table: the state told, the player's marks, and whether voting must be offered. In
// the rows below, `sheriffUp` is 0 for a player who never ran, 1 for a candidate and -2 for one
// who withdrew.
struct VoteCase {
    const char* name;
    int state;
    bool dead;
    int sheriffUp;
    bool tieBreakCandidate;
    bool mayVote;
};

class VotePromptTable : public VoterLayerTest, public ::testing::WithParamInterface<VoteCase> {};

TEST_P(VotePromptTable, TitleAndAbstainButtonSayWhetherThePlayerMayVote) {
    const VoteCase& c = GetParam();
    PlayerData::allPlayerDie[kSelf] = c.dead;
    PlayerData::sheriffUp[kSelf] = c.sheriffUp;
    PlayerData::tiredUp[kSelf] = c.tieBreakCandidate;
    layer->updateGameState(c.state);
    EXPECT_TRUE(layer->isVisible());
    // Title and button must agree: a player who may not vote still sees the prompt, but without
    // the button.
    EXPECT_EQ(title->getString(), c.mayVote ? VoterLayer::kMayVoteTitle : VoterLayer::kMayNotVoteTitle);
    EXPECT_EQ(giveup->isVisible(), c.mayVote);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VotePromptTable,
    ::testing::Values(VoteCase{"SheriffVoteNeverRanAlive", 6, false, 0, false, true},
                      VoteCase{"SheriffVoteCandidate", 6, false, 1, false, false},
                      VoteCase{"SheriffVoteWithdrew", 6, false, -2, false, false},
                      VoteCase{"SheriffVoteDead", 6, true, 0, false, false},
                      // Tie-break marks belong to the exile vote only.
                      VoteCase{"SheriffVoteTieBreakMarkIgnored", 6, false, 0, true, true},
                      VoteCase{"ExileVoteAlive", 12, false, 0, false, true},
                      VoteCase{"ExileVoteFormerCandidateAlive", 12, false, 1, false, true},
                      VoteCase{"ExileVoteDead", 12, true, 0, false, false},
                      VoteCase{"ExileVoteTieBreakCandidate", 12, false, 0, true, false}),
    [](const ::testing::TestParamInfo<VoteCase>& info) { return std::string(info.param.name); });

TEST_F(VoterLayerTest, HiddenOutsideTheTwoVotes) {
    for (int state : {0, 4, 5, 7, 11, 13, 16, 999}) {
        // Shows the prompt first, so that the next call has something to hide and the check cannot
        // pass just because the layer was hidden already.
        layer->updateGameState(12);
        layer->updateGameState(state);
        EXPECT_FALSE(layer->isVisible()) << "state " << state;
    }
}

TEST_F(VoterLayerTest, APlayerWithoutASeatCannotVote) {
    // Seat numbers run from 0 to 11, so -1 and 12 are the nearest values on either side that name
    // no seat. Neither may be used as an index into the marks.
    PlayerData::selfSeatId = -1;
    layer->updateGameState(12);
    EXPECT_EQ(title->getString(), VoterLayer::kMayNotVoteTitle);
    EXPECT_FALSE(giveup->isVisible());
    PlayerData::selfSeatId = 12;
    layer->updateGameState(6);
    EXPECT_EQ(title->getString(), VoterLayer::kMayNotVoteTitle);
}

TEST_F(VoterLayerTest, AbstainingCallsBackOnceAndTheNextTellOffersItAgain) {
    layer->updateGameState(12);
    // Drops the sounds played so far, so the list below holds the click of this press alone.
    clearEffects();
    EXPECT_TRUE(testsupport::pressByName("btn_giveup"));
    EXPECT_EQ(abstentions, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{MiMusic::effectFile(0)});
    EXPECT_FALSE(giveup->isVisible());
    // The first press hid the button, and a hidden button takes no touch, so the count stays at
    // one.
    EXPECT_FALSE(testsupport::pressByName("btn_giveup"));
    EXPECT_EQ(abstentions, 1);

    // Telling the same state again is enough to bring the button back.
    layer->updateGameState(12);
    EXPECT_TRUE(giveup->isVisible());
}

TEST_F(VoterLayerTest, SheriffVoteFollowedByTheExileVoteRewritesTheTitleWithoutReplaying) {
    PlayerData::sheriffUp[kSelf] = 1;
    layer->updateGameState(6);
    EXPECT_EQ(title->getString(), VoterLayer::kMayNotVoteTitle);
    EXPECT_EQ(timeline->getCurrentAnimationName(), "voterAnimation");
    advance(0.5);
    float played = timeline->getCurrentTime();
    // The animation has to be well past its start here. Otherwise the last check could not tell a
    // running animation from one started again at 0.
    ASSERT_GT(played, 0.4f);

    layer->updateGameState(12);
    EXPECT_EQ(title->getString(), VoterLayer::kMayVoteTitle);
    EXPECT_TRUE(giveup->isVisible());
    EXPECT_GE(timeline->getCurrentTime(), played);
}

TEST_F(VoterLayerTest, HidingOffersTheAbstainButtonAgainAndAnEmptyCallbackKeepsTheSetOne) {
    // A null callback must leave the counting one in place; the press at the end of the test shows
    // that it did.
    layer->setupGiveupClickedCallback(nullptr);
    PlayerData::allPlayerDie[kSelf] = true;
    layer->updateGameState(12);
    ASSERT_FALSE(giveup->isVisible());
    layer->updateGameState(13);
    // Hiding puts the button back even for a dead player, so it does not carry one vote's answer
    // into the next.
    EXPECT_TRUE(giveup->isVisible());

    PlayerData::allPlayerDie[kSelf] = false;
    layer->updateGameState(12);
    testsupport::pressByName("btn_giveup");
    EXPECT_EQ(abstentions, 1);
}

}  // namespace
