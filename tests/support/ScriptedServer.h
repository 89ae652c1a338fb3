#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/ServerWire.h"

namespace testsupport {

using tools::ServerWire;
using tools::WireField;
using tools::WireFields;

// The fields of several messages, in order, as one list.
inline WireFields concat(std::initializer_list<WireFields> parts) {
    WireFields all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A TCP server on 127.0.0.1 with an ephemeral port that plays a game server
// for the tests: it accepts any number of connections (numbered from 0 in
// the order they arrive), records every byte it receives, sends messages or
// raw bytes, cuts a connection after some bytes, and lets the test wait for
// all of that with deadlines instead of sleeping.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    uint16_t port() const { return _port; }

    size_t connectionCount() const;
    bool waitForConnections(size_t count, double seconds = 5.0) const;

    // Everything connection `c` has received so far.
    std::string received(size_t c) const;
    bool waitForBytes(size_t c, size_t count, double seconds = 5.0) const;
    // The next message on connection `c` (after those already expected) is
    // exactly `fields`; waits for its bytes.
    ::testing::AssertionResult expect(size_t c, const WireFields& fields, double seconds = 5.0);
    // Nothing has arrived on `c` beyond what was expected so far.
    ::testing::AssertionResult expectNothingMore(size_t c) const;
    // The bytes of `c` not yet taken by expect().
    std::string unread(size_t c) const;
    // Marks `count` more bytes of `c` as read (for tests that parse by hand).
    void skip(size_t c, size_t count);

    void send(size_t c, const WireFields& fields) { sendRaw(c, ServerWire::encode(fields)); }
    void sendRaw(size_t c, const std::string& bytes);
    // Sends the first `count` bytes of `bytes`, then closes the connection.
    void sendAndCut(size_t c, const std::string& bytes, size_t count);
    // Closes the server's end of `c`.
    void drop(size_t c);
    // Waits until the client has closed its end of `c`.
    bool waitForClientClose(size_t c, double seconds = 5.0) const;
    bool closedByClient(size_t c) const;

private:
    struct Peer {
        int fd = -1;
        std::string bytes;
        size_t cursor = 0;
        bool clientClosed = false;
        bool dropped = false;
    };
    void run();
    Peer& peer(size_t c);
    const Peer& peer(size_t c) const;
    bool waitFor(double seconds, const std::function<bool()>& done) const;

    int _listen = -1;
    int _wake[2] = {-1, -1};
    uint16_t _port = 0;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::vector<Peer> _peers;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace testsupport
