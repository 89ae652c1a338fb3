#pragma once

#include "ByteSource.h"

// Bytes from a connected socket, for the connection's own receive thread. An
// interrupted or would-block read is retried; shutting the socket down wakes
// a read that waits (it then ends like a close by the peer).
class SocketByteSource : public ByteSource {
public:
    explicit SocketByteSource(int descriptor) : _descriptor(descriptor) {}
    long readSome(uint8_t* buffer, size_t capacity) override;
    // errno of the last failed read, for the log.
    int lastError() const { return _lastError; }

private:
    int _descriptor;
    int _lastError = 0;
};
