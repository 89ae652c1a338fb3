// The desktop host's memory over a whole demo game: the application
// launched, the bundled table server and a full 12-seat game at ten times
// real speed, back to the menu. Reports the process's peak resident set
// (VmHWM from /proc/self/status) before and after the game, and the real
// time of the engine's frames over the game (mean and slowest): the table,
// its layers and the decoded messages, without the host's trace and player.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "AppDelegate.h"
#include "AppEntry.h"
#include "DemoGame.h"
#include "engine/Engine.h"
#include "ProcessStatus.h"

namespace {

void WholeDemoGame(benchmark::State& state) {
    engine::LogSink::setEcho(false);
    char pattern[] = "/tmp/ww-bench-XXXXXX";
    if (const char* dir = mkdtemp(pattern)) engine::FileUtils::getInstance()->setWritablePath(dir);
    AppDelegate* app = libraryInit(nullptr);
    app->launch();
    const long launched = ProcessStatus::kilobytes("VmHWM");
    bool ok = true;
    double gameSeconds = 0;
    double frames = 0;
    double frameUs = 0;
    double slowestUs = 0;
    for (auto _ : state) {
        DemoGame::Options options;
        options.speed = 10;
        DemoGame game(options);
        DemoGame::Outcome outcome = game.play();
        ok = ok && outcome.ok;
        gameSeconds = outcome.gameSeconds;
        frames = static_cast<double>(outcome.frames);
        if (outcome.frames) frameUs = outcome.frameSeconds / static_cast<double>(outcome.frames) * 1e6;
        slowestUs = outcome.slowestFrameSeconds * 1e6;
        if (!outcome.ok) state.SkipWithError(outcome.failure.c_str());
    }
    state.counters["VmHWM_launched_kB"] = static_cast<double>(launched);
    state.counters["VmHWM_peak_kB"] = static_cast<double>(ProcessStatus::kilobytes("VmHWM"));
    state.counters["game_s"] = gameSeconds;
    state.counters["frames"] = frames;
    state.counters["us_per_frame"] = frameUs;
    state.counters["slowest_frame_us"] = slowestUs;
}
BENCHMARK(WholeDemoGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
