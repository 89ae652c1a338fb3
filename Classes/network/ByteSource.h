#pragma once

#include <cstddef>
#include <cstdint>

// Where a WireReader gets its bytes: a socket on a receive thread, or a buffer
// in memory (benchmarks, fuzzing, decoding tests), so that the same reader and
// decoders run with or without a socket.
class ByteSource {
public:
    enum : long { kEnd = 0, kFailed = -1 };

    virtual ~ByteSource() = default;
    // Reads up to `capacity` bytes into `buffer`, waiting for at least one.
    // Returns the count read, kEnd when the peer has closed the stream, or
    // kFailed on an error.
    virtual long readSome(uint8_t* buffer, size_t capacity) = 0;
};
