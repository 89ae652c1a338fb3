#include "RQSocketUtil.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "LobbyMessages.h"
#include "NetContral.h"
#include "engine/Log.h"

std::atomic<bool> RQSocketUtil::isCanConnect{false};
std::atomic<bool> RQSocketUtil::miRen{false};
int RQSocketUtil::reconnectIntervalMs = 2000;

namespace {

// The lobby vocabulary, plus a note of how the connection ended: the server's
// ending tags and values that no reader accepts mean that reconnecting would
// only meet the same end again.
class LobbyDecoder : public MessageDecoder {
public:
    LobbyDecoder(std::shared_ptr<const TableMessageDecoder> vocabulary, std::shared_ptr<std::atomic<bool>> final)
        : _vocabulary(std::move(vocabulary)), _final(std::move(final)) {}

    bool decode(WireReader& in, const SessionInfo& session, DecodedMessage& out) const override {
        const bool whole = _vocabulary->decode(in, session, out);
        const WireReader::Error error = in.error();
        if (out.endsConnection || error == WireReader::Error::BadLength || error == WireReader::Error::BadCount) {
            _final->store(true);
        }
        return whole;
    }

private:
    std::shared_ptr<const TableMessageDecoder> _vocabulary;
    std::shared_ptr<std::atomic<bool>> _final;
};

struct Lobby {
    std::mutex mutex;  // guards everything below but the worker thread object
    std::condition_variable changed;
    std::shared_ptr<Connection> current;
    uint64_t generation = 0;  // of `current`
    bool connecting = false;  // a connect attempt is under way
    bool stopWorker = false;

    std::mutex workerMutex;  // guards `worker`
    std::thread worker;
};

// Lives as long as the process, like the other socket clients.
Lobby& lobby() {
    static Lobby* const instance = new Lobby();
    return *instance;
}

std::shared_ptr<const TableMessageDecoder> vocabulary() {
    static const auto instance = std::make_shared<const TableMessageDecoder>(LobbyMessages::vocabulary("RQSocketUtil"));
    return instance;
}

std::shared_ptr<Connection> currentConnection() {
    Lobby& l = lobby();
    std::lock_guard<std::mutex> lock(l.mutex);
    return l.current;
}

// Main thread: the connection of `generation` has ended, not by closeConnect.
void connectionEnded(uint64_t generation, bool final) {
    {
        Lobby& l = lobby();
        std::lock_guard<std::mutex> lock(l.mutex);
        if (generation != l.generation) return;  // a newer connection has taken its place
    }
    if (final) {
        engine::log("RQSocketUtil: the server ended the connection, or sent what cannot be read; not reconnecting");
        return;
    }
    RQSocketUtil::reConnect();
}

// A replaced connection is freed on the main thread after whatever it queued
// there has run, so nothing that it received whole is lost.
void retire(std::shared_ptr<Connection> connection) {
    Connection::mainThreadPoster()([connection]() mutable { connection.reset(); });
}

void joinWorkerThread() {
    Lobby& l = lobby();
    std::lock_guard<std::mutex> lock(l.workerMutex);
    if (l.worker.joinable()) l.worker.join();
}

// The reconnect worker: one attempt after each pause, until a connection is
// open or reconnection is no longer allowed.
void recons(std::string host, uint16_t port) {
    Lobby& l = lobby();
    std::unique_lock<std::mutex> lock(l.mutex);
    while (!l.stopWorker && RQSocketUtil::isCanConnect) {
        if (l.current && l.current->isOpen()) break;  // a login got there first
        l.changed.wait_for(lock, std::chrono::milliseconds(RQSocketUtil::reconnectIntervalMs),
                           [&] { return l.stopWorker || !RQSocketUtil::isCanConnect; });
        if (l.stopWorker || !RQSocketUtil::isCanConnect) break;
        lock.unlock();
        const bool open = RQSocketUtil::shortCon(host, port);
        const std::shared_ptr<Connection> connection = currentConnection();
        if (open && connection) {
            // Asked on the main thread, where the log-out happens; the closure
            // of a connection that was closed meanwhile is dropped unrun.
            connection->post([] { NetContral::reConnectToLogin(); });
            RQSocketUtil::miRen = false;
            return;
        }
        lock.lock();
    }
    lock.unlock();
    RQSocketUtil::miRen = false;
}

}  // namespace

bool RQSocketUtil::shortCon(const std::string& host, uint16_t port) {
    Lobby& l = lobby();
    std::unique_lock<std::mutex> lock(l.mutex);
    if (l.connecting) {
        // The login or the reconnect worker is connecting already: its
        // outcome is ours, and no second socket is opened.
        l.changed.wait(lock, [&] { return !l.connecting; });
        return l.current && l.current->isOpen();
    }
    if (l.current && l.current->state() != Connection::State::Closed) return l.current->isOpen();

    std::shared_ptr<Connection> previous = std::move(l.current);
    auto final = std::make_shared<std::atomic<bool>>(false);
    const uint64_t generation = ++l.generation;
    Connection::Setup setup;
    setup.name = "RQSocketUtil";
    setup.decoder = std::make_shared<const LobbyDecoder>(vocabulary(), final);
    setup.owner = &l;
    setup.endLog = "--------++++++++++++++++++++++++++++------";
    setup.onEnded = [generation, final] { connectionEnded(generation, final->load()); };
    auto connection = std::make_shared<Connection>(std::move(setup));
    l.current = connection;
    l.connecting = true;
    lock.unlock();

    if (previous) {
        // Whatever the old receive thread queued is queued before anything
        // of the new one.
        previous->join();
        retire(std::move(previous));
    }
    const bool open = connection->connectNow(host, port, SessionInfo{});

    lock.lock();
    l.connecting = false;
    l.changed.notify_all();
    return open && connection->isOpen();
}

bool RQSocketUtil::isConnected() {
    const std::shared_ptr<Connection> connection = currentConnection();
    return connection && connection->isOpen();
}

Connection::State RQSocketUtil::state() {
    const std::shared_ptr<Connection> connection = currentConnection();
    return connection ? connection->state() : Connection::State::Closed;
}

bool RQSocketUtil::sendMessage(const WireMessage& message) {
    const std::shared_ptr<Connection> connection = currentConnection();
    return connection && connection->send(message.bytes());
}

void RQSocketUtil::sendInt(int value) { sendMessage(WireMessage().putInt(value)); }

void RQSocketUtil::sendStr(const char* data, int length) {
    if (length < 0 || (data == nullptr && length > 0)) return;
    sendMessage(WireMessage().putString(std::string_view(data ? data : "", static_cast<size_t>(length))));
}

void RQSocketUtil::sendString(const std::string& text) { sendMessage(WireMessage().putString(text)); }

void RQSocketUtil::closeConnect() {
    engine::log("-------RQSocketUtil::closeConnect()----------");
    Lobby& l = lobby();
    const bool stop = !isCanConnect;
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard<std::mutex> lock(l.mutex);
        connection = l.current;
        if (stop) l.stopWorker = true;
        l.changed.notify_all();
    }
    if (connection) connection->close();
    if (stop) joinWorkerThread();
}

void RQSocketUtil::reConnect() {
    engine::log("重新连接");
    if (miRen.exchange(true)) return;  // one worker at a time
    if (!isCanConnect) {
        miRen = false;
        return;
    }
    joinWorkerThread();  // an earlier worker that has finished
    Lobby& l = lobby();
    {
        std::lock_guard<std::mutex> lock(l.mutex);
        l.stopWorker = false;
    }
    std::lock_guard<std::mutex> lock(l.workerMutex);
    l.worker = std::thread(recons, NetContral::loginIp, NetContral::loginPort);
}
