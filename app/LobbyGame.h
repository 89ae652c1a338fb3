#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LobbyAutoPlayer.h"
#include "tools/LocalLobbyServer.h"
#include "tools/LocalTableServer.h"

// A whole session as a player has it, played by the desktop host: from the
// login scene through the lobby to a table and back to the login scene. It
// starts the bundled lobby and chat server and the bundled table server on
// 127.0.0.1 (or uses other servers), points the lobby, chat and every table
// facade at them, plays the phone side of the channel login, and runs the
// frame loop with the automatic players and the traces. It ends when the
// player has logged out and is back at the login scene.
//
// The application must have been launched (the login scene runs); all of
// it runs on the calling thread, the engine's main thread.
class LobbyGame {
public:
    struct Options {
        LobbyAutoPlayer::Plan plan;
        // The bundled servers' scripts; empty: the plan's own.
        std::string tableScript;
        std::string lobbyScript;
        int identity = 3;
        double speed = 1;
        // Other servers instead of the bundled ones (port 0: bundled).
        std::string tableHost;
        uint16_t tablePort = 0;
        std::string lobbyHost;
        uint16_t lobbyPort = 0;
        double realSecondsLimit = 600;
        std::function<void(const std::string&)> trace;
        std::function<void(const std::string&)> serverTrace;
    };

    // How things stood in the first frame back at the menu after the table.
    struct AtMenu {
        bool reached = false;
        size_t scenes = 0;
        bool tableConnectionOpen = false;
        int gameState = 0;
        int roomId = 0;
        int selfSeat = 0;
    };

    struct Outcome {
        bool ok = false;
        std::string failure;
        bool reachedTable = false;
        bool loggedOut = false;
        AtMenu atMenu;
        std::vector<tools::TableRequest> lobbyRequests;
        std::vector<tools::TableRequest> tableRequests;
        std::vector<std::string> chatLines;  // what the client wrote on the chat connection
        int lobbyConnections = 0;
        bool lobbyClosedByClient = false;
        unsigned long frames = 0;
        double gameSeconds = 0;
        double realSeconds = 0;
    };

    explicit LobbyGame(Options options);
    ~LobbyGame();
    LobbyGame(const LobbyGame&) = delete;
    LobbyGame& operator=(const LobbyGame&) = delete;

    Outcome play();

    // The plan's bundled scripts, under tools/scripts.
    static std::string tableScriptOf(const LobbyAutoPlayer::Plan& plan);
    static std::string lobbyScriptOf(const LobbyAutoPlayer::Plan& plan);
    // Real seconds the session runs on after the log-out, so that a lobby
    // connection opened again (the lobby client retries every
    // RQSocketUtil::reconnectIntervalMs) would reach the server: one retry
    // interval and a half.
    static double afterLogOutSeconds();

private:
    bool startServers(Outcome& outcome);
    void pointTablesAt(const std::string& host, uint16_t port);
    void answerChannelLogin();
    void runFrame(float frame);
    void finish(Outcome& outcome);
    static bool anyTableOpen();

    Options _options;
    std::unique_ptr<tools::LocalTableServer> _table;
    std::unique_ptr<tools::LocalLobbyServer> _lobby;
    std::atomic<double> _gameSeconds{0};
    std::string _tablesAt;  // the tables' host
    size_t _sdkCallsSeen = 0;
    double _loginAnsweredAt = -1;  // game time of the first channel login answered
};
