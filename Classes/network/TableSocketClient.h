#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Connection.h"
#include "WireMessage.h"

// The connection life of one table socket client: at most one Connection at a
// time, opened by one of the three greeting starts, closed by the player
// leaving, by the server, or by a failed read or send.
//
// Start operations capture the greeting's values (user id, room id) on the
// calling thread, which must be the main thread: the state holders live
// there. A start while connecting or open opens nothing.
//
// PlayerData::isConnecting follows the connection on the main thread: raised
// when a connection opens, cleared when it ends or is closed.
class TableSocketClient {
public:
    TableSocketClient(std::string name, std::shared_ptr<const MessageDecoder> decoder);
    ~TableSocketClient();

    // Greeting "<#MATCH_BEGIN#>", the user id.
    bool startMatch(const std::string& host, uint16_t port);
    // Greeting "<#TEAM_MATCH_BEGIN#>", the user id, the team text.
    bool startTeamMatch(const std::string& host, uint16_t port, const std::string& team);
    // Greeting "<#RE_CONNECT_2#>", the room id, the user id.
    bool startRejoin(const std::string& host, uint16_t port);

    // Writes one whole message; false (nothing written) unless open.
    bool send(const WireMessage& message) const { return sendBytes(message.bytes()); }
    bool sendBytes(const std::string& bytes) const;

    // The local side leaves: logs "-----<name>::closeConnect()-----", closes,
    // waits for the receive thread and drops whatever it had queued for the
    // main thread but not yet run.
    void closeConnect();

    // Closes as closeConnect does, without a log line or a main-thread task
    // (process exit).
    void closeSilently();

    bool isConnected() const { return state() == Connection::State::Open; }
    Connection::State state() const;
    // Why the last connection that ended did: a rejoin's new connection
    // does not hide why the one before it dropped (Kind::None before any end).
    Connection::Ending ending() const;
    // The server answered the current connection's greeting: a whole message
    // arrived on it. An open connection alone is only a listener that
    // accepted.
    bool answered() const;
    // Connections started with the rejoin greeting since the client was made.
    unsigned rejoinAttempts() const { return _rejoinAttempts.load(); }
    const std::string& name() const { return _name; }
    // Logged when a string length from the server is out of range.
    void setBadLengthLog(std::string text) { _badLengthLog = std::move(text); }

private:
    bool start(const std::string& host, uint16_t port, const WireMessage& greeting, const std::string& userId);
    std::shared_ptr<Connection> current() const;

    std::string _name;
    std::shared_ptr<const MessageDecoder> _decoder;
    std::string _badLengthLog;
    mutable std::mutex _mutex;
    std::shared_ptr<Connection> _current;
    Connection::Ending _previousEnding;  // of the connection before _current
    std::atomic<unsigned> _rejoinAttempts{0};
};
