/*
 * Gives a table socket client its connection life: three greeting starts build their opening
 * message and go through start(), which replaces a finished Connection with a new one under
 * _mutex. Sends and state queries take a shared copy of _current through current() and use it
 * after the lock is released. Clients also enter a process-wide registry when constructed, so that
 * an exit handler can close those still alive.
 */
#include "TableSocketClient.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "PlayerData.h"
#include "UserData.h"
#include "engine/Log.h"

namespace {

// The clients live as long as the process; at its exit their receive threads
// are stopped and joined before the engine's statics go away under them.
std::mutex& registryMutex() {
    // Allocated once and never deleted, so the mutex and the list remain usable in the exit
    // handler whatever order static objects are destroyed in.
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::vector<TableSocketClient*>& registry() {
    static auto* clients = new std::vector<TableSocketClient*>;
    return *clients;
}
// Lock order here is the registry mutex first, then each client's _mutex; taking them the other
// way round elsewhere could deadlock at exit.
void closeAllAtExit() {
    std::lock_guard<std::mutex> lock(registryMutex());
    for (TableSocketClient* client : registry()) client->closeSilently();
}

}  // namespace

TableSocketClient::TableSocketClient(std::string name, std::shared_ptr<const MessageDecoder> decoder)
    : _name(std::move(name)), _decoder(std::move(decoder)) {
    std::lock_guard<std::mutex> lock(registryMutex());
    if (registry().empty()) std::atexit(closeAllAtExit);
    registry().push_back(this);
}

TableSocketClient::~TableSocketClient() {
    {
        // Leaving the registry comes before closing, so the exit handler cannot pick up a client
        // that is being destroyed. The inner scope releases the registry lock before
        // closeSilently() takes _mutex.
        std::lock_guard<std::mutex> lock(registryMutex());
        registry().erase(std::remove(registry().begin(), registry().end(), this), registry().end());
    }
    closeSilently();
}

void TableSocketClient::closeSilently() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_current) _current->close();
}

bool TableSocketClient::startMatch(const std::string& host, uint16_t port) {
    WireMessage greeting("<#MATCH_BEGIN#>");
    greeting.putString(UserData::userID);
    return start(host, port, greeting, UserData::userID);
}

bool TableSocketClient::startTeamMatch(const std::string& host, uint16_t port, const std::string& team) {
    WireMessage greeting("<#TEAM_MATCH_BEGIN#>");
    greeting.putString(UserData::userID).putString(team);
    return start(host, port, greeting, UserData::userID);
}

bool TableSocketClient::startRejoin(const std::string& host, uint16_t port) {
    WireMessage greeting("<#RE_CONNECT_2#>");
    greeting.putInt(PlayerData::roomID).putString(UserData::userID);
    if (!start(host, port, greeting, UserData::userID)) return false;
    // Counted only after start() succeeds: a rejoin refused because a connection is still live, or
    // because the port is 0, leaves the number unchanged.
    ++_rejoinAttempts;
    return true;
}

bool TableSocketClient::start(const std::string& host, uint16_t port, const WireMessage& greeting,
                              const std::string& userId) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Only a missing or Closed connection may be replaced. The check and the replacement share one
    // lock, so two simultaneous starts cannot both pass.
    if (_current && _current->state() != Connection::State::Closed) return false;
    if (port == 0) {
        engine::log("no connect!!! (%s: no server port for this table)", _name.c_str());
        return false;
    }
    // The previous connection's thread has queued all it ever will before the
    // new one can queue anything, so the main thread sees them in order.
    if (_current) {
        _current->join();
        // Saved before _current is overwritten below, since ending() falls back on it while the
        // new connection has no ending of its own.
        _previousEnding = _current->ending();
    }

    Connection::Setup setup;
    setup.name = _name;
    setup.decoder = _decoder;
    setup.owner = this;
    setup.onOpen = [] { PlayerData::isConnecting = true; };
    setup.onEnded = [] { PlayerData::isConnecting = false; };
    setup.endLog = "--------++++++++++++++++++++++++++++------";
    setup.badLengthLog = _badLengthLog;
    _current = std::make_shared<Connection>(std::move(setup));
    return _current->startAsync(host, port, greeting.bytes(), SessionInfo{userId});
}

std::shared_ptr<Connection> TableSocketClient::current() const {
    // The returned copy keeps the Connection alive for the caller even if start() swaps _current
    // meanwhile, and a slow send does not hold _mutex.
    std::lock_guard<std::mutex> lock(_mutex);
    return _current;
}

bool TableSocketClient::sendBytes(const std::string& bytes) const {
    const std::shared_ptr<Connection> connection = current();
    return connection && connection->send(bytes);
}

Connection::Ending TableSocketClient::ending() const {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_current) return _previousEnding;
    // After a drop and a rejoin, the new connection still reports Kind::None, so the caller gets
    // the reason for the earlier drop.
    Connection::Ending ending = _current->ending();
    return ending.kind == Connection::Ending::Kind::None ? _previousEnding : ending;
}

bool TableSocketClient::answered() const {
    const std::shared_ptr<Connection> connection = current();
    return connection && connection->messagesReceived() > 0;
}

Connection::State TableSocketClient::state() const {
    const std::shared_ptr<Connection> connection = current();
    return connection ? connection->state() : Connection::State::Closed;
}

void TableSocketClient::closeConnect() {
    engine::log("-----%s::closeConnect()-----", _name.c_str());
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_current) _current->close();
    }
    // Posted separately because closing drops the connection's queued main-thread tasks, possibly
    // including the onEnded that would have cleared the flag.
    Connection::mainThreadPoster()([] { PlayerData::isConnecting = false; });
}
