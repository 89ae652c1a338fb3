#include <gtest/gtest.h>

#include "TableCountdown.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/layout/Timeline.h"
#include "support/EngineTest.h"

namespace {

// The count shows the second it is in, then drops; it stops at 0, reads
// "等待" once the night action is out, and warns in a speech's last ten seconds.
TEST(TableCountdownTest, CountsDownWarnsInASpeechsLastTenSecondsAndNeverGoesBelowZero) {
    struct Case {
        int start, state;
        bool waiting;
        const char* text;
        bool warn;
        int after;
    } cases[] = {
        {30, GameStates::stateDaySpeech, false, "30s", false, 29},
        {10, GameStates::stateDaySpeech, false, "10s", true, 9},
        {10, GameStates::stateExileVote, false, "10s", false, 9},
        {5, GameStates::stateNightAction, true, "等待", false, 4},
        {0, GameStates::stateLastWords, false, "0s", true, -1},
        {-1, GameStates::stateDaySpeech, false, "0s", true, -1},
    };
    for (const Case& c : cases) {
        TableCountdown countdown;
        countdown.reset(c.start);
        const TableCountdown::Tick tick = countdown.tick(c.state, c.waiting);
        EXPECT_EQ(tick.text, c.text) << c.start;
        EXPECT_EQ(tick.warn, c.warn) << c.start;
        EXPECT_EQ(countdown.seconds(), c.after) << c.start;
    }
    TableCountdown bought;
    bought.reset(3);
    bought.add(20);
    EXPECT_EQ(bought.tick(GameStates::stateDaySpeech, false).text, "23s");
}

// A table's root with its four video signs and a timeline that has the
// table's warning animation.
class TableWarningTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        root = engine::Node::create();
        for (const char* name : {"s_videoSignBlue_0", "s_videoSignBlue_1", "s_videoSignRed_0", "s_videoSignRed_1"}) {
            engine::Node* sign = engine::Node::create();
            sign->setName(name);
            sign->setVisible(name[11] == 'B');  // the designer shows the blue ones
            root->addChild(sign);
        }
        scene->addChild(root);
        timeline = engine::Timeline::create();
        timeline->addAnimationInfo({"sayTimeEndAnimation", 1.5f, false});
        root->runAction(timeline);
    }
    // Which signs show, blue then red: "BBrr" is the warning off.
    std::string signs() const {
        std::string shown;
        for (const char* name : {"s_videoSignBlue_0", "s_videoSignBlue_1", "s_videoSignRed_0", "s_videoSignRed_1"}) {
            const bool on = root->findChildByName(name)->isVisible();
            shown += name[11] == 'B' ? (on ? 'B' : 'b') : (on ? 'R' : 'r');
        }
        return shown;
    }

    engine::Node* root = nullptr;
    engine::Timeline* timeline = nullptr;
};

TEST_F(TableWarningTest, TheWarningTurnsTheSignsRedLoopsItsAnimationAndIsNotRestartedWhilePlaying) {
    TableCountdown::showWarning(root, timeline, "sayTimeEndAnimation", true);
    EXPECT_EQ(signs(), "bbRR");
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentAnimationName(), "sayTimeEndAnimation");
    // Looped, though the designer plays it once; the next second does not
    // start it over.
    advance(2.0);
    ASSERT_TRUE(timeline->isPlaying());
    const float into = timeline->getCurrentTime();
    EXPECT_GT(into, 0.f);
    TableCountdown::showWarning(root, timeline, "sayTimeEndAnimation", true);
    EXPECT_FLOAT_EQ(timeline->getCurrentTime(), into);

    TableCountdown::showWarning(root, timeline, "sayTimeEndAnimation", false);
    EXPECT_EQ(signs(), "BBrr");
    EXPECT_FALSE(timeline->isPlaying());
    // Off again stays off; on again starts from the beginning.
    TableCountdown::showWarning(root, timeline, "sayTimeEndAnimation", false);
    EXPECT_EQ(signs(), "BBrr");
    TableCountdown::showWarning(root, timeline, "sayTimeEndAnimation", true);
    EXPECT_EQ(signs(), "bbRR");
    EXPECT_FLOAT_EQ(timeline->getCurrentTime(), 0.f);
}

TEST_F(TableWarningTest, WithoutATimelineTheWarningShowsNothingAndASignlessRootIsSkipped) {
    TableCountdown::showWarning(root, nullptr, "sayTimeEndAnimation", true);
    EXPECT_EQ(signs(), "BBrr");
    TableCountdown::showWarning(nullptr, timeline, "sayTimeEndAnimation", true);
    EXPECT_TRUE(timeline->isPlaying());
    TableCountdown::showWarning(nullptr, nullptr, "sayTimeEndAnimation", false);
}

}  // namespace
