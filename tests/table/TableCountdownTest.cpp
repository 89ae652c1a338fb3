#include <gtest/gtest.h>

#include "TableCountdown.h"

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

}  // namespace
