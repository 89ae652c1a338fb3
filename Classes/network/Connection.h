#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "DecodedMessage.h"
#include "MessageDecoder.h"
#include "WireReader.h"

// One TCP connection to a server, for the whole life of one socket: it is
// opened once, read by its own receive thread and closed once; reopening means
// a new Connection. Shared by every socket client (tables, lobby, chat).
//
// - State: closed, connecting, open. A second start is refused.
// - Sends: each call writes one whole message under the send lock, completing
//   partial writes, without SIGPIPE; a failed send shuts the connection down.
//   Nothing is written unless the connection is open.
// - Receiving: the receive thread decodes one whole message at a time with the
//   decoder, writes its reply, and hands its apply step to the main thread in
//   arrival order. A message that cannot be read whole is dropped and ends the
//   connection.
// - close() (the local side leaving) wakes the thread with a shutdown, joins
//   it, and discards whatever this connection has queued for the main thread
//   but not yet run. An end caused by the peer or by a bad message keeps what
//   was received whole before it.
// - The descriptor belongs to the receive thread, which frees it on its way
//   out; senders hold the send lock while they use it.
class Connection {
public:
    enum class State { Closed, Connecting, Open };
    // Why the connection ended, as told to whoever embeds the library: the
    // first cause wins, and a connection that has not ended has none.
    struct Ending {
        enum class Kind {
            None,            // still connecting or open, or never started
            NoAnswer,        // no server answered at the address
            ClosedByServer,  // the server closed the stream between messages
            Failed,          // a read or send failed (a reset, a timeout)
            BadMessage,      // a message could not be read whole or in range
            EndedByMessage,  // the server ended it with a message (`tag`)
            ClosedLocally,   // this side left
        };
        Kind kind = Kind::None;
        std::string text;  // one line for a person, e.g. "the server closed the connection"
        std::string tag;   // EndedByMessage and BadMessage: the message's tag
    };
    using Task = std::function<void()>;
    using Poster = std::function<void(Task)>;

    struct Setup {
        std::string name;                               // for the log, e.g. "RQSocketUtilMain"
        std::shared_ptr<const MessageDecoder> decoder;  // required
        Poster poster;                                  // defaults to the engine's main-thread queue
        Task onOpen;          // main thread, when connected (before anything received)
        Task onEnded;         // main thread, after the last message, unless closed locally
        std::string endLog;   // logged when the receive thread leaves
        std::string badLengthLog;  // logged before closing on a string length out of range
        const void* owner = nullptr;  // the socket client, for readerOfThisThread
    };

    explicit Connection(Setup setup);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Connects on a thread of its own, writes `greeting` as the first message,
    // then runs the receive loop on the same thread. Returns at once; false
    // when this connection was started before.
    bool startAsync(const std::string& host, uint16_t port, std::string greeting, SessionInfo session);
    // Connects on the caller's thread (bounded by the timeout), then starts the
    // receive thread. True when the connection is open.
    bool connectNow(const std::string& host, uint16_t port, SessionInfo session);

    // Writes one whole message. False (writing nothing) unless open.
    bool send(const std::string& bytes);
    // Local close: see above. Safe from any thread, also from the receive
    // thread itself (which then is not joined).
    void close();
    // Ends the connection without discarding what was already received.
    void shutdown();
    // Waits until the receive thread has ended (not from that thread).
    void join();
    // Queues a task for the main thread; dropped if the connection has been
    // closed locally by the time it would run.
    void post(Task task);

    State state() const { return _state.load(); }
    bool isOpen() const { return _state.load() == State::Open; }
    bool closedLocally() const { return _discarded->load(); }
    const std::string& name() const { return _setup.name; }
    Ending ending() const;
    // Whole messages received so far (the receive thread counts them as it
    // decodes them): 0 while the server has not answered the greeting.
    uint64_t messagesReceived() const { return _messagesReceived.load(); }

    // Bound of a connect attempt, and of a send that the peer does not read.
    static int connectTimeoutMs;
    // The engine's run-on-main-thread queue.
    static Poster mainThreadPoster();
    // The reader of the receive thread that calls this, when that thread
    // belongs to a connection of `owner`; null anywhere else.
    static WireReader* readerOfThisThread(const void* owner);

private:
    bool beginConnecting();
    bool openSocket(const std::string& host, uint16_t port);
    void receiveLoop();
    void finish();
    bool onReceiveThread() const { return std::this_thread::get_id() == _threadId.load(); }
    // Records why the connection ends, unless a cause is recorded already.
    void endWith(Ending::Kind kind, std::string text, std::string tag = {});

    Setup _setup;
    SessionInfo _session;
    std::atomic<State> _state{State::Closed};
    std::atomic<uint64_t> _messagesReceived{0};
    bool _started = false;       // guarded by _stateMutex
    int _fd = -1;                // guarded by _stateMutex; closed only under both locks
    int _wake = -1;              // eventfd that cuts a connect attempt short
    mutable std::mutex _stateMutex;
    std::mutex _sendMutex;
    std::mutex _joinMutex;
    std::thread _thread;
    std::atomic<std::thread::id> _threadId{};
    std::shared_ptr<std::atomic<bool>> _discarded = std::make_shared<std::atomic<bool>>(false);
    Ending _ending;  // guarded by _stateMutex
};
