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

// Game time per real second: fast, with room for the sanitizer builds to
// keep pace with the server's clock.
constexpr double kSpeed = 10;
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

std::string greeting() { return std::string("<#MATCH_BEGIN#> \"") + kUser + "\""; }
std::string rejoin() { return std::string("<#RE_CONNECT_2#> 1001 \"") + kUser + "\""; }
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
    std::vector<std::string> trace;
    DemoGame::Options options;
    options.identity = seat.identity;
    options.speed = kSpeed;
    options.realSecondsLimit = 150;
    options.trace = [&trace](const std::string& line) { trace.push_back(line); };
    // The bundled server's own record of the wire, written on its thread.
    std::mutex serverMutex;
    std::vector<std::string> wire;
    options.serverTrace = [&](const std::string& line) {
        std::lock_guard<std::mutex> lock(serverMutex);
        wire.push_back(line);
    };
    // A failed game shows what the player saw and what went over the wire.
    struct ShowOnFailure {
        const std::vector<std::string>& trace;
        std::mutex& mutex;
        const std::vector<std::string>& wire;
        ~ShowOnFailure() {
            if (!::testing::Test::HasFailure()) return;
            std::lock_guard<std::mutex> lock(mutex);
            std::string all;
            for (const std::string& line : trace) all += line + "\n";
            for (const std::string& line : wire) all += "wire: " + line + "\n";
            std::fprintf(stderr, "the trace of the failed game:\n%s", all.c_str());
        }
    } showOnFailure{trace, serverMutex, wire};
    DemoGame game(options);
    DemoGame::Outcome outcome = game.play();
    ASSERT_TRUE(outcome.ok) << outcome.failure;
    EXPECT_TRUE(outcome.scriptCompleted);

    // The server's record: one greeting per connection, the rejoin on the
    // second, and the player's answers in the order of the game.
    std::vector<std::string> requests;
    int connections = 0;
    for (const auto& request : outcome.requests) {
        requests.push_back(request.text());
        connections = std::max(connections, request.connection + 1);
        if (request.tag == "<#RE_CONNECT_2#>") {
            EXPECT_EQ(request.connection, 1) << request.text();
        }
    }
    EXPECT_EQ(connections, 2);
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0], greeting());
    EXPECT_EQ(outcome.requests[0].connection, 0);
    EXPECT_NE(std::find(requests.begin(), requests.end(), rejoin()), requests.end());
    EXPECT_EQ(requests, seat.requests);

    // On the wire: the drop, then the rejoin greeting answered by the snapshot.
    {
        std::lock_guard<std::mutex> lock(serverMutex);
        auto from = [&wire](const std::string& text, size_t start) {
            for (size_t i = start; i < wire.size(); ++i) {
                if (wire[i].compare(0, text.size(), text) == 0) return i;
            }
            return wire.size();
        };
        const size_t drop = from("server: dropping the connection", 0);
        const size_t greeting = from("client -> <#RE_CONNECT_2#>", drop);
        const size_t snapshot = from("server -> <#READ_ALL_MESSAGE#>", greeting);
        EXPECT_LT(snapshot, wire.size()) << "drop " << drop << ", rejoin greeting " << greeting;
        EXPECT_EQ(from("server -> <#READ_ALL_MESSAGE#>", 0), snapshot) << "a snapshot before the rejoin";
    }

    // The player saw the drop, the rejoin, and the game going on to its end.
    auto at = [&trace](const std::string& text, size_t from = 0) {
        for (size_t i = from; i < trace.size(); ++i) {
            if (trace[i].find(text) != std::string::npos) return i;
        }
        return trace.size();
    };
    const size_t dropped = at("the table connection dropped");
    const size_t rejoined = at("rejoined the running game", dropped);
    ASSERT_LT(rejoined, trace.size()) << "no rejoin after the drop";
    EXPECT_LT(at("======== night 2 ========", rejoined), trace.size());
    EXPECT_LT(at("result: the good side wins", rejoined), trace.size());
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
    for (const std::string& line : seen) EXPECT_LT(at(line), trace.size()) << line;
    size_t told = 0;
    for (const std::string& line : seat.story) {
        told = at(line, told);
        ASSERT_LT(told, trace.size()) << "not in this order: " << line;
    }

    // Back at the menu with the table state reset, the connection closed and
    // no thread of the game left.
    EXPECT_NE(dynamic_cast<MainMenuScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(PlayerData::gameState, 0);
    EXPECT_EQ(PlayerData::roomID, -1);
    EXPECT_EQ(PlayerData::selfSeatId, -1);
    EXPECT_EQ(PlayerData::sayId, -1);
    EXPECT_EQ(PlayerData::sheriffId, -1);
    EXPECT_FALSE(PlayerData::isConnecting);
    for (int s = 0; s < PlayerData::SEAT_COUNT; ++s) {
        EXPECT_FALSE(PlayerData::allPlayerDie[s]) << s;
        EXPECT_TRUE(PlayerData::allPlayerName[s].empty()) << s;
    }
    EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
    EXPECT_EQ(RQSocketUtilMain::state(), Connection::State::Closed);
    // At most as many as before: a thread of the previous case may still have
    // been on its way out when the count was taken.
    EXPECT_TRUE(runUntil([&] { return ProcessStatus::threads() <= threadsBefore; }, 5))
        << ProcessStatus::threads() << " threads, " << threadsBefore << " before the game";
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
