#include "SocketByteSource.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

long SocketByteSource::readSome(uint8_t* buffer, size_t capacity) {
    for (;;) {
        const ssize_t got = ::recv(_descriptor, buffer, capacity, 0);
        if (got > 0) return static_cast<long>(got);
        if (got == 0) return kEnd;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Only a socket with a receive timeout gets here: wait for data
            // instead of spinning.
            pollfd waiting{_descriptor, POLLIN, 0};
            ::poll(&waiting, 1, -1);
            continue;
        }
        _lastError = errno;
        return kFailed;
    }
}
