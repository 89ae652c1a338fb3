/*
 * Tests the panel that asks a player whether to run in the sheriff election. Announcing game state
 * 4 shows it and starts its animation; a press plays the click, reports true or false and hides
 * both buttons. Leaving state 4 and entering it again offers the choice anew, while hearing state
 * 4 twice must change nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhaseTest.h"
#include "SheriffElectedLayer.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

class SheriffElectedLayerTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        layer = addHidden(SheriffElectedLayer::create());
        ok = layer->findChild<ui::Button*>("btn_electionOk");
        cancel = layer->findChild<ui::Button*>("btn_electionCancel");
        // A failed ASSERT in SetUp() keeps the test body from running, so the tests can use both
        // buttons without checking them.
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        // The animation runs as an action on the layer's first child. The result may be null, so
        // the test that uses it checks first.
        timeline = dynamic_cast<Timeline*>(layer->getChildren().at(0)->getActionByTag(Action::INVALID_TAG));
    }

    SheriffElectedLayer* layer = nullptr;
    ui::Button* ok = nullptr;
    ui::Button* cancel = nullptr;
    Timeline* timeline = nullptr;
    std::vector<bool> answers;
};

// State 4 comes last, so the other states are tried on a panel that was not shown before.
TEST_F(SheriffElectedLayerTest, ShowsInTheCandidacyStateOnly) {
    for (int state : {0, 1, 2, 3, 5, 6, 12, 16, 19, 999, 4}) {
        layer->updateGameState(state);
        EXPECT_EQ(layer->isVisible(), state == 4) << "state " << state;
        EXPECT_EQ(layer->getLastState(), state);
    }
}

TEST_F(SheriffElectedLayerTest, EachAnswerCallsBackOnceAndHidesBothButtons) {
    layer->setupElectionResultCallback([this](bool run) { answers.push_back(run); });
    for (bool run : {true, false}) {
        answers.clear();
        clearEffects();
        layer->updateGameState(4);
        ASSERT_TRUE(ok->isVisible() && cancel->isVisible());
        EXPECT_TRUE(testsupport::pressByName(run ? "btn_electionOk" : "btn_electionCancel"));
        // The braces make a list with one answer; parentheses would take the value as a size.
        EXPECT_EQ(answers, std::vector<bool>{run});
        EXPECT_EQ(effects(), std::vector<std::string>{MiMusic::effectFile(0)});
        EXPECT_FALSE(ok->isVisible());
        EXPECT_FALSE(cancel->isVisible());
        // The next election offers both again.
        layer->updateGameState(5);
    }
}

TEST_F(SheriffElectedLayerTest, StateToldAgainKeepsTheAnswerAndDoesNotReplayTheAnimation) {
    layer->setupElectionResultCallback([this](bool run) { answers.push_back(run); });
    layer->updateGameState(4);
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getCurrentAnimationName(), "policeElectionAnimation");
    EXPECT_TRUE(timeline->isPlaying());
    advance(0.5);
    testsupport::pressByName("btn_electionOk");
    // Remembers the position after about 0.5 s. A replay would start again near 0 and fall below
    // it, which is what the later comparison catches.
    float played = timeline->getCurrentTime();
    EXPECT_GT(played, 0.4f);

    layer->updateGameState(4);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(ok->isVisible());
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_GE(timeline->getCurrentTime(), played);
    // A hidden button takes no second answer.
    EXPECT_FALSE(testsupport::pressByName("btn_electionCancel"));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SheriffElectedLayerTest, WithoutACallbackTheClickStillSoundsAndHides) {
    layer->setupElectionResultCallback(nullptr);
    layer->updateGameState(4);
    clearEffects();
    EXPECT_TRUE(testsupport::pressByName("btn_electionOk"));
    EXPECT_EQ(effects(), std::vector<std::string>{MiMusic::effectFile(0)});
    EXPECT_FALSE(ok->isVisible());
    EXPECT_FALSE(cancel->isVisible());
}

// An empty function object is ignored just like a null pointer would be, so the first callback
// still receives the answer.
TEST_F(SheriffElectedLayerTest, AnEmptyCallbackKeepsTheOneSet) {
    layer->setupElectionResultCallback([this](bool run) { answers.push_back(run); });
    layer->setupElectionResultCallback(std::function<void(bool)>());
    layer->updateGameState(4);
    testsupport::pressByName("btn_electionCancel");
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
