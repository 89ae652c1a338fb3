/*
 * Gives tests a TCP connection to a server on the loopback address, with requests encoded and
 * replies decoded by ServerWire. Received bytes pile up in one buffer and a cursor marks how far
 * the readers have got, so a reply may arrive in pieces or several at once. The readers wait for
 * enough bytes before they decode, and must be called in the order in which the server wrote the
 * fields.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tools/ServerWire.h"

namespace toolstest {

using tools::ServerWire;
using tools::WireFields;

// A bare client: writes encoded requests and reads whole messages.
class RawClient {
public:
    explicit RawClient(uint16_t port) {
        _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(_fd); }
    bool connected() const { return _connected; }
    void send(const WireFields& fields) { sendRaw(ServerWire::encode(fields)); }
    void sendRaw(const std::string& bytes) {
        // MSG_NOSIGNAL turns a write to a connection the server has closed into a failed assertion
        // instead of a SIGPIPE that would end the test process.
        ASSERT_EQ(::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // Waits for `count` more bytes than already consumed.
    bool waitFor(size_t count, double seconds = 5) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (_bytes.size() - _cursor < count) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            pollfd wait{_fd, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) continue;
            char buffer[4096];
            ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            _bytes.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }
    std::string tag() {
        if (!waitFor(4)) return "";
        // The length is read through a copy of the cursor, because readText takes the prefix again
        // from _cursor. A text of 5 bytes needs 4 + 5 = 9 unread bytes; until they are there
        // nothing is consumed.
        size_t at = _cursor;
        int32_t length = 0;
        ServerWire::readInt(_bytes, at, length);
        if (!waitFor(4 + static_cast<size_t>(length))) return "";
        std::string text;
        ServerWire::readText(_bytes, _cursor, text);
        return text;
    }
    int32_t integer() {
        int32_t value = 0;
        if (waitFor(4)) ServerWire::readInt(_bytes, _cursor, value);
        return value;
    }
    std::string text() { return tag(); }

    // True once the server has closed its end (after what it sent before).
    bool closedByServer(double seconds = 5) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd wait{_fd, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) continue;
            char buffer[4096];
            ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
            if (n <= 0) return true;
            // Bytes that arrive before the close are kept, so the readers can still decode them
            // afterwards.
            _bytes.append(buffer, static_cast<size_t>(n));
        }
        return false;
    }
    void close() {
        ::close(_fd);
        // With -1 here the destructor cannot close a descriptor number that has since been reused.
        _fd = -1;
    }

private:
    int _fd = -1;
    bool _connected = false;
    std::string _bytes;
    size_t _cursor = 0;
};

}  // namespace toolstest
