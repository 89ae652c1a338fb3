#pragma once

#include <cstdint>
#include <string>

// Opens a TCP connection: host lookup with getaddrinfo (thread-safe), then a
// connect bounded by a timeout that a wake-up descriptor can cut short.
class TcpConnector {
public:
    // Returns the connected, blocking descriptor, or -1 with a reason for the
    // log in `why`. `wakeDescriptor` (-1 for none) becoming readable abandons
    // the attempt.
    static int connect(const std::string& host, uint16_t port, int timeoutMs, int wakeDescriptor, std::string& why);
};
