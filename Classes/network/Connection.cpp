/*
 * Runs one TCP stream from connecting to closing. Both ways of starting pass beginConnecting() and
 * openSocket(), then leave receiveLoop() and finish() to the receive thread. Setting _state to
 * Closed is the signal to stop, and shutdown() also wakes whoever is blocked on the socket or in a
 * connect attempt. Where both locks are needed, _sendMutex is taken before _stateMutex; keep that
 * order to avoid a deadlock. endWith() keeps the first cause, so it is called before the shutdown
 * that would bring on secondary errors.
 */
#include "Connection.h"

#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "MainThread.h"
#include "SocketByteSource.h"
#include "TcpConnector.h"
#include "engine/Log.h"

int Connection::connectTimeoutMs = 5000;

namespace {
thread_local WireReader* tReader = nullptr;
thread_local const void* tOwner = nullptr;
}  // namespace

Connection::Poster Connection::mainThreadPoster() {
    return [](Task task) { MainThread::post(std::move(task)); };
}

WireReader* Connection::readerOfThisThread(const void* owner) {
    // The owner is compared because a client may be called on the receive thread of another
    // client's connection, whose reader it must not use.
    return (tReader != nullptr && tOwner == owner) ? tReader : nullptr;
}

Connection::Connection(Setup setup) : _setup(std::move(setup)) {
    if (!_setup.poster) _setup.poster = mainThreadPoster();
    // Non-blocking, so that shutdown() can write to it while holding _stateMutex without ever
    // waiting there.
    _wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

Connection::~Connection() {
    close();
    if (_wake >= 0) ::close(_wake);
}

bool Connection::beginConnecting() {
    std::lock_guard<std::mutex> lock(_stateMutex);
    // The state cannot answer this, being Closed both before the start and after the end. The flag
    // is never reset, so a failed attempt uses up the object as well.
    if (_started) return false;
    _started = true;
    _state = State::Connecting;
    return true;
}

bool Connection::startAsync(const std::string& host, uint16_t port, std::string greeting, SessionInfo session) {
    if (!beginConnecting()) return false;
    _session = std::move(session);
    // Held while _thread is assigned, so that a join() from another thread does not see it half
    // set.
    std::lock_guard<std::mutex> lock(_joinMutex);
    _thread = std::thread([this, host, port, greeting = std::move(greeting)] {
        _threadId = std::this_thread::get_id();
        if (openSocket(host, port)) {
            // The result can be ignored: a failed send shuts the connection down, and
            // receiveLoop() then leaves at its first isOpen() test.
            send(greeting);
            receiveLoop();
        }
        finish();
    });
    return true;
}

bool Connection::connectNow(const std::string& host, uint16_t port, SessionInfo session) {
    if (!beginConnecting()) return false;
    _session = std::move(session);
    if (!openSocket(host, port)) {
        finish();
        return false;
    }
    std::lock_guard<std::mutex> lock(_joinMutex);
    _thread = std::thread([this] {
        _threadId = std::this_thread::get_id();
        receiveLoop();
        finish();
    });
    return true;
}

bool Connection::openSocket(const std::string& host, uint16_t port) {
    std::string why;
    const int fd = TcpConnector::connect(host, port, connectTimeoutMs, _wake, why);
    {
        std::lock_guard<std::mutex> lock(_stateMutex);
        // The descriptor is not in _fd yet, so finish() would not find it and it has to be freed
        // here.
        if (_state != State::Connecting) {  // closed while connecting: nothing to say
            if (fd >= 0) ::close(fd);
            return false;
        }
        if (fd < 0) {
            _state = State::Closed;
        } else {
            // Splits milliseconds into seconds and microseconds: 5000 gives 5 s and 0 us, 1500
            // gives 1 s and 500000 us.
            timeval bound{connectTimeoutMs / 1000, (connectTimeoutMs % 1000) * 1000};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
            _fd = fd;
            _state = State::Open;
        }
    }
    // Handled outside the block above because endWith() locks _stateMutex itself, and a std::mutex
    // cannot be locked twice by one thread.
    if (fd < 0) {
        engine::log("no connect!!! (%s %s:%u: %s)", _setup.name.c_str(), host.c_str(), static_cast<unsigned>(port),
                    why.c_str());
        endWith(Ending::Kind::NoAnswer,
                "no server answered at " + host + ":" + std::to_string(port) + (why.empty() ? "" : " (" + why + ")"));
        return false;
    }
    engine::log("connect  OK!!!!");
    // Posted before the receive loop starts, which puts it in the queue ahead of the first
    // message.
    if (_setup.onOpen) post(_setup.onOpen);
    return true;
}

bool Connection::send(const std::string& bytes) {
    if (bytes.empty()) return isOpen();
    // Held for the whole message, so messages of two threads cannot mix and finish() cannot close
    // the descriptor in the middle. The state lock is released before writing, so shutdown() can
    // still break off a blocked send.
    std::lock_guard<std::mutex> sending(_sendMutex);
    int fd;
    {
        std::lock_guard<std::mutex> lock(_stateMutex);
        if (_state != State::Open || _fd < 0) return false;
        fd = _fd;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        // May take only part of the bytes: if 60 of 100 are accepted, the next round sends 40 from
        // offset 60.
        const ssize_t n = ::send(fd, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        if (n > 0) {
            written += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so it is reported as a broken pipe.
        const int error = n < 0 ? errno : EPIPE;
        // If the connection is no longer open, the failure only follows from that end and is not
        // logged as a new one.
        if (isOpen()) {
            engine::log("%s: send failed (%s), closing", _setup.name.c_str(), std::strerror(error));
            endWith(Ending::Kind::Failed, std::string("a send failed: ") + std::strerror(error));
        }
        shutdown();
        return false;
    }
    return true;
}

void Connection::shutdown() {
    std::lock_guard<std::mutex> lock(_stateMutex);
    // Set before the socket is shut down, so that a thread woken by it finds the connection closed
    // and does not report its failed read as an error.
    _state = State::Closed;
    if (_fd >= 0) ::shutdown(_fd, SHUT_RDWR);
    if (_wake >= 0) {
        const uint64_t one = 1;
        // An eventfd takes exactly eight bytes. The write fails for want of room only when the
        // counter is full, and then the wake-up is already pending.
        [[maybe_unused]] ssize_t ignored = ::write(_wake, &one, sizeof one);
    }
}

void Connection::close() {
    endWith(Ending::Kind::ClosedLocally, "closed by this side");
    // Raised before the shutdown, so that the receive thread, once awake, sees a local close and
    // does not post onEnded.
    _discarded->store(true);
    shutdown();
    if (!onReceiveThread()) join();
}

void Connection::join() {
    if (onReceiveThread()) return;
    std::lock_guard<std::mutex> lock(_joinMutex);
    if (_thread.joinable()) _thread.join();
}

void Connection::post(Task task) {
    // The task holds the shared flag and not this object, since it may run after the connection is
    // destroyed. The flag is tested when the task runs, so a close also stops tasks already
    // queued.
    auto discarded = _discarded;
    _setup.poster([discarded, task = std::move(task)] {
        if (!discarded->load()) task();
    });
}

void Connection::receiveLoop() {
    SocketByteSource source(_fd);  // _fd stays valid until finish() on this thread
    WireReader reader(source);
    tReader = &reader;
    tOwner = _setup.owner;
    while (isOpen()) {
        // Tells a clean end from a cut message: end of stream with nothing consumed since here is
        // ClosedByServer, while an end after 3 bytes of a message is BadMessage.
        const uint64_t before = reader.consumed();
        DecodedMessage message;
        if (!_setup.decoder->decode(reader, _session, message)) {
            // When the connection was already closed, the failed read is the result of that and
            // needs no cause of its own.
            if (isOpen()) {
                const WireReader::Error error = reader.error();
                if (error == WireReader::Error::EndOfStream && reader.consumed() == before) {
                    engine::log("%s: connection closed by the server", _setup.name.c_str());
                    endWith(Ending::Kind::ClosedByServer, "the server closed the connection");
                } else if (error == WireReader::Error::ReadFailed) {
                    engine::log("%s: read failed (%s), closing", _setup.name.c_str(), std::strerror(source.lastError()));
                    endWith(Ending::Kind::Failed, std::string("a read failed: ") + std::strerror(source.lastError()));
                } else {
                    if (error == WireReader::Error::BadLength && !_setup.badLengthLog.empty()) {
                        engine::log("%s", _setup.badLengthLog.c_str());
                    }
                    engine::log("%s: message \"%s\" dropped: %s; closing", _setup.name.c_str(), message.tag.c_str(),
                                WireReader::describe(error));
                    const std::string tag = message.tag.empty() ? "a message" : message.tag;
                    endWith(Ending::Kind::BadMessage, tag + " dropped: " + WireReader::describe(error), message.tag);
                }
            }
            shutdown();
            break;
        }
        ++_messagesReceived;
        // Replies go out from this thread and do not wait for the main thread. Even if the write
        // fails, the message was read whole and its step is still posted.
        if (!message.reply.empty()) send(message.reply);
        if (message.apply) post(std::move(message.apply));
        if (message.endsConnection) {
            endWith(Ending::Kind::EndedByMessage, "the server ended the connection with " + message.tag, message.tag);
            shutdown();
            break;
        }
    }
    // The reader is a local variable, so the pointer to it must not outlive the loop.
    tReader = nullptr;
    tOwner = nullptr;
    if (!_setup.endLog.empty()) engine::log("%s", _setup.endLog.c_str());
    // Posted after the last message's step, hence behind it in the queue.
    if (!closedLocally() && _setup.onEnded) post(_setup.onEnded);
}

void Connection::endWith(Ending::Kind kind, std::string text, std::string tag) {
    std::lock_guard<std::mutex> lock(_stateMutex);
    if (_ending.kind != Ending::Kind::None) return;
    _ending.kind = kind;
    _ending.text = std::move(text);
    _ending.tag = std::move(tag);
}

Connection::Ending Connection::ending() const {
    std::lock_guard<std::mutex> lock(_stateMutex);
    return _ending;
}

void Connection::finish() {
    // Waits for a send in progress. Closing under it could let the system give the same descriptor
    // number to another socket, which would then receive the rest of the message.
    std::lock_guard<std::mutex> sending(_sendMutex);
    std::lock_guard<std::mutex> lock(_stateMutex);
    _state = State::Closed;
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
}
