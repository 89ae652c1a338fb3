/*
 * Tests the speech panel, which offers a button to end one's speech and one to quit the sheriff
 * race. Which of them show, and where, depends on the game state, on whether the player is a
 * candidate and on who is speaking. The speaker reaches the panel either through setupSelfSpeak()
 * after it appears or from PlayerData::sayId when one speech state follows another. The table test
 * runs both paths over the same rows, and the others cover presses, hiding and missing callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhaseTest.h"
#include "SpeakLayer.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

// Two different valid seats, so that comparing the speaker with the player's own seat can give
// either answer.
constexpr int kSelf = 3;
constexpr int kOther = 8;

class SpeakLayerTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        layer = addHidden(SpeakLayer::create());
        sayEnd = layer->findChild<ui::Button*>("btn_sayEnd");
        giveup = layer->findChild<ui::Button*>("btn_giveup");
        ASSERT_NE(sayEnd, nullptr);
        ASSERT_NE(giveup, nullptr);
        seat(kSelf, PlayerData::IDENTITY_VILLAGER);
        // The callbacks only count, which lets a test see both that the right one ran and that the
        // other did not.
        layer->setupEndSpeakCallback([this] { ++endSpeaks; });
        layer->setupExitElectionCallback([this] { ++exits; });
    }

    // Candidacy is kept per seat as 1 or 0. It must be set before the state is announced, since
    // the panel is built from it then.
    static void setCandidate(bool candidate) { PlayerData::sheriffUp[kSelf] = candidate ? 1 : 0; }

    SpeakLayer* layer = nullptr;
    ui::Button* sayEnd = nullptr;
    ui::Button* giveup = nullptr;
    int endSpeaks = 0;
    int exits = 0;
};

// How the panel is reached: the scene shows it and then names the speaker, or
// one speech state follows another while it is visible (resetUI).
enum class Path { AppearThenSelfSpeak, ResetWhileVisible };

struct PanelCase {
    int state;
    bool candidate;
    bool speaking;
    bool sayEndShown;
    Vec2 sayEndAt;  // checked only when shown
    bool giveupShown;
    Vec2 giveupAt;
};

// The places of the panel's designer coordinates.
const Vec2 C(495.f, 62.5f);
// The two side places lie 126 to either side of the centre: 495 - 126 = 369 and 495 + 126 = 621.
const Vec2 L(369.f, 62.5f);
const Vec2 R(621.f, 62.5f);

// The quit button appears only for candidates in state 5, and the end button only for the speaker.
// In state 5 a speaker gets the end button on the right even when no quit button stands beside it;
// in the other states it is centred. A listening candidate in state 5 gets the quit button in the
// centre.
const PanelCase kPanel[] = {
    {5, true, true, true, R, true, L},
    {5, true, false, false, C, true, C},
    {5, false, true, true, R, false, C},
    {5, false, false, false, C, false, C},
    {9, false, true, true, C, false, C},
    {9, true, false, false, C, false, C},
    {14, true, true, true, C, false, C},
    {14, false, false, false, C, false, C},
    {16, false, true, true, C, false, C},
    {16, true, false, false, C, false, C},
};

// Combines ten rows with two paths, giving twenty tests.
class SpeakPanelTable : public SpeakLayerTest, public ::testing::WithParamInterface<std::tuple<PanelCase, Path>> {};

TEST_P(SpeakPanelTable, ButtonsByStateCandidacyAndSpeaker) {
    const PanelCase& c = std::get<0>(GetParam());
    Path path = std::get<1>(GetParam());
    setCandidate(c.candidate);
    PlayerData::sayId = c.speaking ? kSelf : kOther;
    if (path == Path::AppearThenSelfSpeak) {
        layer->updateGameState(c.state);
        ASSERT_TRUE(layer->isVisible());
        // Until the scene names the speaker nobody has the end-speech button.
        EXPECT_FALSE(sayEnd->isVisible());
        layer->setupSelfSpeak(PlayerData::sayId == PlayerData::selfSeatId);
    } else {
        // Another speech state comes first so that the panel is already visible when the tested
        // one arrives. For state 16 that is 9, because announcing the same state twice would not
        // be a change. The speaker is never passed in here, so the panel has to read sayId itself.
        layer->updateGameState(c.state == 16 ? 9 : 16);
        layer->updateGameState(c.state);
    }
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(sayEnd->isVisible(), c.sayEndShown);
    EXPECT_EQ(giveup->isVisible(), c.giveupShown);
    if (c.sayEndShown) {
        EXPECT_EQ(sayEnd->getPosition(), c.sayEndAt);
    }
    if (c.giveupShown) {
        EXPECT_EQ(giveup->getPosition(), c.giveupAt);
    }
}

// The generator must give each case a unique name of letters and digits, such as
// State5CandidateSpeakingOnAppear.
INSTANTIATE_TEST_SUITE_P(Panel, SpeakPanelTable,
                         ::testing::Combine(::testing::ValuesIn(kPanel),
                                            ::testing::Values(Path::AppearThenSelfSpeak, Path::ResetWhileVisible)),
                         [](const ::testing::TestParamInfo<std::tuple<PanelCase, Path>>& info) {
                             const PanelCase& c = std::get<0>(info.param);
                             return "State" + std::to_string(c.state) + (c.candidate ? "Candidate" : "Voter") +
                                    (c.speaking ? "Speaking" : "Listening") +
                                    (std::get<1>(info.param) == Path::AppearThenSelfSpeak ? "OnAppear"
                                                                                          : "OnReset");
                         });

TEST_F(SpeakLayerTest, HiddenOutsideTheSpeechStates) {
    for (int state : {0, 4, 6, 7, 8, 10, 12, 13, 15, 17, 999}) {
        // Showing the panel before each state makes the hiding real; a panel that was already
        // hidden would pass anyway.
        layer->updateGameState(5);
        layer->updateGameState(state);
        EXPECT_FALSE(layer->isVisible()) << "state " << state;
    }
}

TEST_F(SpeakLayerTest, CandidatesSpeechFollowedByTheDaySpeechRebuildsThePanel) {
    setCandidate(true);
    PlayerData::sayId = kSelf;
    layer->updateGameState(5);
    layer->setupSelfSpeak(true);
    ASSERT_TRUE(giveup->isVisible());
    layer->updateGameState(16);
    EXPECT_FALSE(giveup->isVisible());
    EXPECT_TRUE(sayEnd->isVisible());
    EXPECT_EQ(sayEnd->getPosition(), C);
}

// Ending the speech does not end the candidacy: the quit button stays and moves from the left
// place to the centre, since it now stands alone.
TEST_F(SpeakLayerTest, SpeakingCandidateEndsTheSpeechAndKeepsTheQuitButtonCentred) {
    setCandidate(true);
    PlayerData::sayId = kSelf;
    layer->updateGameState(5);
    layer->setupSelfSpeak(true);
    clearEffects();
    EXPECT_TRUE(testsupport::pressByName("btn_sayEnd"));
    EXPECT_EQ(endSpeaks, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{MiMusic::effectFile(0)});
    EXPECT_FALSE(sayEnd->isVisible());
    EXPECT_FALSE(layer->isSelfSpeak());
    EXPECT_TRUE(giveup->isVisible());
    EXPECT_EQ(giveup->getPosition(), C);
    EXPECT_EQ(exits, 0);
}

// The mirror case: after quitting, the player may finish speaking, so the end button stays and
// takes the centre.
TEST_F(SpeakLayerTest, QuittingTheRaceHidesTheQuitButtonAndCentresTheEndButton) {
    setCandidate(true);
    PlayerData::sayId = kSelf;
    layer->updateGameState(5);
    layer->setupSelfSpeak(true);
    EXPECT_TRUE(testsupport::pressByName("btn_giveup"));
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(giveup->isVisible());
    EXPECT_TRUE(sayEnd->isVisible());
    EXPECT_EQ(sayEnd->getPosition(), C);

    // Told again that the player speaks: the pair places come back, the quit
    // button stays hidden.
    layer->setupSelfSpeak(true);
    EXPECT_EQ(sayEnd->getPosition(), R);
    EXPECT_EQ(giveup->getPosition(), L);
    EXPECT_FALSE(giveup->isVisible());
}

TEST_F(SpeakLayerTest, QuittingWhileListeningLeavesNoEndButton) {
    setCandidate(true);
    PlayerData::sayId = kOther;
    layer->updateGameState(5);
    layer->setupSelfSpeak(false);
    EXPECT_TRUE(testsupport::pressByName("btn_giveup"));
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(giveup->isVisible());
    EXPECT_FALSE(sayEnd->isVisible());
    // The hidden button is centred too, so quitting moves it whether or not the player is
    // speaking.
    EXPECT_EQ(sayEnd->getPosition(), C);
}

TEST_F(SpeakLayerTest, NobodySpeakingGivesNobodyAnEndButton) {
    PlayerData::sayId = -1;
    layer->updateGameState(9);
    // The second state arrives while the panel is visible, which is the path that takes the
    // speaker from sayId.
    layer->updateGameState(16);
    EXPECT_FALSE(sayEnd->isVisible());
    // Nor to a player who has no seat of the table.
    PlayerData::selfSeatId = -1;
    layer->updateGameState(9);
    EXPECT_FALSE(sayEnd->isVisible());
}

TEST_F(SpeakLayerTest, ButtonsWithoutCallbacksStillSoundAndHide) {
    // Here null removes the callbacks set by the fixture, unlike in the election panel, where an
    // empty one is ignored. The counters staying at 0 prove it.
    layer->setupEndSpeakCallback(nullptr);
    layer->setupExitElectionCallback(nullptr);
    setCandidate(true);
    layer->updateGameState(5);
    layer->setupSelfSpeak(true);
    clearEffects();
    EXPECT_TRUE(testsupport::pressByName("btn_sayEnd"));
    EXPECT_TRUE(testsupport::pressByName("btn_giveup"));
    // One click for each button: the sound does not depend on a callback being set.
    EXPECT_EQ(effects().size(), 2u);
    EXPECT_FALSE(sayEnd->isVisible());
    EXPECT_FALSE(giveup->isVisible());
    EXPECT_EQ(endSpeaks + exits, 0);
}

}  // namespace
