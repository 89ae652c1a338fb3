// The transport that every socket client shares, driven against the scripted
// server with a small decoder of its own: one string per message.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <iterator>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Connection.h"
#include "engine/Engine.h"
#include "MainThreadQueue.h"
#include "WireMessage.h"
#include "support/BlackHole.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

using testsupport::BlackHole;
using testsupport::ServerWire;

namespace {

// Each message is one string; "bye" ends the connection after itself.
class LineDecoder : public MessageDecoder {
public:
    // The list is borrowed and must outlive the decoder and any apply function still waiting to
    // run.
    explicit LineDecoder(std::vector<std::string>* applied) : _applied(applied) {}
    // Runs on the connection's receive thread. It only fills in the result; the shared list is
    // touched later, by the apply function on the main thread, which is why it needs no lock.
    bool decode(WireReader& in, const SessionInfo& session, DecodedMessage& out) const override {
        out.tag = in.readString();
        // A string that could not be read whole ends up here, and returning false makes the
        // connection drop the message and close.
        if (!in.ok()) return false;
        if (out.tag == "ping") out.reply = WireMessage("pong").putString(session.userId).bytes();
        out.endsConnection = out.tag == "bye";
        // Copying the pointer keeps `this` out of the lambda, which runs later and so does not
        // depend on the decoder still existing.
        auto* applied = _applied;
        out.apply = [applied, line = out.tag] { applied->push_back(line); };
        return true;
    }

private:
    std::vector<std::string>* _applied;
};

// Holds the receive thread before its first read until opened, so that
// only a send can find out that the peer is gone.
class GatedDecoder : public MessageDecoder {
public:
    // The gate never shuts again, so every later decode passes straight through.
    void open() {
        std::lock_guard<std::mutex> lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    bool decode(WireReader& in, const SessionInfo&, DecodedMessage& out) const override {
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // The predicate covers both a wakeup without cause and an open() that came before this
            // wait.
            _changed.wait(lock, [&] { return _open; });
        }
        out.tag = in.readString();
        return in.ok();
    }

private:
    // decode() is const, yet it has to lock and wait, hence mutable here and on the condition
    // variable.
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    bool _open = false;
};

// A peer on 127.0.0.1 that accepts connections and then does with them only
// what the test says: it never reads or writes by itself.
class RawPeer {
public:
    RawPeer() {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the kernel picks a free one at bind; getsockname then tells
        // which, and ntohs turns it into host order.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listen, 1);
        socklen_t length = sizeof address;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~RawPeer() {
        // A negative value means that nothing was accepted or that reset() has already closed it,
        // so no descriptor is closed twice.
        if (_accepted >= 0) ::close(_accepted);
        ::close(_listen);
    }
    uint16_t port() const { return _port; }
    // Takes the connection that the client has made (the kernel completed it).
    bool accept() {
        _accepted = ::accept(_listen, nullptr, nullptr);
        return _accepted >= 0;
    }
    // Closes with a zero linger: the client's next write fails.
    void reset() {
        // Linger switched on with zero seconds: close discards the connection with a reset instead
        // of the normal orderly end.
        const linger abort{1, 0};
        ::setsockopt(_accepted, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        ::close(_accepted);
        _accepted = -1;
    }
    // Bytes that have arrived and wait to be read.
    int pending() const {
        // Stays zero if the query fails, which callers read as nothing arrived yet.
        int count = 0;
        ::ioctl(_accepted, FIONREAD, &count);
        return count;
    }

private:
    int _listen = -1;
    int _accepted = -1;
    uint16_t _port = 0;
};

}  // namespace

// Tests on the transport alone. Messages and open/ended events are noted in two plain lists,
// filled while the test runs main thread frames.
class ConnectionTest : public testsupport::EngineTest {
protected:
    // Builds a connection without starting it. Connections made in one test write to the same two
    // lists, and the callbacks hold `this`, so none may outlive the fixture.
    std::unique_ptr<Connection> make() {
        Connection::Setup setup;
        setup.name = "test";
        setup.decoder = std::make_shared<LineDecoder>(&_applied);
        setup.onOpen = [this] { _events.push_back("open"); };
        setup.onEnded = [this] { _events.push_back("ended"); };
        return std::make_unique<Connection>(std::move(setup));
    }
    testsupport::ScriptedServer _server;
    std::vector<std::string> _applied;
    std::vector<std::string> _events;
};

TEST_F(ConnectionTest, GreetsFirstThenHandsEachMessageToTheMainThreadInArrivalOrder) {
    auto connection = make();
    // The greeting bytes are sent before anything else, and "u9" becomes the session's user id,
    // which the decoder puts into its reply to "ping".
    ASSERT_TRUE(connection->startAsync("127.0.0.1", _server.port(), WireMessage("hello").putInt(7).bytes(), {"u9"}));
    EXPECT_FALSE(connection->startAsync("127.0.0.1", _server.port(), "", {}));  // one start per connection
    ASSERT_TRUE(_server.waitForConnections(1));
    EXPECT_TRUE(_server.expect(0, {"hello", 7}));
    for (const char* line : {"one", "ping", "two", "three"}) _server.send(0, {line});
    // The messages are applied only while frames run, so the wait itself drives them.
    ASSERT_TRUE(runUntil([&] { return _applied.size() == 4; }));
    EXPECT_EQ(_applied, (std::vector<std::string>{"one", "ping", "two", "three"}));
    // No "ended" yet: the connection is still up after four messages.
    EXPECT_EQ(_events, (std::vector<std::string>{"open"}));
    // The reply goes out on the receive thread with the session's user id.
    EXPECT_TRUE(_server.expect(0, {"pong", "u9"}));
    EXPECT_TRUE(engine::LogSink::contains("connect  OK!!!!"));
    connection->close();
    EXPECT_EQ(connection->state(), Connection::State::Closed);
    EXPECT_TRUE(_server.waitForClientClose(0));
    // Sending on a closed connection reports false, and the next check shows that no bytes of it
    // reached the server.
    EXPECT_FALSE(connection->send(WireMessage("late").bytes()));
    EXPECT_TRUE(_server.expectNothingMore(0));
}

TEST_F(ConnectionTest, AServerCloseKeepsWhatArrivedWholeAndEndsAfterIt) {
    auto connection = make();
    ASSERT_TRUE(connection->startAsync("127.0.0.1", _server.port(), "", {}));
    ASSERT_TRUE(_server.waitForConnections(1));
    _server.send(0, {"a"});
    _server.send(0, {"b"});
    // The third message breaks off inside its string. The two whole ones before it must still be
    // applied.
    _server.sendAndCut(0, ServerWire::encode({"cut short"}), 6);
    // "ended" is queued behind the messages, so once both events are there, everything that will
    // be applied has been.
    ASSERT_TRUE(runUntil([&] { return _events.size() == 2; }));
    EXPECT_EQ(_applied, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(_events, (std::vector<std::string>{"open", "ended"}));
    EXPECT_EQ(connection->state(), Connection::State::Closed);
    // The quoted tag is empty because the failure came while the tag itself was being read.
    EXPECT_TRUE(engine::LogSink::contains("test: message \"\" dropped: stream closed by the peer; closing"));
}

TEST_F(ConnectionTest, AMessageThatEndsTheConnectionIsAppliedAndNothingAfterIt) {
    auto connection = make();
    ASSERT_TRUE(connection->startAsync("127.0.0.1", _server.port(), "", {}));
    ASSERT_TRUE(_server.waitForConnections(1));
    // All three go out in one block, so "after" may already have reached the client when "bye" is
    // decoded, and must still be ignored.
    _server.sendRaw(0, ServerWire::encode({"x"}) + ServerWire::encode({"bye"}) + ServerWire::encode({"after"}));
    ASSERT_TRUE(runUntil([&] { return _events.size() == 2; }));
    EXPECT_EQ(_applied, (std::vector<std::string>{"x", "bye"}));
    EXPECT_TRUE(_server.waitForClientClose(0));
}

TEST_F(ConnectionTest, ALocalCloseDropsWhatThisConnectionQueuedButHadNotRun) {
    auto connection = make();
    ASSERT_TRUE(connection->startAsync("127.0.0.1", _server.port(), "", {}));
    ASSERT_TRUE(_server.waitForConnections(1));
    for (const char* line : {"1", "2", "3"}) _server.send(0, {line});
    ASSERT_TRUE(waitForQueuedMainThreadFunctions(4));  // the open event and three messages, not yet run
    // No frame has run since the start, so all four functions are still waiting when the close
    // comes.
    connection->close();
    // Would run them if the close had left them valid. Even the open event must not appear.
    runFrames(2);
    EXPECT_TRUE(_applied.empty());
    EXPECT_TRUE(_events.empty());
}

TEST_F(ConnectionTest, AFailedConnectLogsAndStaysClosed) {
    int port;
    {
        testsupport::ScriptedServer gone;
        port = gone.port();
    }
    auto connection = make();
    // Returns true although nobody listens: it reports only that the attempt began, and the
    // failure shows later in the state.
    ASSERT_TRUE(connection->startAsync("127.0.0.1", static_cast<uint16_t>(port), "", {}));
    ASSERT_TRUE(runUntil([&] { return connection->state() == Connection::State::Closed; }));
    // Waits for the connection's thread to finish, so that its log line is certain to be written
    // before it is looked up.
    connection->join();
    EXPECT_TRUE(engine::LogSink::contains("no connect!!!"));
    runFrames(1);
    // A connection that never opened announces neither an open nor an end.
    EXPECT_TRUE(_events.empty());

    auto unknownHost = make();
    // Names under .invalid are reserved and never resolve, so this fails at the lookup, before any
    // connect.
    EXPECT_FALSE(unknownHost->connectNow("no-such-host.invalid", 1, {}));
    EXPECT_TRUE(engine::LogSink::contains("host lookup"));
}

TEST_F(ConnectionTest, ACloseWhileConnectingCancelsTheAttemptAtOnce) {
    BlackHole hole;
    auto connection = make();
    ASSERT_TRUE(connection->startAsync("127.0.0.1", hole.port(), WireMessage("hello").bytes(), {}));
    EXPECT_EQ(connection->state(), Connection::State::Connecting);
    const auto before = std::chrono::steady_clock::now();
    // Called while the attempt still hangs. It must break the attempt off and leave the state
    // Closed by the time it returns.
    connection->close();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    EXPECT_EQ(connection->state(), Connection::State::Closed);
    runFrames(1);
    EXPECT_TRUE(_events.empty());
}

TEST_F(ConnectionTest, AConnectThatHangsGivesUpAfterTheTimeout) {
    BlackHole hole;
    const int saved = Connection::connectTimeoutMs;
    // The timeout is static and applies to every connection, so it is shortened just for this call
    // and then put back. The EXPECT between does not leave the test on failure, so the old value
    // is restored either way.
    Connection::connectTimeoutMs = 200;
    auto connection = make();
    EXPECT_FALSE(connection->connectNow("127.0.0.1", hole.port(), {}));
    Connection::connectTimeoutMs = saved;
    EXPECT_TRUE(engine::LogSink::contains("timed out"));
}

TEST_F(ConnectionTest, ASynchronousConnectReadsOnItsOwnThread) {
    auto connection = make();
    // Returns once the connection is up, so it can be used at once without running frames. This
    // form takes no greeting.
    ASSERT_TRUE(connection->connectNow("127.0.0.1", _server.port(), {}));
    EXPECT_TRUE(connection->isOpen());
    ASSERT_TRUE(_server.waitForConnections(1));
    EXPECT_TRUE(connection->send(WireMessage("request").bytes()));
    EXPECT_TRUE(_server.expect(0, {"request"}));
    _server.send(0, {"answer"});
    ASSERT_TRUE(runUntil([&] { return _applied.size() == 1; }));
    EXPECT_EQ(_applied[0], "answer");
}

// Here the sender, not the reader, has to discover that the peer is gone, so the receive thread is
// held at the gate until the send has failed.
TEST_F(ConnectionTest, AFailedSendShutsTheConnectionDown) {
    RawPeer peer;
    auto decoder = std::make_shared<GatedDecoder>();
    Connection::Setup setup;
    setup.name = "test";
    setup.decoder = decoder;
    // No onOpen is set, which is why the list at the end holds "ended" alone.
    setup.onEnded = [this] { _events.push_back("ended"); };
    Connection connection(std::move(setup));
    ASSERT_TRUE(connection.connectNow("127.0.0.1", peer.port(), {}));
    // Accepting after connectNow on the same thread works because the kernel completes the
    // connection from the listen queue.
    ASSERT_TRUE(peer.accept());
    peer.reset();

    // Writes that the kernel takes before it has seen the reset succeed; the
    // first one after it fails and ends the connection.
    const std::string request = WireMessage("<#SET_READY#>").bytes();
    // Bounds the loop below, so a send that never fails gives a failed check instead of a test
    // that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (connection.send(request) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // The failed send has closed the connection itself, while the receive thread still waits at
    // the gate.
    EXPECT_EQ(connection.state(), Connection::State::Closed);
    EXPECT_TRUE(engine::LogSink::contains("test: send failed"));
    EXPECT_FALSE(connection.send(request));

    // The receive thread, let go, finds the connection ended and leaves; an
    // end that the peer caused is announced (it is no local close).
    decoder->open();
    connection.join();
    ASSERT_TRUE(runUntil([&] { return !_events.empty(); }));
    EXPECT_EQ(_events, (std::vector<std::string>{"ended"}));
}

// A request stuck on a peer that reads nothing ends when the player leaves:
// the close shuts the socket under the sender, whose next write must fail
// quietly rather than raise SIGPIPE (which would end the whole process).
TEST_F(ConnectionTest, ACloseEndsASendStuckOnAPeerThatReadsNothing) {
    RawPeer peer;
    auto connection = make();
    ASSERT_TRUE(connection->connectNow("127.0.0.1", peer.port(), {}));
    ASSERT_TRUE(peer.accept());
    // Far more than the socket buffers of both ends hold.
    const std::string huge = WireMessage("<#TEST_TEXT#>").putString(std::string(WireReader::kMaxStringLength, 'x')).bytes();
    // 32 strings of the greatest length the reader accepts, sent as a single block, so that one
    // send call has to block partway.
    std::string flood;
    for (int i = 0; i < 32; ++i) flood += huge;
    // -1 while the send runs, then 1 for success or 0 for failure. It is atomic because two
    // threads use it.
    std::atomic<int> result{-1};
    std::thread sender([&] { result = connection->send(flood) ? 1 : 0; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (peer.pending() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // Bytes at the peer show that the sender is inside its write and not still starting.
    ASSERT_GT(peer.pending(), 0);
    EXPECT_EQ(result, -1);  // still writing

    connection->close();
    // Returns only if the close freed the stuck sender, and makes the result final before it is
    // read.
    sender.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(connection->state(), Connection::State::Closed);
}

// Whoever embeds the library can tell why a connection ended: the first cause,
// in words, with the message's tag where one ended it.
TEST_F(ConnectionTest, EachEndingIsToldWithItsCause) {
    using Kind = Connection::Ending::Kind;
    // Waits for the close and then joins, so the cause is read only after the connection's thread
    // has finished.
    auto ended = [this](Connection& connection) {
        EXPECT_TRUE(runUntil([&] { return connection.state() == Connection::State::Closed; }));
        connection.join();
        return connection.ending();
    };
    {
        SCOPED_TRACE("nobody answers");
        int port;
        {
            testsupport::ScriptedServer gone;
            port = gone.port();
        }
        auto connection = make();
        EXPECT_EQ(connection->ending().kind, Kind::None);  // not started
        ASSERT_TRUE(connection->startAsync("127.0.0.1", static_cast<uint16_t>(port), "", {}));
        const Connection::Ending ending = ended(*connection);
        EXPECT_EQ(ending.kind, Kind::NoAnswer);
        // rfind with position 0 tests for a prefix, so whatever follows the address in the text is
        // left open.
        EXPECT_EQ(ending.text.rfind("no server answered at 127.0.0.1:" + std::to_string(port), 0), 0u) << ending.text;
    }
    // One row per ending caused by the server: what it does on the given connection, and the kind,
    // text and tag that must follow.
    struct Case {
        const char* what;
        std::function<void(testsupport::ScriptedServer&, size_t)> server;
        Kind kind;
        std::string text, tag;
    } cases[] = {
        {"the server closes between messages", [](testsupport::ScriptedServer& s, size_t c) {
             // A whole message and then the close: no message is cut, so this counts as closed by
             // the server and not as a bad message.
             s.send(c, {"a"});
             s.drop(c);
         },
         Kind::ClosedByServer, "the server closed the connection", ""},
        {"a message cut short", [](testsupport::ScriptedServer& s, size_t c) {
             s.sendAndCut(c, ServerWire::encode({"cut short"}), 6);
         },
         Kind::BadMessage, "a message dropped: stream closed by the peer", ""},
        {"a bad length", [](testsupport::ScriptedServer& s, size_t c) {
             // The length prefix itself is negative, so the message is refused although four more
             // bytes do follow.
             s.sendRaw(c, ServerWire::int32(-4) + "abcd");
         },
         Kind::BadMessage, "a message dropped: string length out of range", ""},
        {"a message that ends it", [](testsupport::ScriptedServer& s, size_t c) { s.send(c, {"bye"}); },
         Kind::EndedByMessage, "the server ended the connection with bye", "bye"},
    };
    // The row number is also the index of the connection on the server, since each row opens
    // exactly one: row 2 waits for three connections and acts on index 2.
    for (size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(cases[c].what);
        auto connection = make();
        ASSERT_TRUE(connection->startAsync("127.0.0.1", _server.port(), "", {}));
        ASSERT_TRUE(_server.waitForConnections(c + 1));
        EXPECT_EQ(connection->ending().kind, Kind::None);  // open
        cases[c].server(_server, c);
        const Connection::Ending ending = ended(*connection);
        EXPECT_EQ(ending.kind, cases[c].kind);
        EXPECT_EQ(ending.text, cases[c].text);
        EXPECT_EQ(ending.tag, cases[c].tag);
        connection->close();  // a later local close does not replace the cause
        EXPECT_EQ(connection->ending().kind, cases[c].kind);
    }
    {
        SCOPED_TRACE("the peer resets the connection");
        RawPeer peer;
        auto connection = make();
        ASSERT_TRUE(connection->connectNow("127.0.0.1", peer.port(), {}));
        ASSERT_TRUE(peer.accept());
        peer.reset();
        // The decoder has no gate here and nothing is sent, so it is the receive thread's read
        // that meets the reset.
        const Connection::Ending ending = ended(*connection);
        EXPECT_EQ(ending.kind, Kind::Failed);
        // The reason is the system's own wording for the error, so it is taken from strerror
        // rather than spelled out.
        EXPECT_EQ(ending.text, std::string("a read failed: ") + std::strerror(ECONNRESET));
    }
    {
        SCOPED_TRACE("this side leaves");
        auto connection = make();
        ASSERT_TRUE(connection->startAsync("127.0.0.1", _server.port(), "", {}));
        // Four rows came before on this server, so this is the fifth connection; the other blocks
        // used peers of their own.
        ASSERT_TRUE(_server.waitForConnections(std::size(cases) + 1));
        connection->close();
        // Leaving by one's own close is a kind of its own, which sets it apart from every ending
        // the server causes.
        EXPECT_EQ(connection->ending().kind, Kind::ClosedLocally);
    }
}
