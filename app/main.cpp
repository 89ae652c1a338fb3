// Desktop host: plays the phone's part. It creates the application object,
// launches it and drives the engine's frame loop, then tells what a player
// would have seen and heard. With --demo it plays a whole game of the
// standard table against the bundled table server (or another one).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AppDelegate.h"
#include "AppEntry.h"
#include "DemoGame.h"
#include "engine/Engine.h"
#include "ProcessStatus.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: werewolf_host [--seconds N]\n"
                 "       werewolf_host --demo [--speed X] [--identity N] [--script FILE]\n"
                 "                     [--table-server HOST:PORT] [--server-trace]\n"
                 "  --demo          play a whole 12-seat standard game with an automatic player\n"
                 "  --speed X       X times faster than real time (the bundled server keeps pace)\n"
                 "  --identity N    the local seat's identity: 0 wolf, 1 villager, 2 hunter,\n"
                 "                  3 prophet, 4 witch, 5 guard (bundled server only)\n"
                 "  --script FILE   the bundled server's game (default tools/scripts/standard12.game)\n"
                 "  --table-server  play against another table server instead of the bundled one\n"
                 "  --server-trace  also print what the bundled server sends and receives\n");
}

std::string sceneName(engine::Scene* scene) {
    if (!scene) return "(none)";
    return scene->getName().empty() ? "(unnamed scene)" : scene->getName();
}

bool parseHostPort(const std::string& text, std::string& host, uint16_t& port) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    char* end = nullptr;
    const long value = std::strtol(text.c_str() + colon + 1, &end, 10);
    if (*end != '\0' || value <= 0 || value > 65535) return false;
    host = text.substr(0, colon);
    port = static_cast<uint16_t>(value);
    return true;
}

int launchOnly(double seconds) {
    auto* director = engine::Director::getInstance();
    const float frame = static_cast<float>(director->getAnimationInterval());
    engine::Scene* shown = nullptr;
    std::string music;
    int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames && !director->isEnded(); ++i) {
        director->mainLoop(frame);
        if (director->getRunningScene() != shown) {
            shown = director->getRunningScene();
            std::printf("[%6.2fs] scene: %s\n", director->getTotalTime(), sceneName(shown).c_str());
        }
        const std::string& now = engine::AudioEngine::getInstance()->getCurrentMusic();
        if (now != music) {
            music = now;
            std::printf("[%6.2fs] music: %s\n", director->getTotalTime(), music.empty() ? "(silence)" : music.c_str());
        }
    }
    std::printf("ran %lu frames (%.2f s of game time)\n", director->getTotalFrames(), director->getTotalTime());
    return 0;
}

int demo(DemoGame::Options options) {
    auto print = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    options.trace = print;
    if (options.serverPort != 0 && options.speed != 1) {
        std::printf("note: --speed runs the client's clock only; %s:%u keeps its own pace\n", options.serverHost.c_str(),
                    options.serverPort);
    }
    DemoGame game(options);
    DemoGame::Outcome outcome = game.play();
    std::printf("%s after %.1f s of game time (%.1f s real, %lu frames)",
                outcome.ok ? "the game is over, back at the main menu" : "the demo failed", outcome.gameSeconds,
                outcome.realSeconds, outcome.frames);
    if (options.serverPort == 0) std::printf("; %zu requests reached the bundled server", outcome.requests.size());
    std::printf("\n");
    std::printf("peak memory of the host: %ld kB (VmHWM)\n", ProcessStatus::kilobytes("VmHWM"));
    if (!outcome.ok) std::fprintf(stderr, "demo failed: %s\n", outcome.failure.c_str());
    return outcome.ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    bool demoMode = false;
    bool serverTrace = false;
    DemoGame::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--seconds" && value) {
            seconds = std::atof(argv[++i]);
        } else if (arg == "--demo") {
            demoMode = true;
        } else if (arg == "--speed" && value) {
            options.speed = std::atof(argv[++i]);
            if (options.speed <= 0) {
                usage();
                return 2;
            }
        } else if (arg == "--identity" && value) {
            options.identity = std::atoi(argv[++i]);
            if (options.identity < 0 || options.identity > 5) {
                usage();
                return 2;
            }
        } else if (arg == "--script" && value) {
            options.scriptPath = argv[++i];
        } else if (arg == "--table-server" && value) {
            if (!parseHostPort(argv[++i], options.serverHost, options.serverPort)) {
                usage();
                return 2;
            }
        } else if (arg == "--server-trace") {
            serverTrace = true;
        } else {
            usage();
            return 2;
        }
    }
    if (serverTrace) {
        options.serverTrace = [](const std::string& line) {
            std::printf("    %s\n", line.c_str());
            std::fflush(stdout);
        };
    }

    engine::LogSink::setEcho(false);
    AppDelegate* app = libraryInit(nullptr);
    if (!app->launch()) {
        std::printf("launch failed\n");
        return 1;
    }
    auto* director = engine::Director::getInstance();
    std::printf("launched: frame interval %.4f s, design %gx%g, content scale %g\n", director->getAnimationInterval(),
                director->getWinSize().width, director->getWinSize().height, director->getContentScaleFactor());
    return demoMode ? demo(options) : launchOnly(seconds);
}
