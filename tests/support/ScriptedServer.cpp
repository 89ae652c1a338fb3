#include "support/ScriptedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace testsupport {

ScriptedServer::ScriptedServer() {
    _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listen, 16) != 0) {
        throw std::runtime_error("ScriptedServer: cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    if (::pipe2(_wake, O_CLOEXEC) != 0) throw std::runtime_error("ScriptedServer: pipe");
    _thread = std::thread([this] { run(); });
}

ScriptedServer::~ScriptedServer() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    const char byte = 0;
    [[maybe_unused]] ssize_t ignored = ::write(_wake[1], &byte, 1);
    _thread.join();
    for (Peer& p : _peers) {
        if (p.fd >= 0) ::close(p.fd);
    }
    ::close(_listen);
    ::close(_wake[0]);
    ::close(_wake[1]);
}

void ScriptedServer::run() {
    std::vector<pollfd> waits;
    for (;;) {
        waits.clear();
        waits.push_back({_wake[0], POLLIN, 0});
        waits.push_back({_listen, POLLIN, 0});
        std::vector<size_t> owners;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stopping) return;
            for (size_t c = 0; c < _peers.size(); ++c) {
                if (_peers[c].fd >= 0 && !_peers[c].clientClosed && !_peers[c].dropped) {
                    waits.push_back({_peers[c].fd, POLLIN, 0});
                    owners.push_back(c);
                }
            }
        }
        // The wake pipe interrupts this wait whenever the test changes the peers.
        if (::poll(waits.data(), waits.size(), -1) < 0) continue;
        if (waits[0].revents & POLLIN) {
            char drain[64];
            [[maybe_unused]] ssize_t ignored = ::read(_wake[0], drain, sizeof drain);
        }
        if (waits[1].revents & POLLIN) {
            const int fd = tools::ServerWire::acceptClient(_listen);
            if (fd >= 0) {
                std::lock_guard<std::mutex> lock(_mutex);
                Peer p;
                p.fd = fd;
                _peers.push_back(std::move(p));
                _changed.notify_all();
            }
        }
        for (size_t i = 2; i < waits.size(); ++i) {
            if (!(waits[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[65536];
            const ssize_t got = ::recv(waits[i].fd, buffer, sizeof buffer, 0);
            std::lock_guard<std::mutex> lock(_mutex);
            Peer& p = _peers[owners[i - 2]];
            if (p.fd != waits[i].fd) continue;
            if (got > 0) {
                p.bytes.append(buffer, static_cast<size_t>(got));
            } else if (!p.dropped && (got == 0 || (errno != EINTR && errno != EAGAIN))) {
                p.clientClosed = true;
            }
            _changed.notify_all();
        }
    }
}

bool ScriptedServer::waitFor(double seconds, const std::function<bool()>& done) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, std::chrono::duration<double>(seconds), done);
}

ScriptedServer::Peer& ScriptedServer::peer(size_t c) {
    if (c >= _peers.size()) throw std::out_of_range("ScriptedServer: no connection " + std::to_string(c));
    return _peers[c];
}

const ScriptedServer::Peer& ScriptedServer::peer(size_t c) const {
    if (c >= _peers.size()) throw std::out_of_range("ScriptedServer: no connection " + std::to_string(c));
    return _peers[c];
}

size_t ScriptedServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _peers.size();
}

bool ScriptedServer::waitForConnections(size_t count, double seconds) const {
    return waitFor(seconds, [&] { return _peers.size() >= count; });
}

std::string ScriptedServer::received(size_t c) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return peer(c).bytes;
}

bool ScriptedServer::waitForBytes(size_t c, size_t count, double seconds) const {
    return waitFor(seconds, [&] { return c < _peers.size() && _peers[c].bytes.size() >= count; });
}

::testing::AssertionResult ScriptedServer::expect(size_t c, const WireFields& fields, double seconds) {
    const std::string wanted = ServerWire::encode(fields);
    const bool arrived = waitFor(seconds, [&] {
        return c < _peers.size() && _peers[c].bytes.size() - _peers[c].cursor >= wanted.size();
    });
    std::lock_guard<std::mutex> lock(_mutex);
    if (c >= _peers.size()) return ::testing::AssertionFailure() << "no connection " << c;
    Peer& p = _peers[c];
    const std::string got = p.bytes.substr(p.cursor, wanted.size());
    if (!arrived || got != wanted) {
        return ::testing::AssertionFailure() << "connection " << c << " expected [" << ServerWire::hex(wanted)
                                             << "] but got [" << ServerWire::hex(p.bytes.substr(p.cursor)) << "]";
    }
    p.cursor += wanted.size();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScriptedServer::expectNothingMore(size_t c) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const Peer& p = peer(c);
    if (p.cursor == p.bytes.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "connection " << c << " has unexpected bytes ["
                                         << ServerWire::hex(p.bytes.substr(p.cursor)) << "]";
}

std::string ScriptedServer::unread(size_t c) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const Peer& p = peer(c);
    return p.bytes.substr(p.cursor);
}

void ScriptedServer::skip(size_t c, size_t count) {
    std::lock_guard<std::mutex> lock(_mutex);
    Peer& p = peer(c);
    p.cursor = std::min(p.bytes.size(), p.cursor + count);
}

void ScriptedServer::sendRaw(size_t c, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(_mutex);
    Peer& p = peer(c);
    size_t written = 0;
    while (p.fd >= 0 && !p.dropped && written < bytes.size()) {
        const ssize_t n = ::send(p.fd, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
}

void ScriptedServer::sendAndCut(size_t c, const std::string& bytes, size_t count) {
    sendRaw(c, bytes.substr(0, count));
    drop(c);
}

void ScriptedServer::drop(size_t c) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        Peer& p = peer(c);
        if (p.fd >= 0 && !p.dropped) ::shutdown(p.fd, SHUT_RDWR);
        p.dropped = true;
    }
    const char byte = 0;
    [[maybe_unused]] ssize_t ignored = ::write(_wake[1], &byte, 1);
}

bool ScriptedServer::waitForClientClose(size_t c, double seconds) const {
    return waitFor(seconds, [&] { return c < _peers.size() && _peers[c].clientClosed; });
}

bool ScriptedServer::closedByClient(size_t c) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return peer(c).clientClosed;
}

}  // namespace testsupport
