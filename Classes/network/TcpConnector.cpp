/*
 * Resolves a host to IPv4 addresses and tries them in order until one connects, the shared
 * deadline passes for them all, or the wake descriptor cancels the attempt. Each failed try closes
 * its own socket and leaves its reason in `why`; the caller owns the descriptor that is returned.
 */
#include "TcpConnector.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// Clamped at 0 because poll() takes a negative timeout as endless: 3 ms past the deadline gives 0,
// an immediate check, not -3.
int remainingMs(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// One address: non-blocking connect, wait for it, then back to blocking.
int connectOne(const addrinfo& address, std::chrono::steady_clock::time_point deadline, int wakeDescriptor,
               std::string& why) {
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        why = std::string("socket: ") + std::strerror(errno);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    // EINPROGRESS is the normal answer of a non-blocking connect; the result is collected after
    // the poll below.
    if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) {
        why = std::string("connect: ") + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // Repeats only when a signal interrupts poll(), each time with the time still left, so signals
    // cannot stretch the deadline.
    for (;;) {
        pollfd waits[2] = {{fd, POLLOUT, 0}, {wakeDescriptor, POLLIN, 0}};
        const int ready = ::poll(waits, wakeDescriptor >= 0 ? 2 : 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            why = "connect: timed out";
            ::close(fd);
            return -1;
        }
        // Checked before the socket's result, so a cancel wins even when the connection completes
        // in the same poll.
        if (ready < 0 || (wakeDescriptor >= 0 && (waits[1].revents & POLLIN))) {
            why = "connect: cancelled";
            ::close(fd);
            return -1;
        }
        break;
    }
    // A socket also becomes ready when its connect failed; SO_ERROR tells the two apart.
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
    if (error != 0) {
        why = std::string("connect: ") + std::strerror(error);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Turns off Nagle's algorithm so that small messages are not held back to be merged.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

}  // namespace

int TcpConnector::connect(const std::string& host, uint16_t port, int timeoutMs, int wakeDescriptor, std::string& why) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    addrinfo hints{};
    hints.ai_family = AF_INET;  // the servers listen on IPv4
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int lookup = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (lookup != 0 || found == nullptr) {
        why = std::string("host lookup: ") + ::gai_strerror(lookup);
        return -1;
    }
    int fd = -1;
    for (const addrinfo* address = found; address != nullptr && fd < 0; address = address->ai_next) {
        fd = connectOne(*address, deadline, wakeDescriptor, why);
        // A cancel ends the whole attempt, while other failures move on to the next address. The
        // text must stay identical to the one set in connectOne().
        if (why == "connect: cancelled") break;
    }
    ::freeaddrinfo(found);
    return fd;
}
