// Desktop host: plays the phone's part. It creates the application object,
// launches it and drives the engine's frame loop, then tells what a player
// would have seen and heard. With --demo it plays a whole session from the
// login scene to a table of a rule set and back (or, with --table-only, that
// table alone) against the bundled servers (or others).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AppDelegate.h"
#include "AppEntry.h"
#include "DemoGame.h"
#include "DemoTable.h"
#include "LobbyGame.h"
#include "engine/Engine.h"
#include "ProcessStatus.h"

namespace {

// Goes to stderr and only prints; the caller chooses the exit status. parseOptions takes its
// options one by one in code, so an option added or changed there has to be changed in this text
// by hand as well.
void usage() {
    std::fprintf(stderr,
                 "usage: werewolf_host [--seconds N]\n"
                 "       werewolf_host --demo [--rules N] [--speed X] [--identity N] [--script FILE]\n"
                 "                     [--snatch | --team | --arena N] [--lobby-script FILE] [--table-only]\n"
                 "                     [--table-server HOST:PORT] [--lobby-server HOST:PORT] [--server-trace]\n"
                 "  --demo          from the login through the lobby to a whole game and back, with\n"
                 "                  an automatic player, then log out\n"
                 "  --rules N       the table: 0 standard 12 seats (the default), 2 standard 6 seats,\n"
                 "                  10 Bear 12 seats, 12 Bear 6 seats\n"
                 "  --snatch        claim an identity card before the game (a short game)\n"
                 "  --team          open a team room and start its search (a short game)\n"
                 "  --arena N       the arena's ticket N instead of a rule set: 101..103 the Bear 6-seat\n"
                 "                  tiers, 104..106 the standard 6-seat tiers; leaves through the table's\n"
                 "                  settings after the identity card\n"
                 "  --lobby-script  the bundled lobby server's script (default tools/scripts/solo.lobby)\n"
                 "  --table-only    the table alone: no login and no lobby, the table entered as a\n"
                 "                  found match does\n"
                 "  --lobby-server  log in at another lobby server (its chat at the same host)\n"
                 "  --speed X       X times faster than real time (the bundled server keeps pace)\n"
                 "  --identity N    the local seat's identity (bundled server only):\n"
                 "                  standard tables 0 wolf, 1 villager (12 seats), 2 hunter,\n"
                 "                  3 prophet (the default), 4 witch, 5 guard;\n"
                 "                  Bear tables 0 wolf, 1 villager (12 seats), 2 hunter, 4 witch,\n"
                 "                  10 bear, 11 knight (the default), 12 white wolf king\n"
                 "  --script FILE   the bundled server's game (default: the rule set's game in\n"
                 "                  tools/scripts: standard12, standard6, bear12 or bear6.game)\n"
                 "  --table-server  play against another table server instead of the bundled one\n"
                 "  --server-trace  also print what the bundled server sends and receives\n");
}

std::string sceneName(engine::Scene* scene) {
    if (!scene) return "(none)";
    return scene->getName().empty() ? "(unnamed scene)" : scene->getName();
}

// Splits "table:7000" into host "table" and port 7000. The outputs are written only once the whole
// text has passed, so on false the caller's host and port keep their earlier values.
bool parseHostPort(const std::string& text, std::string& host, uint16_t& port) {
    // The last colon is the divider, so a host that contains colons itself stays whole. A text
    // with no colon, or with nothing before it, is refused.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    char* end = nullptr;
    const long value = std::strtol(text.c_str() + colon + 1, &end, 10);
    // The digits must run to the end of the text: "table:70x" stops at the x. "table:" converts to
    // 0 and fails the lower bound. The upper bound has to come before the cast below, where 70000
    // would wrap to 4464.
    if (*end != '\0' || value <= 0 || value > 65535) return false;
    host = text.substr(0, colon);
    port = static_cast<uint16_t>(value);
    return true;
}

// Runs the application without a player for a given span of game time and prints each change of
// scene or music found after a frame. Nothing here judges the run, so the status is 0 even if the
// director ends early.
int launchOnly(double seconds) {
    auto* director = engine::Director::getInstance();
    const float frame = static_cast<float>(director->getAnimationInterval());
    engine::Scene* shown = nullptr;
    std::string music;
    // Rounds to the nearest frame count. With a frame of 1/30 s, 3 seconds divide to just under 90
    // because the float is slightly above 1/30; without the 0.5 the cast would cut that to 89.
    int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames && !director->isEnded(); ++i) {
        // Each turn passes the same fixed step instead of measured time, so the span covered
        // depends on the number of frames and not on how fast the machine runs them.
        director->mainLoop(frame);
        // Scenes are compared by pointer, after the frame. Two changes within one frame therefore
        // show up as one line, for the scene that is running at its end.
        if (director->getRunningScene() != shown) {
            shown = director->getRunningScene();
            std::printf("[%6.2fs] scene: %s\n", director->getTotalTime(), sceneName(shown).c_str());
        }
        // The remembered name starts empty, so silence at the start prints nothing; "(silence)"
        // appears only when music that had been playing stops.
        const std::string& now = engine::AudioEngine::getInstance()->getCurrentMusic();
        if (now != music) {
            music = now;
            std::printf("[%6.2fs] music: %s\n", director->getTotalTime(), music.empty() ? "(silence)" : music.c_str());
        }
    }
    std::printf("ran %lu frames (%.2f s of game time)\n", director->getTotalFrames(), director->getTotalTime());
    return 0;
}

// Plays one table without login or lobby. The options come by value, so the trace set here stays
// out of the caller's copy; it has to be set before the game is constructed from them.
int demo(DemoGame::Options options) {
    auto print = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Flushed line by line, so that progress shows at once even when stdout is a pipe or a
        // file, which is otherwise buffered in blocks.
        std::fflush(stdout);
    };
    options.trace = print;
    // Port 0 stands for the bundled server, which keeps pace with the speed. Any other port means
    // a server that the speed setting does not reach, hence the note.
    if (options.serverPort != 0 && options.speed != 1) {
        std::printf("note: --speed runs the client's clock only; %s:%u keeps its own pace\n", options.serverHost.c_str(),
                    options.serverPort);
    }
    DemoGame game(options);
    DemoGame::Outcome outcome = game.play();
    std::printf("%s after %.1f s of game time (%.1f s real, %lu frames)",
                outcome.ok ? "the game is over, back at the main menu" : "the demo failed", outcome.gameSeconds,
                outcome.realSeconds, outcome.frames);
    // The count is printed for the bundled server only. The line is left open above and ended
    // below, so this part can be dropped without breaking it.
    if (options.serverPort == 0) std::printf("; %zu requests reached the bundled server", outcome.requests.size());
    std::printf("\n");
    std::printf("peak memory of the host: %ld kB (VmHWM)\n", ProcessStatus::kilobytes("VmHWM"));
    if (!outcome.ok) std::fprintf(stderr, "demo failed: %s\n", outcome.failure.c_str());
    return outcome.ok ? 0 : 1;
}

}  // namespace

// The whole session: login, lobby, a table, back, log-out.
int session(const DemoGame::Options& demo, LobbyGame::Options options) {
    // The table's settings are parsed into the demo options alone and carried over here. A table
    // option added to parseOptions takes effect in a whole session only if it is copied here too.
    options.identity = demo.identity;
    options.speed = demo.speed;
    // Copied only when a script was named; otherwise the lobby options keep the value they came
    // with instead of being overwritten with an empty path.
    if (!demo.scriptPath.empty()) options.tableScript = demo.scriptPath;
    options.tableHost = demo.serverHost;
    options.tablePort = demo.serverPort;
    options.serverTrace = demo.serverTrace;
    options.trace = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    LobbyGame game(options);
    LobbyGame::Outcome outcome = game.play();
    std::printf("%s after %.1f s of game time (%.1f s real, %lu frames); the lobby server had %zu requests, the "
                "table server %zu\n",
                outcome.ok ? "logged out, back at the login scene" : "the session failed", outcome.gameSeconds,
                outcome.realSeconds, outcome.frames, outcome.lobbyRequests.size(), outcome.tableRequests.size());
    std::printf("peak memory of the host: %ld kB (VmHWM)\n", ProcessStatus::kilobytes("VmHWM"));
    if (!outcome.ok) std::fprintf(stderr, "session failed: %s\n", outcome.failure.c_str());
    return outcome.ok ? 0 : 1;
}

// What the command line asks for.
struct HostOptions {
    double seconds = 3.0;
    bool demo = false;
    bool tableOnly = false;
    bool serverTrace = false;
    DemoGame::Options game;
    LobbyGame::Options lobby;
};

// False (after the usage text) for arguments the host does not take.
bool parseOptions(int argc, char** argv, HostOptions& host) {
    DemoGame::Options& options = host.game;
    LobbyGame::Options& lobby = host.lobby;
    // The default for a plain session; --team, --snatch and --arena each turn it off again,
    // wherever they stand on the command line.
    lobby.plan.socialAtMenu = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Null at the last argument. An option that needs a value then fails its own test and
        // falls through to the final else, so "--rules" at the end gives the usage text instead of
        // a read past the arguments.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--seconds" && value) {
            host.seconds = std::atof(argv[++i]);
        } else if (arg == "--demo") {
            host.demo = true;
        } else if (arg == "--rules" && value) {
            char* end = nullptr;
            options.rules = static_cast<int>(std::strtol(argv[++i], &end, 10));
            // Both trailing characters and numbers without a table are refused: "2x" stops at the
            // x, and 3 has no table.
            if (*end != '\0' || !DemoTable::of(options.rules)) {
                std::fprintf(stderr, "--rules takes 0, 2, 10 or 12\n");
                usage();
                return false;
            }
            // The rule set is kept twice: the demo options use it for the table alone, the lobby's
            // plan for a whole session. Both must agree.
            lobby.plan.rules = options.rules;
        } else if (arg == "--speed" && value) {
            options.speed = std::atof(argv[++i]);
            // atof gives 0 for text that is not a number, so this one test refuses such text along
            // with zero and negative speeds.
            if (options.speed <= 0) {
                usage();
                return false;
            }
        } else if (arg == "--identity" && value) {
            options.identity = std::atoi(argv[++i]);
            // A negative identity means "not given" further down, so it cannot be accepted from
            // the command line.
            if (options.identity < 0) {
                usage();
                return false;
            }
        } else if (arg == "--script" && value) {
            options.scriptPath = argv[++i];
        } else if (arg == "--table-server" && value) {
            if (!parseHostPort(argv[++i], options.serverHost, options.serverPort)) {
                usage();
                return false;
            }
        } else if (arg == "--team") {
            lobby.plan.team = LobbyAutoPlayer::Plan::Team::Owner;
            lobby.plan.socialAtMenu = false;
        } else if (arg == "--snatch") {
            lobby.plan.snatch = true;
            lobby.plan.socialAtMenu = false;
        } else if (arg == "--arena" && value) {
            lobby.plan.arena = std::atoi(argv[++i]);
            // Text that is not a number becomes 0 and falls outside the range as well.
            if (lobby.plan.arena < 101 || lobby.plan.arena > 106) {
                std::fprintf(stderr, "--arena takes 101 to 106\n");
                usage();
                return false;
            }
            lobby.plan.leaveAfterIdentity = true;
            lobby.plan.socialAtMenu = false;
        } else if (arg == "--lobby-script" && value) {
            lobby.lobbyScript = argv[++i];
        } else if (arg == "--lobby-server" && value) {
            if (!parseHostPort(argv[++i], lobby.lobbyHost, lobby.lobbyPort)) {
                usage();
                return false;
            }
        } else if (arg == "--table-only") {
            host.tableOnly = true;
        } else if (arg == "--server-trace") {
            host.serverTrace = true;
        } else {
            usage();
            return false;
        }
    }
    // The identity is checked against the table played, whatever the order
    // of the options: an arena tier's 6-seat table, or the rule set's.
    const DemoTable* table = DemoTable::played(options.rules, host.tableOnly ? -1 : lobby.plan.arena);
    // Waits until all options are read: in "--identity 11 --rules 10" the table is not yet known
    // when the identity is. With --table-only the arena ticket is passed as -1, since no lobby is
    // there to use it.
    if (options.identity >= 0 && !table->takes(options.identity)) {
        std::fprintf(stderr, "--identity %d is not dealt at %s: %s\n", options.identity, table->name,
                     table->identityList().c_str());
        return false;
    }
    // Filled in after the check, from the same table, so both ways of playing start with a
    // definite identity.
    if (options.identity < 0) options.identity = table->defaultIdentity;
    if (host.serverTrace) {
        // Indented by four spaces, which sets the server's lines apart from the host's own trace
        // in the same output. A whole session receives this function through session().
        options.serverTrace = [](const std::string& line) {
            std::printf("    %s\n", line.c_str());
            std::fflush(stdout);
        };
    }
    return true;
}

int main(int argc, char** argv) {
    HostOptions host;
    // Arguments are settled before the application is created, so a mistyped option starts
    // nothing. Status 2 marks bad arguments, 1 a failed launch or game.
    if (!parseOptions(argc, argv, host)) return 2;

    // Set before the application object exists, so that it already holds during the launch.
    engine::LogSink::setEcho(false);
    AppDelegate* app = libraryInit(nullptr);
    if (!app->launch()) {
        std::printf("launch failed\n");
        return 1;
    }
    auto* director = engine::Director::getInstance();
    std::printf("launched: frame interval %.4f s, design %gx%g, content scale %g\n", director->getAnimationInterval(),
                director->getWinSize().width, director->getWinSize().height, director->getContentScaleFactor());
    // Without --demo the game options are still parsed and checked, but only the seconds are used.
    if (!host.demo) return launchOnly(host.seconds);
    return host.tableOnly ? demo(host.game) : session(host.game, host.lobby);
}
