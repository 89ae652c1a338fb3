#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Connection.h"
#include "DemoTable.h"
#include "tools/LocalTableServer.h"

class TableRequests;

// One whole game at the table of a rule set (the standard table at 12 or 6
// seats, the Bear table at 12 or 6), played by the desktop host: it starts
// the bundled table server on 127.0.0.1 with that rule set's game (or uses
// another server that speaks the table protocol), points that rule set's
// facade at it and matches through it, enters the rule set's table scene on
// "<#GAME_BEGIN#>" as a found match does, runs it on the frame loop with the
// automatic player in the local seat and a trace of what that player sees,
// and ends when the player is back at the main menu.
//
// The application must have been launched (a scene runs, or none yet);
// everything runs on the calling thread, which is the engine's main thread.
class DemoGame {
public:
    struct Options {
        // The rules type of the table (0, 2, 10 or 12, as LocalStateData
        // codes them).
        int rules = 0;
        // The bundled server's game (empty: the rule set's own) and the
        // identity of the local seat (-1: the rule set's default).
        std::string scriptPath;
        int identity = -1;
        // Game time per real second: 1 is real time; 10 plays ten times
        // faster (the bundled server's waits shrink to match).
        double speed = 1;
        // Another table server instead of the bundled one (port 0: bundled).
        std::string serverHost;
        uint16_t serverPort = 0;
        // The whole game must be over within this much real time.
        double realSecondsLimit = 600;
        // Real time in seconds as the host counts it for its limits (the
        // game's, the match's, a table server gone); unset: the system's
        // steady clock. Tests drive it. The frame pacing always follows the
        // system clock.
        std::function<double()> realClock;
        std::function<void(const std::string&)> trace;        // the player's view
        std::function<void(const std::string&)> serverTrace;  // the bundled server's messages
        // The table's requests go here when set (a recorder before the socket).
        TableRequests* requests = nullptr;
    };

    struct Outcome {
        bool ok = false;
        std::string failure;
        bool reachedTable = false;
        bool backAtMenu = false;
        bool scriptCompleted = false;  // bundled server only
        std::vector<tools::TableRequest> requests;  // what the bundled server received, in order
        unsigned long frames = 0;
        // Real time spent in the engine's frames (not in the trace and the
        // automatic player, nor waiting for the next frame), and the slowest one.
        double frameSeconds = 0;
        double slowestFrameSeconds = 0;
        double gameSeconds = 0;
        double realSeconds = 0;
    };

    explicit DemoGame(Options options);
    ~DemoGame();
    DemoGame(const DemoGame&) = delete;
    DemoGame& operator=(const DemoGame&) = delete;

    Outcome play();

    // The bundled game of a rules type (empty for a rules type without a table).
    static std::string defaultScript(int rules = 0);
    // Why the table connection ended before the game began, for a person:
    // nobody answered at the address, the server closed the room, or it
    // answered and then closed the connection (while matching, or during the
    // ready check), with the library's reason.
    static std::string endBeforeGame(const Connection::Ending& ending, const std::string& address, bool matching,
                                     bool readyCheck);
    // Real seconds the table may go without an answered connection in the
    // game before the host gives up on its server.
    static constexpr double kGoneSeconds = 30;
    // The host's last words on a server that went: "the table server at
    // HOST:PORT is gone (N rejoin attempts failed)"; on a listener that took
    // the connection and said nothing: "HOST:PORT accepted the connection but
    // never answered the greeting".
    static std::string gone(const std::string& address, unsigned rejoinAttempts);
    static std::string neverAnswered(const std::string& address);

private:
    // The table connection is open, but nothing came back on it.
    bool unanswered() const;
    // Starts the bundled server (or takes the given one), points the table's
    // facade at it and names its address.
    bool startServer(Outcome& outcome, std::string& address);
    void enterTable();
    void finish(Outcome& outcome);

    // Runs one frame of `frame` seconds and tells the bundled server the
    // game time it reached.
    void runFrame(float frame);

    Options _options;
    const DemoTable* _table = nullptr;
    // The table scene entered (compared, never used: it may be gone).
    const void* _tableScene = nullptr;
    std::unique_ptr<tools::LocalTableServer> _server;
    // The game time of the frames run so far: the bundled server's clock.
    std::atomic<double> _gameSeconds{0};
};
