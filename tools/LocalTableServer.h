#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ScriptRequests.h"
#include "ServerWire.h"
#include "TableScript.h"

namespace tools {

// A table server for one client that plays a game from a TableScript: it
// greets, sends the script's messages, waits for the client's requests where
// the script says so (going on with a default when none comes), and answers a
// rejoin after a drop with a snapshot of the game so far. When the script
// ends it closes the connection.
class LocalTableServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        uint16_t port = 0;  // 0: any free port
        int selfIdentity = 3;  // the client plays the first seat of this identity
        double timeScale = 1.0;  // 0.1 runs the script's waits ten times faster
        // The script's clock in seconds, when the client's own time is to
        // pace it (a host passing its frame time): waits and timeouts count
        // on it, and timeScale is not used. Unset: real time.
        std::function<double()> clock;
        std::function<void(const std::string&)> trace;  // every message in and out
    };

    LocalTableServer(TableScript script, Options options);
    ~LocalTableServer();
    LocalTableServer(const LocalTableServer&) = delete;
    LocalTableServer& operator=(const LocalTableServer&) = delete;

    // Listens and starts playing on its own thread once a client connects.
    bool start(std::string& error);
    void stop();
    uint16_t port() const { return _port; }
    int selfSeat() const { return _selfSeat; }
    int selfIdentity() const { return _selfIdentity; }

    bool finished() const;
    bool waitFinished(double seconds) const;
    // Waits up to `seconds` of real time for `done` (which may read the
    // getters) to hold, looking again at every request and at the end.
    bool waitFor(double seconds, const std::function<bool()>& done) const;
    // Whether the script ran to its end (false when it was stopped or failed).
    bool completed() const;
    std::vector<TableRequest> requests() const;
    std::string failure() const;

private:
    void run();
    bool acceptClient(double seconds);
    bool pump(int timeoutMs);
    bool parseRequests();
    void sendMessage(const std::string& tag, const WireFields& fields);
    void track(const std::string& tag, const WireFields& fields);
    void sendSnapshot();
    bool holds(const ScriptStep& step) const;
    bool resolve(const std::string& token, WireField& field, std::string& error) const;
    int livingWolf() const;
    void castClientVote(const std::string& tag, WireFields& fields, int target) const;
    bool runStep(const ScriptStep& step);
    bool takeRequest(const std::string& tag, TableRequest& request);
    void note(const std::string& line) const;
    void fail(const std::string& why);
    // "line N: " of the step being played, empty before the first.
    std::string atStep() const { return _step ? _step->where() : std::string(); }
    double scaled(double seconds) const { return seconds * _options.timeScale; }
    // Script time: the given clock, or real seconds shrunk by timeScale.
    double scriptNow() const;
    // Reads the client until script time `deadline` or until `until` holds.
    void pumpUntil(double deadline, const std::function<bool()>& until);

    TableScript _script;
    Options _options;
    int _selfSeat = 0;
    int _selfIdentity = 0;

    int _listen = -1;
    int _client = -1;
    int _wake[2] = {-1, -1};
    uint16_t _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};

    // Script thread only.
    std::string _inbox;
    std::deque<TableRequest> _pending;
    int _connectionIndex = -1;
    std::map<std::string, int> _names;
    std::set<std::string> _answeredNames;  // bound by an expect whose request came
    bool _answered = false;  // the last expect step got its request
    const ScriptStep* _step = nullptr;  // the step being played
    bool _failed = false;  // fail() was called: the steps stop
    int _state = -1;
    bool _dead[12] = {};  // the first seats() are the table's
    bool _knightMayDuel = true;
    int _deathSkill = 0;  // the last "<#KILL_NIGHT#>": 1 the hunter's shot, 2 the badge
    int _sheriff = -1;
    int _speaker = -1;
    int _victim = -1;
    WireFields _players;  // the fields of the last "<#U_HEAD_LV_NAME#>"
    struct Gift {
        int type, x, y;
    };
    std::vector<Gift> _gifts[12];  // thrown at each seat and not wiped off

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::vector<TableRequest> _requests;
    bool _finished = false;
    bool _completed = false;
    std::string _failure;
};

}  // namespace tools
