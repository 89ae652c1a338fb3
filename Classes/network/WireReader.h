#pragma once

#include <cstdint>
#include <string>

#include "ByteSource.h"

// Reads the fields of server messages from a byte source, bounded so that no
// peer can make it allocate what it merely announces.
//
// The first failure is sticky: from then on every read returns 0 or an empty
// text without touching the source, and ok() is false. A decoder therefore
// reads all fields of a message straight through and the caller drops the
// whole message when ok() turns false, so nothing half-read is ever stored.
class WireReader {
public:
    // Longest string field accepted; a longer announced length is an error.
    static constexpr int32_t kMaxStringLength = 1 << 20;
    // Largest count of entries in a list field accepted. Real lists hold at
    // most a few dozen entries; this leaves ample room and still refuses a
    // count that only a broken or hostile peer would send.
    static constexpr int32_t kMaxCount = 4096;

    enum class Error {
        None,
        EndOfStream,  // the peer closed the stream
        ReadFailed,   // the source reported an error
        BadLength,    // a string length below 0 or above kMaxStringLength
        BadCount,     // a list count above its bound
    };

    explicit WireReader(ByteSource& source) : _source(source) {}
    WireReader(const WireReader&) = delete;
    WireReader& operator=(const WireReader&) = delete;

    int32_t readInt();
    std::string readString();
    // A list count: a negative count reads as 0 entries, one above `max` fails.
    int32_t readCount(int32_t max = kMaxCount);
    // A flag field: any non-zero int is true.
    bool readBool() { return readInt() != 0; }

    bool ok() const { return _error == Error::None; }
    Error error() const { return _error; }
    static const char* describe(Error error);
    // Bytes taken for fields so far, partly read ones included (tells a
    // clean end between two messages from a message cut short).
    uint64_t consumed() const { return _consumed; }
    // Bytes received from the source but not yet read as fields.
    size_t buffered() const { return _end - _begin; }

private:
    bool fill();  // at least one more byte in the buffer, or a sticky error
    void fail(Error error);

    ByteSource& _source;
    Error _error = Error::None;
    uint64_t _consumed = 0;
    size_t _begin = 0;
    size_t _end = 0;
    uint8_t _buffer[16384];
};
