// The frame cost of the standard table in the middle of a game: the table
// scene with every layout and phase layer built, on a day speech with a
// speaker and the countdown running, advanced one 1/30 s frame per
// iteration (its 0.1 s poll and 1 s schedules included). The engine draws
// nothing, so this is the cost of the game's own work per frame. Counters:
// "us_per_frame" (mean wall time of one frame), "budget_us" (the 33.3 ms
// frame budget) and "budget_x" (how many such frames fit into the budget).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "MainGameS.h"
#include "PlayerData.h"
#include "UserData.h"

namespace {

constexpr float kFrame = 1.f / 30;

void seatTheTable() {
    PlayerData::resetAll();
    UserData::userID = "bench-player";
    UserData::money = 1000;
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        PlayerData::allPlayerName[seat] = "player" + std::to_string(seat + 1);
        PlayerData::allPlayerImg[seat] = "nopic";
        PlayerData::allPlayerLv[seat] = 3 + seat;
    }
    PlayerData::selfSeatId = 2;
    PlayerData::selfIdentity = PlayerData::IDENTITY_PROPHET;
    PlayerData::dayCount = 1;
    PlayerData::sheriffId = 2;
    PlayerData::allPlayerDie[7] = true;
    PlayerData::isConnecting = true;  // no rejoin attempts: the table is connected
}

engine::Node* find(engine::Node* root, const char* name) { return root ? root->findChildByName(name) : nullptr; }

// The table seated, through the night and into the day speeches with a
// speaker, one state per second, so that every prompt and phase layer the
// table makes has been built. False (and the benchmark skipped) when the
// table is not where it should be.
bool tableInTheMiddleOfASpeech(benchmark::State& state) {
    engine::LogSink::setEcho(false);
    char pattern[] = "/tmp/ww-bench-XXXXXX";
    if (const char* dir = mkdtemp(pattern)) engine::FileUtils::getInstance()->setWritablePath(dir);
    auto* director = engine::Director::getInstance();
    seatTheTable();
    director->runWithScene(MainGameS::create());
    for (int s : {0, 1, 2, 3, 15, 4, 5, 6, 7, 8, 11, 16}) {
        PlayerData::gameState = s;
        for (int i = 0; i < 30; ++i) director->mainLoop(kFrame);
    }
    PlayerData::sayId = 4;
    PlayerData::isChangeSay = true;
    for (int i = 0; i < 30; ++i) director->mainLoop(kFrame);

    engine::Scene* scene = director->getRunningScene();
    engine::Node* speechBar = find(scene, "ChangeSayLayer");
    if (!dynamic_cast<MainGameS*>(scene) || !find(scene, "MainGameScene") || !speechBar ||
        !speechBar->isVisibleInTree() || !find(scene, "CloseEyesLayer") || !find(scene, "NightCommonLayer")) {
        state.SkipWithError("the table is not in the middle of a day speech with its layers built");
        director->resetForTests();
        return false;
    }
    return true;
}

void reportFrames(benchmark::State& state, double seconds, double framesPerIteration) {
    const double perFrame = seconds / (static_cast<double>(state.iterations()) * framesPerIteration);
    state.counters["us_per_frame"] = perFrame * 1e6;
    state.counters["budget_us"] = kFrame * 1e6;
    state.counters["budget_x"] = kFrame / perFrame;
}

void StandardTableMidGame(benchmark::State& state) {
    if (!tableInTheMiddleOfASpeech(state)) return;
    auto* director = engine::Director::getInstance();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        director->mainLoop(kFrame);
        // The speech goes on: the speaker's countdown never runs out.
        if (director->getTotalFrames() % 900 == 0) {
            PlayerData::sayId = PlayerData::sayId == 4 ? 5 : 4;
            PlayerData::isChangeSay = true;
        }
    }
    reportFrames(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1);
    director->resetForTests();
    PlayerData::resetAll();
}
BENCHMARK(StandardTableMidGame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The dearest frames of the same table: each iteration changes the game state
// (the exile vote, then the speeches again, with a new speaker) and runs the
// three frames that hold the poll which shows it: prompts opened and closed,
// sounds, heads and the countdown restarted.
void StandardTableStateChange(benchmark::State& state) {
    if (!tableInTheMiddleOfASpeech(state)) return;
    auto* director = engine::Director::getInstance();
    const auto start = std::chrono::steady_clock::now();
    bool vote = false;
    for (auto _ : state) {
        vote = !vote;
        PlayerData::gameState = vote ? 12 : 16;
        if (!vote) {
            PlayerData::sayId = PlayerData::sayId == 4 ? 5 : 4;
            PlayerData::isChangeSay = true;
        }
        for (int i = 0; i < 3; ++i) director->mainLoop(kFrame);
    }
    reportFrames(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3);
    state.counters["us_per_change"] = state.counters["us_per_frame"] * 3;
    director->resetForTests();
    PlayerData::resetAll();
}
BENCHMARK(StandardTableStateChange)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
