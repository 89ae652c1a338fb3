#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ScriptRequests.h"
#include "ServerWire.h"
#include "TableScript.h"

namespace tools {

// A login and lobby server for one client that plays a lobby script (a
// TableScript parsed as a lobby script): it answers the requests its rules
// name whenever they come, plays the script's steps in order (what it sends
// and the requests it waits for), and takes the chat connection on a port of
// its own, where it echoes every line the client writes, as the chat server
// does, and sends the script's lines from peers.
//
// The script's end does not end the server: it goes on answering and
// counting connections until stop(), so that a client that comes back after
// its log-out is seen.
class LocalLobbyServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        uint16_t port = 0;      // the lobby; 0: any free port
        uint16_t chatPort = 0;  // the chat; 0: any free port
        double timeScale = 1.0;
        // The script's clock in seconds (see LocalTableServer::Options::clock).
        std::function<double()> clock;
        std::function<void(const std::string&)> trace;
    };

    LocalLobbyServer(TableScript script, Options options);
    ~LocalLobbyServer();
    LocalLobbyServer(const LocalLobbyServer&) = delete;
    LocalLobbyServer& operator=(const LocalLobbyServer&) = delete;

    bool start(std::string& error);
    void stop();
    uint16_t port() const { return _port; }
    uint16_t chatPort() const { return _chatPort; }

    // The script is over (played to its end, or failed: a step, a rule's
    // answer or a request it cannot read stops it at once, with failure()).
    bool finished() const;
    bool waitFinished(double seconds) const;
    bool completed() const;
    std::string failure() const;
    // The lobby requests in order (their connection numbered from 0) and
    // the chat lines the client wrote.
    std::vector<TableRequest> requests() const;
    std::vector<std::string> chatLines() const;
    // Lobby connections taken so far, and whether the client closed the last one.
    int connections() const;
    bool clientClosed() const;
    // Waits until `done` holds (it may call the getters above).
    bool waitFor(double seconds, const std::function<bool()>& done) const;

    // The JSON text of a chat record, as the chat server carries it.
    static std::string chatRecord(const std::string& name, const std::string& message);

private:
    void run();
    void pump(int timeoutMs);
    void acceptOn(int listen, int& client, std::string& inbox, bool lobby);
    void readLobby();
    void readChat();
    void closeLobby(const std::string& why);
    void answer(const TableRequest& request);
    bool runStep(const ScriptStep& step);
    bool holds(const ScriptStep& step) const;
    bool resolve(const ScriptStep& step, WireFields& fields);
    void sendLobby(const std::string& tag, const WireFields& fields);
    void sendChat(const std::string& json);
    WireFields account() const;
    void note(const std::string& line) const;
    bool fail(const std::string& why);
    double scriptNow() const;
    void pumpUntil(double deadline, const std::function<bool()>& until);

    TableScript _script;
    Options _options;
    int _listen = -1;
    int _chatListen = -1;
    int _wake[2] = {-1, -1};
    uint16_t _port = 0;
    uint16_t _chatPort = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};

    // Server thread only.
    int _client = -1;
    int _chat = -1;
    std::string _inbox;
    std::string _chatInbox;
    std::deque<TableRequest> _pending;
    std::deque<std::string> _pendingChat;
    std::map<std::string, WireFields> _names;
    bool _answered = false;
    bool _failed = false;  // fail() was called: the steps stop

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::vector<TableRequest> _requests;
    std::vector<std::string> _chatLines;
    int _connections = 0;
    bool _clientClosed = false;
    bool _finished = false;
    bool _completed = false;
    std::string _failure;
};

}  // namespace tools
