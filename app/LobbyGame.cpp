/*
 * Runs one desktop session from login to log-out. play() first has the servers started or located,
 * because that step writes the static addresses the clients connect to; then each pass runs one
 * engine frame, answers channel logins, feeds the traces and lets the automatic player act. Game
 * time is copied into _gameSeconds after each frame, and the bundled servers take their clock from
 * that copy. The loop ends on a log-out or a failure, and finish() then closes the connections and
 * collects what the servers recorded. An earlier failure text is kept over a later one.
 */
#include "LobbyGame.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "DemoTable.h"
#include "GameTrace.h"
#include "LobbyTrace.h"
#include "LocalStateData.h"
#include "LoginScene.h"
#include "MainMenuScene.h"
#include "NetContral.h"
#include "NetContralOfChat.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "RQSocketUtilOfChat.h"
#include "UserData.h"
#include "aggregator/SFGameNativeInterface.h"
#include "FramePace.h"
#include "engine/Engine.h"

namespace {

using FramePace::Clock;
using FramePace::frameInterval;
using FramePace::secondsSince;

std::string scriptPath(const std::string& name) { return WW_SOURCE_DIR "/tools/scripts/" + name; }

}  // namespace

// Fills both script paths from the plan even when other servers are used; startServers() then
// doesn't load them. A speed of zero or below becomes 1.
LobbyGame::LobbyGame(Options options) : _options(std::move(options)) {
    if (_options.tableScript.empty()) _options.tableScript = tableScriptOf(_options.plan);
    if (_options.lobbyScript.empty()) _options.lobbyScript = lobbyScriptOf(_options.plan);
    if (_options.speed <= 0) _options.speed = 1;
}

// finish() has normally reset both pointers already. They are still set when startServers() fails
// halfway, for example with the table server running and the lobby script unreadable. The servers'
// clock reads _gameSeconds, which is declared after them and so destroyed first, hence the stop
// here.
LobbyGame::~LobbyGame() {
    if (_table) _table->stop();
    if (_lobby) _lobby->stop();
}

std::string LobbyGame::tableScriptOf(const LobbyAutoPlayer::Plan& plan) {
    // An arena's game ends once the identities are dealt.
    if (const DemoTable* arena = DemoTable::ofArena(plan.arena)) return scriptPath(arena->identityScript);
    // Team and snatch come before the rule set: a plan with rules 2 and Team::Owner still gets
    // team12.game, and leaveAfterIdentity has no effect on either choice.
    if (plan.team != LobbyAutoPlayer::Plan::Team::None) return scriptPath("team12.game");
    if (plan.snatch) return scriptPath("snatch12.game");
    const DemoTable* table = DemoTable::of(plan.rules);
    // A rule set without a demo table falls back to the standard 12 seats, so table is not tested
    // again below.
    if (!table) table = DemoTable::of(LocalStateData::RULES_STANDARD_12);
    if (plan.leaveAfterIdentity && table->identityScript) return scriptPath(table->identityScript);
    return scriptPath(table->script);
}

std::string LobbyGame::lobbyScriptOf(const LobbyAutoPlayer::Plan& plan) {
    using Team = LobbyAutoPlayer::Plan::Team;
    // The team role outranks socialAtMenu, which only chooses between the two solo scripts.
    if (plan.team == Team::Owner) return scriptPath("team-owner.lobby");
    if (plan.team == Team::Invited) return scriptPath("team-invited.lobby");
    return scriptPath(plan.socialAtMenu ? "solo.lobby" : "short.lobby");
}

// A retry interval of 2000 ms would give 3 s.
double LobbyGame::afterLogOutSeconds() { return 1.5 * RQSocketUtil::reconnectIntervalMs / 1000.0; }

void LobbyGame::pointTablesAt(const std::string& host, uint16_t port) {
    // Kept before the arena's early return, since play() names this host in its first trace line
    // in both cases.
    _tablesAt = host;
    if (const DemoTable* arena = DemoTable::ofArena(_options.plan.arena)) {
        arena->pointArenaAt(host, _options.plan.arena, port);
        return;
    }
    // Without an arena each facade is pointed at the same server, whichever one the player ends up
    // using.
    for (const DemoTable& table : DemoTable::all()) table.pointAt(host, port);
}

bool LobbyGame::startServers(Outcome& outcome) {
    // Set before a server starts, so that the clock's first reading is the director's time and not
    // the initial 0. The value is atomic because the servers may read it from threads of their
    // own.
    _gameSeconds = engine::Director::getInstance()->getTotalTime();
    // The servers' waits count the client's own frame time (see DemoGame).
    auto clock = [this] { return _gameSeconds.load(); };
    std::string error;
    if (_options.tablePort != 0) {
        pointTablesAt(_options.tableHost, _options.tablePort);
    } else {
        tools::TableScript script;
        if (!tools::TableScript::load(_options.tableScript, script, error)) {
            outcome.failure = _options.tableScript + ": " + error;
            return false;
        }
        tools::LocalTableServer::Options table;
        table.selfIdentity = _options.identity;
        table.clock = clock;
        table.trace = _options.serverTrace;
        _table = std::make_unique<tools::LocalTableServer>(std::move(script), table);
        if (!_table->start(error)) {
            outcome.failure = error;
            return false;
        }
        // The port is asked for only after start() has succeeded.
        pointTablesAt(table.host, _table->port());
    }
    if (_options.lobbyPort != 0) {
        // One host serves both the lobby and the chat here; chatPort keeps the value it had.
        NetContral::loginIp = NetContralOfChat::chatIp = _options.lobbyHost;
        NetContral::loginPort = _options.lobbyPort;
        return true;
    }
    tools::TableScript script;
    if (!tools::TableScript::load(_options.lobbyScript, script, error, tools::TableScript::Purpose::Lobby)) {
        outcome.failure = _options.lobbyScript + ": " + error;
        return false;
    }
    tools::LocalLobbyServer::Options lobby;
    lobby.clock = clock;
    if (_options.serverTrace) {
        // The lambda holds its own copy of the trace function. The prefix tells these lines from
        // the table server's, which go to the same place.
        lobby.trace = [trace = _options.serverTrace](const std::string& line) { trace("lobby " + line); };
    }
    _lobby = std::make_unique<tools::LocalLobbyServer>(std::move(script), lobby);
    if (!_lobby->start(error)) {
        outcome.failure = error;
        return false;
    }
    NetContral::loginIp = NetContralOfChat::chatIp = lobby.host;
    NetContral::loginPort = _lobby->port();
    NetContralOfChat::chatPort = _lobby->chatPort();
    return true;
}

// The phone's channel login: each login the game asks the aggregator SDK
// for succeeds with a channel user, told on a thread of the SDK's own.
void LobbyGame::answerChannelLogin() {
    // A snapshot by value: with 4 calls seen and 6 recorded, entries 4 and 5 are looked at and the
    // count becomes 6. A call recorded while a callback runs is not in the snapshot and is met in
    // the next frame.
    const std::vector<std::string> calls = SFGameNativeInterface::calls();
    for (size_t i = _sdkCallsSeen; i < calls.size(); ++i) {
        if (calls[i].compare(0, 6, "login(") != 0) continue;
        SFNativeOnlineLoginCallback* callback = SFGameNativeInterface::loginCallback();
        if (!callback) continue;
        std::thread sdk([callback] {
            SFNativeOnlineUser user;
            user.channelId = "desktop";
            user.channelUserId = "desktop-user";
            user.token = "desktop-token";
            user.productCode = "desktop-product";
            user.userName = "desktop";
            callback->onLoginSuccess(&user, "");
        });
        // Joined at once, so the callback has returned before the frame loop goes on and never
        // runs beside the engine's main thread.
        sdk.join();
        // Only the first answer is timed; play() measures the wait for the account from it.
        if (_loginAnsweredAt < 0) _loginAnsweredAt = engine::Director::getInstance()->getTotalTime();
    }
    _sdkCallsSeen = calls.size();
}

void LobbyGame::runFrame(float frame) {
    auto* director = engine::Director::getInstance();
    director->mainLoop(frame);
    // Published after the frame, so the servers' clock stands still between frames and their waits
    // advance only while frames are run.
    _gameSeconds = director->getTotalTime();
}

bool LobbyGame::anyTableOpen() {
    const auto& tables = DemoTable::all();
    // Any state but Closed counts as open, including a connection still being made.
    return std::any_of(tables.begin(), tables.end(),
                       [](const DemoTable& table) { return table.state() != Connection::State::Closed; });
}

LobbyGame::Outcome LobbyGame::play() {
    Outcome outcome;
    const auto start = Clock::now();
    // Calls recorded before this session are skipped and stay unanswered.
    _sdkCallsSeen = SFGameNativeInterface::calls().size();
    if (!startServers(outcome)) return outcome;
    // Built only now, because startServers() sets both parts.
    const std::string lobbyAddress = NetContral::loginIp + ":" + std::to_string(NetContral::loginPort);

    auto* director = engine::Director::getInstance();
    LobbyTrace lobbyTrace(_options.trace);
    // The table's connection: the rule set's, or the arena's 6-seat table's.
    GameTrace tableTrace(_options.trace, DemoTable::played(_options.plan.rules, _options.plan.arena));
    LobbyAutoPlayer player(_options.plan, [&lobbyTrace](const std::string& line) { lobbyTrace.say("> " + line); });
    // The table's trace looks once more between the handed-over messages and
    // the scene's update (see DemoGame).
    engine::Scheduler* scheduler = director->getScheduler();
    bool atTable = false;
    // The callback holds references to locals of play(), and the address of tableTrace is the key
    // by which it is removed again. During a frame it sees atTable as the pass before left it.
    scheduler->scheduleUpdate(
        [&](float) {
            if (atTable) tableTrace.observe(director->getTotalTime());
        },
        &tableTrace, false);
    lobbyTrace.say("the lobby at " + lobbyAddress + ", the tables at " + _tablesAt);

    const float frame = frameInterval();
    const auto interval = FramePace::realInterval(frame, _options.speed);
    auto next = Clock::now();
    double loggedOutAt = -1;
    while (true) {
        runFrame(frame);
        ++outcome.frames;
        const double now = director->getTotalTime();
        answerChannelLogin();
        lobbyTrace.observe(now);
        atTable = player.reachedTable() && !player.backAtMenu();
        if (atTable) tableTrace.observe(now);
        player.act(now);
        const double real = secondsSince(start);

        // Taken once, and only when the menu scene itself runs. It has to happen here in the loop:
        // finish() closes the table connections, so a later look could not tell whether the game
        // had left one open.
        if (player.backAtMenu() && !outcome.atMenu.reached &&
            dynamic_cast<MainMenuScene*>(director->getRunningScene())) {
            outcome.atMenu.reached = true;
            outcome.atMenu.scenes = director->getSceneCount();
            outcome.atMenu.tableConnectionOpen = anyTableOpen();
            outcome.atMenu.gameState = PlayerData::gameState;
            outcome.atMenu.roomId = PlayerData::roomID;
            outcome.atMenu.selfSeat = PlayerData::selfSeatId;
        }
        if (player.loggedOut()) {
            // A while more at the login scene: a lobby connection opened
            // again after the log-out would be seen by the server.
            if (loggedOutAt < 0) loggedOutAt = real;
            // The only way out of the loop that leaves the failure text empty.
            if (real - loggedOutAt > afterLogOutSeconds()) break;
        }
        // A failure may come after the script's end too (a rule's answer).
        if (_lobby) {
            const std::string failure = _lobby->failure();
            if (!failure.empty()) {
                outcome.failure = "the lobby script failed: " + failure;
                break;
            }
        }
        // The login scene lets a login wait this long for the account.
        if (!player.loggedIn() && _loginAnsweredAt >= 0 && now - _loginAnsweredAt > LoginScene::kPendingLoginSeconds) {
            // A closed connection is told apart from one that exists but never brought the
            // account.
            outcome.failure = RQSocketUtil::state() == Connection::State::Closed
                                  ? "no lobby server answered the login at " + lobbyAddress
                                  : "the lobby server at " + lobbyAddress + " did not send the account after the login";
            break;
        }
        // Counted in real seconds, so the limit does not depend on the chosen speed.
        if (real > _options.realSecondsLimit) {
            outcome.failure = "the session did not end within " + std::to_string(int(_options.realSecondsLimit)) +
                              " s: it stopped at " + LobbyTrace::sceneName() + ", waiting for " + player.waitingFor();
            break;
        }
        FramePace::waitForNextFrame(next, interval);
    }
    // Must come before finish(), which runs more frames, and before the return, after which the
    // captured locals are gone.
    scheduler->unscheduleUpdate(&tableTrace);
    outcome.reachedTable = player.reachedTable();
    outcome.loggedOut = player.loggedOut();
    finish(outcome);
    // Includes the frames finish() ran, whereas outcome.frames counts those of the loop alone.
    outcome.gameSeconds = director->getTotalTime();
    outcome.realSeconds = secondsSince(start);
    if (outcome.failure.empty() && !outcome.atMenu.reached) outcome.failure = "never back at the menu after a table";
    outcome.ok = outcome.failure.empty() && outcome.loggedOut;
    return outcome;
}

void LobbyGame::finish(Outcome& outcome) {
    // What a failed session left open is closed as a log-out would.
    for (const DemoTable& table : DemoTable::all()) table.closeConnect();
    // Cleared before the close, so that the lobby client's retry does not connect again during the
    // frames below.
    RQSocketUtil::isCanConnect = false;
    RQSocketUtil::closeConnect();
    NetContralOfChat::closeConnect();
    const float frame = frameInterval();
    // Lets the engine's loop work through the closes while the servers still run.
    for (int i = 0; i < 3; ++i) runFrame(frame);
    if (_table) {
        _table->stop();
        // Read after the stop, when the server has ended its work. A table failure noted here also
        // skips the lobby's wait below.
        outcome.tableRequests = _table->requests();
        if (outcome.failure.empty() && !_table->failure().empty()) outcome.failure = "table: " + _table->failure();
        _table.reset();
    }
    if (_lobby) {
        // The script's last step sees the log-out only once the server's
        // thread has read the close, which a loaded machine can hold back
        // past the host's own wait: the frames go on until the script has
        // ended, within real seconds enough for the slowest thread.
        if (outcome.failure.empty()) {
            const auto interval = FramePace::realInterval(frame, _options.speed);
            const auto deadline = Clock::now() + std::chrono::seconds(10);
            // Frames must go on here because the script's waits count game time, which only
            // runFrame() advances. waitFinished() paces them, lasting at most one frame interval.
            while (!_lobby->finished() && Clock::now() < deadline) {
                runFrame(frame);
                _lobby->waitFinished(std::chrono::duration<double>(interval).count());
            }
        }
        _lobby->stop();
        outcome.lobbyRequests = _lobby->requests();
        outcome.chatLines = _lobby->chatLines();
        outcome.lobbyConnections = _lobby->connections();
        outcome.lobbyClosedByClient = _lobby->clientClosed();
        if (outcome.failure.empty() && !_lobby->failure().empty()) {
            outcome.failure = "the lobby script failed: " + _lobby->failure();
        } else if (outcome.failure.empty() && !_lobby->completed()) {
            outcome.failure = "the lobby script did not reach its end";
        }
        _lobby.reset();
    }
}
