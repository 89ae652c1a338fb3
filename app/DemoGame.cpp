#include "DemoGame.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "AutoPlayer.h"
#include "engine/Engine.h"
#include "GameStates.h"
#include "GameTrace.h"
#include "LocalStateData.h"
#include "MainGameS.h"
#include "MainMenuScene.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "UserData.h"

namespace {

using Clock = std::chrono::steady_clock;

// The frame interval when the application has not set one (it sets 1/30 s).
constexpr float kDefaultFrame = 1.f / 30;

float frameInterval() {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    return interval > 0 ? static_cast<float>(interval) : kDefaultFrame;
}
// Diamonds of the demo player: enough for extra speaking time.
constexpr int kDemoDiamonds = 1000;
// Real seconds the table connection may take to open and the game to begin.
constexpr double kMatchSeconds = 30;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

DemoGame::DemoGame(Options options) : _options(std::move(options)) {
    if (_options.scriptPath.empty()) _options.scriptPath = defaultScript();
    if (_options.speed <= 0) _options.speed = 1;
}

DemoGame::~DemoGame() {
    if (_server) _server->stop();
}

std::string DemoGame::defaultScript() { return WW_SOURCE_DIR "/tools/scripts/standard12.game"; }

bool DemoGame::startServer(Outcome& outcome) {
    if (_options.serverPort != 0) {
        NetContral::gameIp = _options.serverHost;
        NetContral::gamePort = _options.serverPort;
        return true;
    }
    tools::TableScript script;
    std::string error;
    if (!tools::TableScript::load(_options.scriptPath, script, error)) {
        outcome.failure = _options.scriptPath + ": " + error;
        return false;
    }
    tools::LocalTableServer::Options server;
    server.host = "127.0.0.1";
    server.port = 0;
    server.selfIdentity = _options.identity;
    // The server's waits and timeouts count the table's own frame time: a
    // slow frame holds the script back with it, so the table sees every
    // state for as long as the script says and the automatic player's
    // answers come within their timeouts, however loaded the machine.
    _gameSeconds = engine::Director::getInstance()->getTotalTime();
    server.clock = [this] { return _gameSeconds.load(); };
    server.trace = _options.serverTrace;
    _server = std::make_unique<tools::LocalTableServer>(std::move(script), server);
    if (!_server->start(error)) {
        outcome.failure = error;
        _server.reset();
        return false;
    }
    NetContral::gameIp = server.host;
    NetContral::gamePort = _server->port();
    return true;
}

void DemoGame::enterTable() {
    auto* director = engine::Director::getInstance();
    MainGameS* table = MainGameS::create();
    if (!table) return;
    if (_options.requests) table->setRequests(*_options.requests);
    if (director->getRunningScene()) {
        director->replaceScene(table);
    } else {
        director->runWithScene(table);
    }
}

DemoGame::Outcome DemoGame::play() {
    Outcome outcome;
    const auto start = Clock::now();
    const std::function<double()> realNow =
        _options.realClock ? _options.realClock : [start] { return secondsSince(start); };
    const double realStart = realNow();
    if (!startServer(outcome)) return outcome;
    const std::string address = NetContral::gameIp + ":" + std::to_string(NetContral::gamePort);

    GameTrace trace(_options.trace);
    AutoPlayer player([&trace](const std::string& line) { trace.say("> " + line); });

    // The player as a login would have left them; the lobby is not part of the demo.
    if (UserData::userID.empty()) UserData::userID = "demo-player";
    if (UserData::userName.empty()) UserData::userName = "Demo";
    UserData::money = std::max(UserData::money, kDemoDiamonds);
    LocalStateData::setupGameRulesOfNoArena(0);
    PlayerData::resetAll();

    auto* director = engine::Director::getInstance();
    trace.observe(director->getTotalTime());
    // The trace looks at the table once more in each frame between the
    // messages handed over to the main thread and the scene's own update: a
    // state the scene takes in and clears in the frame its message arrived
    // (a tally shown and reset on the result's entry) is seen there whatever
    // the frames' pace. Scheduled before the table exists, it runs first.
    engine::Scheduler* scheduler = director->getScheduler();
    scheduler->scheduleUpdate([&trace, director](float) { trace.observe(director->getTotalTime()); }, &trace, false);
    trace.say("matching on the standard 12-seat table at " + NetContral::gameIp + ":" +
              std::to_string(NetContral::gamePort));
    NetContral::isMatchingGames(true);

    // Frames of the application's interval (1/30 s) of game time, `speed`
    // times as often as real time.
    const float frame = frameInterval();
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame / _options.speed));
    auto next = Clock::now();
    bool entered = false;
    // In the game, since when the table has had no answered connection, and
    // how many rejoins it had started then (-1: it has one).
    double lostSince = -1;
    unsigned rejoinsBefore = 0;
    while (true) {
        const auto frameStart = Clock::now();
        runFrame(frame);
        const double spent = secondsSince(frameStart);
        outcome.frameSeconds += spent;
        outcome.slowestFrameSeconds = std::max(outcome.slowestFrameSeconds, spent);
        ++outcome.frames;
        const double now = director->getTotalTime();
        trace.observe(now);
        player.act(now);
        const double real = realNow() - realStart;

        engine::Scene* running = director->getRunningScene();
        if (!entered && PlayerData::isEnterGame) {
            entered = true;
            trace.say("the game begins in room " + std::to_string(PlayerData::roomID) + ": to the table");
            enterTable();
        }
        if (entered && dynamic_cast<MainGameS*>(running)) outcome.reachedTable = true;
        if (outcome.reachedTable && dynamic_cast<MainMenuScene*>(running)) {
            outcome.backAtMenu = true;
            break;
        }
        if (!entered && RQSocketUtilMain::state() == Connection::State::Closed) {
            // What arrived before the end is applied in the frame after it.
            runFrame(frame);
            bool readyCheck = false;
            for (bool ready : PlayerData::playerReady) readyCheck = readyCheck || ready;
            outcome.failure = endBeforeGame(RQSocketUtilMain::ending(), address, PlayerData::isMatching, readyCheck);
            break;
        }
        if (!entered && real > kMatchSeconds) {
            outcome.failure = unanswered() ? neverAnswered(address)
                                           : "the game did not begin within " + std::to_string(int(kMatchSeconds)) + " s";
            break;
        }
        // At the table the scene rejoins every 2 s of game time for as long
        // as the player stays; the host gives up on a server gone this long.
        if (entered && PlayerData::gameState != GameStates::stateGameOver) {
            if (RQSocketUtilMain::isConnected() && RQSocketUtilMain::answered()) {
                lostSince = -1;
            } else if (lostSince < 0) {
                lostSince = real;
                rejoinsBefore = RQSocketUtilMain::rejoinAttempts();
            } else if (real - lostSince > kGoneSeconds) {
                outcome.failure = unanswered() ? neverAnswered(address)
                                               : gone(address, RQSocketUtilMain::rejoinAttempts() - rejoinsBefore);
                break;
            }
        }
        if (real > _options.realSecondsLimit) {
            outcome.failure = "the game did not end within " + std::to_string(int(_options.realSecondsLimit)) + " s";
            break;
        }

        next += interval;
        const auto current = Clock::now();
        if (next > current) {
            std::this_thread::sleep_until(next);
        } else if (current - next > std::chrono::milliseconds(500)) {
            next = current;  // fell far behind: do not race to catch up
        }
    }
    scheduler->unscheduleUpdate(&trace);
    finish(outcome);
    outcome.gameSeconds = director->getTotalTime();
    outcome.realSeconds = secondsSince(start);
    outcome.ok = outcome.failure.empty() && outcome.backAtMenu;
    if (outcome.ok && _options.serverPort == 0 && !outcome.scriptCompleted) {
        outcome.ok = false;
        outcome.failure = "the table server did not play its script to the end";
    }
    return outcome;
}

bool DemoGame::unanswered() { return RQSocketUtilMain::isConnected() && !RQSocketUtilMain::answered(); }

std::string DemoGame::neverAnswered(const std::string& address) {
    return address + " accepted the connection but never answered the greeting";
}

std::string DemoGame::gone(const std::string& address, unsigned rejoinAttempts) {
    return "the table server at " + address + " is gone (" + std::to_string(rejoinAttempts) +
           " rejoin attempts failed)";
}

std::string DemoGame::endBeforeGame(const Connection::Ending& ending, const std::string& address, bool matching,
                                    bool readyCheck) {
    using Kind = Connection::Ending::Kind;
    switch (ending.kind) {
        case Kind::NoAnswer:
        case Kind::None: return "no table server answered at " + address;
        case Kind::EndedByMessage:
            if (ending.tag == "<#CLOSE_ROOM#>") return "the table server at " + address + " closed the room before the game began";
            break;
        default: break;
    }
    const char* when = readyCheck ? "during the ready check" : matching ? "while matching" : "before matching began";
    return "the table server at " + address + " answered, then the connection ended " + when + ": " + ending.text;
}

void DemoGame::runFrame(float frame) {
    auto* director = engine::Director::getInstance();
    director->mainLoop(frame);
    _gameSeconds = director->getTotalTime();
}

void DemoGame::finish(Outcome& outcome) {
    // A table left behind (a failed game) is closed as leaving would.
    RQSocketUtilMain::closeConnect();
    // Let the scene change and the table's release run.
    const float frame = frameInterval();
    for (int i = 0; i < 3; ++i) runFrame(frame);
    if (_server) {
        // The script ends a few game seconds after the report: the frames
        // go on (at the menu) until it has, within real seconds enough for
        // those at the slowest pace.
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame / _options.speed));
        const auto deadline = Clock::now() + std::chrono::duration<double>(10.0 / _options.speed + 20);
        while (!_server->finished() && Clock::now() < deadline) {
            runFrame(frame);
            _server->waitFinished(std::chrono::duration<double>(interval).count());
        }
        _server->stop();
        outcome.scriptCompleted = _server->completed();
        outcome.requests = _server->requests();
        if (outcome.failure.empty() && !_server->failure().empty()) outcome.failure = _server->failure();
        _server.reset();
    }
}
