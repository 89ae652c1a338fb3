// A whole 12-seat standard game end to end: the bundled table server plays
// the shipped script over a real socket, the table connection's threads
// decode it into the table state, the table scene runs on the frame loop and
// the automatic player answers its prompts with real touches, as the desktop
// host's demo does. In the middle of the day the server drops the connection;
// the scene rejoins and the game goes on to its end and back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "DemoGame.h"
#include "DemoGameTest.h"
#include "engine/Engine.h"
#include "GameTrace.h"
#include "MainMenuScene.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "ProcessStatus.h"
#include "RQSocketUtilMain.h"
#include "UserData.h"
#include "support/EngineTest.h"
#include "support/RecordingTableRequests.h"

namespace {

constexpr double kSpeed = DemoGameTest::kSpeed;
constexpr const char* kUser = DemoGameTest::kUser;

struct Seat {
    const char* name;
    int identity;
    // Everything the local seat sends in the game, in order: the greeting,
    // the automatic answer to the seating, the player's actions, the rejoin
    // greeting after the drop (on the second connection).
    std::vector<std::string> requests;
    // Lines of the trace, in this order, where the server's answer follows
    // the player's own action.
    std::vector<std::string> story;
};

void PrintTo(const Seat& seat, std::ostream* out) { *out << seat.name; }

std::string greeting() { return DemoGameTest::matchGreeting(); }
std::string rejoin() { return DemoGameTest::rejoinGreeting(1001); }
std::string buyTime() { return std::string("<#CHANGE_MONEY#> \"") + kUser + "\" -20"; }

std::vector<Seat> seats() {
    return {
        {"prophet", 3,
         {greeting(), "<#P_NAME#> \"e2e-player\"", "<#PROP_CHECK#> 0", "<#SHERIFF_UP#>", "<#FINISH_SPEAK#>",
          "<#SHERIFF_L_R#> 1", rejoin(), buyTime(), "<#FINISH_SPEAK#>", "<#SELECT_DIE_ID#> 11", "<#SELECT_DIE_ID#> 1",
          "<#PROP_CHECK#> 1", "<#FINISH_SPEAK#>", "<#SHERIFF_FLY#> 0 0"},
         {"> you tap seat 12 (Lena): your exile vote", "seat 12 <- 3 (1)", "> you tap seat 1 (阿青): hand on the sheriff badge",
          "seat 1 (阿青) holds the sheriff badge"}},
        {"witch", 4,
         {greeting(), "<#P_NAME#> \"e2e-player\"", "<#WARLOCK_SAFE#>", "<#SELECT_SHERIFF_ID#> 2", rejoin(), buyTime(),
          "<#FINISH_SPEAK#>", "<#SELECT_DIE_ID#> 11", "<#SELECT_DIE_ID#> 1", "<#WARLOCK_KILL#> 11",
          "<#WARLOCK_KILL#> -1"},
         {"> you tap seat 12 (Lena): your exile vote", "seat 12 <- 5 (1)", "> you tap seat 12 (Lena): the witch's poison",
          "seat 12 (Lena) is dead", "seat 9 (Ivo) holds the sheriff badge", "======== night 3 ========"}},
        {"wolf", 0,
         {greeting(), "<#P_NAME#> \"e2e-player\"", "<#WORF_KILL#> 10", "<#SELECT_SHERIFF_ID#> 2", rejoin(),
          "<#SELECT_DIE_ID#> 10", buyTime(), "<#FINISH_SPEAK#>", "<#WORF_KILL#> 10", "<#BOOM#>"},
         {"> you tap seat 11 (Kai): your exile vote", "seat 11 <- 2 (1)", "======== night 2 ========",
          "> you tap seat 11 (Kai): the wolves' kill", "seat 11 (Kai) is dead", "======== night 3 ========"}},
        {"hunter", 2,
         {greeting(), "<#P_NAME#> \"e2e-player\"", "<#SELECT_SHERIFF_ID#> 2", rejoin(), "<#SELECT_DIE_ID#> 11",
          "<#SELECT_DIE_ID#> 1", "<#HUNTER_KILL#> 11 0"},
         {"> you tap seat 12 (Lena): your exile vote", "seat 12 <- 7 (1)", "seat 9 (Ivo) holds the sheriff badge",
          "> you tap seat 12 (Lena): the hunter's shot", "seat 12 (Lena) is dead"}},
        {"guard", 5,
         {greeting(), "<#P_NAME#> \"e2e-player\"", "<#GUARD_ONE#> 8", "<#SHERIFF_UP#>", "<#FINISH_SPEAK#>", rejoin(),
          "<#SELECT_DIE_ID#> 11", "<#SELECT_DIE_ID#> 1", "<#GUARD_ONE#> 0", "<#SHERIFF_L_R#> 1", "<#GUARD_ONE#> 8"},
         {"> you tap seat 12 (Lena): your exile vote", "seat 12 <- 9 (1)", "seat 9 (Ivo) holds the sheriff badge"}},
        {"villager", 1,
         {greeting(), "<#P_NAME#> \"e2e-player\"", "<#SELECT_SHERIFF_ID#> 2", rejoin(), "<#SELECT_DIE_ID#> 11",
          "<#SELECT_DIE_ID#> 1", buyTime(), "<#FINISH_SPEAK#>"},
         {"> you tap seat 12 (Lena): your exile vote", "seat 12 <- 1 (1)", "seat 9 (Ivo) holds the sheriff badge"}},
    };
}

class StandardGame : public DemoGameTest, public ::testing::WithParamInterface<Seat> {};

TEST_P(StandardGame, PlaysToTheEndThroughADropAndBackToTheMenu) {
    const Seat& seat = GetParam();
    // The thread sanitizer starts a thread of its own beside the first other
    // thread of the process: have it started before counting.
    std::thread([] {}).join();
    const int threadsBefore = ProcessStatus::threads();
    DemoGame::Options options;
    options.identity = seat.identity;
    options.speed = kSpeed;
    options.realSecondsLimit = 150;
    // A failed game shows what the player saw and what went over the wire.
    Record record(options);
    DemoGame game(options);
    DemoGame::Outcome outcome = game.play();
    ASSERT_TRUE(outcome.ok) << outcome.failure;
    EXPECT_TRUE(outcome.scriptCompleted);

    // The server's record: one greeting per connection, the rejoin on the
    // second, and the player's answers in the order of the game.
    EXPECT_EQ(requestsOnTwoConnections(outcome, greeting(), rejoin()), seat.requests);

    // On the wire: the drop, then the rejoin greeting answered by the snapshot.
    expectTheDropAnsweredByASnapshot(record);

    // The player saw the drop, the rejoin, and the game going on to its end.
    const size_t rejoined = record.at("rejoined the running game", record.at("the table connection dropped"));
    ASSERT_LT(rejoined, record.trace().size()) << "no rejoin after the drop";
    EXPECT_LT(record.at("======== night 2 ========", rejoined), record.trace().size());
    EXPECT_LT(record.at("result: the good side wins", rejoined), record.trace().size());
    // Every state of the table was shown, and what the script makes of it.
    std::vector<std::string> seen;
    for (int state = 1; state <= 16; ++state) seen.push_back("phase: " + GameTrace::stateName(state));
    seen.push_back("phase: " + GameTrace::stateName(999));
    for (const char* line : {"sheriff candidates: 3, 6 and 9", "seat 3 (Chen) holds the sheriff badge",
                             "seat 3 (Chen) receives a gift",
                             "seat 3 (Chen) has the thrown gifts wiped off", "seat 4 (Dora) receives a gift (2 on show)",
                             "a tie", "tie: seats 2 and 6 speak again", "seat 6 (Felix) is dead",
                             "seat 2 (Bruno) reveals himself as a wolf", "seat 12 (Lena) is dead"}) {
        seen.push_back(line);
    }
    for (const std::string& line : seen) EXPECT_LT(record.at(line), record.trace().size()) << line;
    expectInThisOrder(record, seat.story);

    expectBackAtTheMenuWithNothingLeft(threadsBefore, &RQSocketUtilMain::state);
}

INSTANTIATE_TEST_SUITE_P(EverySeat, StandardGame, ::testing::ValuesIn(seats()),
                         [](const ::testing::TestParamInfo<Seat>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The table's request seam sees every request of a whole game that the
// server receives from the scene, in the same order and with the same fields;
// the rest of the wire is the connection's own (greetings, the seating answer).
TEST_F(StandardGame, TheRequestSeamSeesEveryRequestOfAGameAsTheServerDid) {
    testsupport::RecordingTableRequests recorder(&standardTableRequests());
    DemoGame::Options options;
    options.identity = 3;  // the prophet: night checks, candidacy, speaking order, badge
    options.speed = kSpeed;
    options.realSecondsLimit = 150;
    options.requests = &recorder;
    DemoGame game(options);
    DemoGame::Outcome outcome = game.play();
    ASSERT_TRUE(outcome.ok) << outcome.failure;

    std::vector<std::string> fromScene;
    for (const auto& request : outcome.requests) {
        if (request.tag == "<#MATCH_BEGIN#>" || request.tag == "<#P_NAME#>" || request.tag == "<#RE_CONNECT_2#>") {
            continue;
        }
        fromScene.push_back(request.text());
    }
    EXPECT_GE(fromScene.size(), 8u);
    EXPECT_EQ(recorder.sent, fromScene);
    // The drop was rejoined through the seam, and the way out closed the table there.
    EXPECT_NE(std::find(recorder.others.begin(), recorder.others.end(), "reConnectGame"), recorder.others.end());
    EXPECT_NE(std::find(recorder.others.begin(), recorder.others.end(), "closeConnect"), recorder.others.end());
}

}  // namespace
