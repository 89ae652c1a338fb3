#include "DemoGame.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "AutoPlayer.h"
#include "FramePace.h"
#include "engine/Engine.h"
#include "GameStates.h"
#include "GameTrace.h"
#include "LocalStateData.h"
#include "MainGameS.h"
#include "MainMenuScene.h"
#include "PlayerData.h"
#include "TableSceneFactory.h"
#include "UserData.h"

namespace {

using FramePace::Clock;
using FramePace::frameInterval;
using FramePace::secondsSince;

// Diamonds of the demo player: enough for extra speaking time.
constexpr int kDemoDiamonds = 1000;
// Real seconds the table connection may take to open and the game to begin.
constexpr double kMatchSeconds = 30;

}  // namespace

DemoGame::DemoGame(Options options) : _options(std::move(options)) {
    _table = DemoTable::of(_options.rules);
    if (_options.scriptPath.empty()) _options.scriptPath = defaultScript(_options.rules);
    if (_table && _options.identity < 0) _options.identity = _table->defaultIdentity;
    if (_options.speed <= 0) _options.speed = 1;
}

DemoGame::~DemoGame() {
    if (_server) _server->stop();
}

std::string DemoGame::defaultScript(int rules) {
    const DemoTable* table = DemoTable::of(rules);
    return table ? std::string(WW_SOURCE_DIR "/tools/scripts/") + table->script : std::string();
}

bool DemoGame::startServer(Outcome& outcome, std::string& address) {
    if (_options.serverPort != 0) {
        _table->pointAt(_options.serverHost, _options.serverPort);
        address = _options.serverHost + ":" + std::to_string(_options.serverPort);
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
    _table->pointAt(server.host, _server->port());
    address = server.host + ":" + std::to_string(_server->port());
    return true;
}

void DemoGame::enterTable() {
    auto* director = engine::Director::getInstance();
    engine::Scene* table = TableSceneFactory::create(_options.rules);
    if (!table) return;
    _tableScene = table;
    auto* standard = dynamic_cast<MainGameS*>(table);
    if (standard && _options.requests) standard->setRequests(*_options.requests);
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
    if (!_table) {
        outcome.failure = "rules type " + std::to_string(_options.rules) + " has no table";
        return outcome;
    }
    if (!_table->takes(_options.identity)) {
        outcome.failure = "identity " + std::to_string(_options.identity) + " is not dealt at " + _table->name +
                          " (" + _table->identityList() + ")";
        return outcome;
    }
    std::string address;
    if (!startServer(outcome, address)) return outcome;

    GameTrace trace(_options.trace, _table);
    AutoPlayer player([&trace](const std::string& line) { trace.say("> " + line); });

    // The player as a login would have left them; the lobby is not part of the demo.
    if (UserData::userID.empty()) UserData::userID = "demo-player";
    if (UserData::userName.empty()) UserData::userName = "Demo";
    UserData::money = std::max(UserData::money, kDemoDiamonds);
    LocalStateData::setupGameRulesOfNoArena(_options.rules);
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
    trace.say(std::string("matching at ") + _table->name + " at " + address);
    _table->match(true);

    // Frames of the application's interval (1/30 s) of game time, `speed`
    // times as often as real time.
    const float frame = frameInterval();
    const auto interval = FramePace::realInterval(frame, _options.speed);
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
        if (entered && !outcome.reachedTable && running && running == _tableScene) outcome.reachedTable = true;
        if (outcome.reachedTable && dynamic_cast<MainMenuScene*>(running)) {
            outcome.backAtMenu = true;
            break;
        }
        if (!entered && _table->state() == Connection::State::Closed) {
            // What arrived before the end is applied in the frame after it.
            runFrame(frame);
            bool readyCheck = false;
            for (bool ready : PlayerData::playerReady) readyCheck = readyCheck || ready;
            outcome.failure = endBeforeGame(_table->ending(), address, PlayerData::isMatching, readyCheck);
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
            if (_table->isConnected() && _table->answered()) {
                lostSince = -1;
            } else if (lostSince < 0) {
                lostSince = real;
                rejoinsBefore = _table->rejoinAttempts();
            } else if (real - lostSince > kGoneSeconds) {
                outcome.failure = unanswered() ? neverAnswered(address)
                                               : gone(address, _table->rejoinAttempts() - rejoinsBefore);
                break;
            }
        }
        if (real > _options.realSecondsLimit) {
            outcome.failure = "the game did not end within " + std::to_string(int(_options.realSecondsLimit)) + " s";
            break;
        }

        FramePace::waitForNextFrame(next, interval);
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

bool DemoGame::unanswered() const { return _table->isConnected() && !_table->answered(); }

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
    _table->closeConnect();
    // Let the scene change and the table's release run.
    const float frame = frameInterval();
    for (int i = 0; i < 3; ++i) runFrame(frame);
    if (_server) {
        // The script ends a few game seconds after the report: the frames
        // go on (at the menu) until it has, within real seconds enough for
        // those at the slowest pace.
        const auto interval = FramePace::realInterval(frame, _options.speed);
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
