/*
 * Decodes ints, strings and list counts from a buffer that fill() refills from the byte source.
 * Fields may straddle refills, so the readers loop, taking what is buffered and advancing _begin
 * and _consumed together.
 */
#include "WireReader.h"

#include <algorithm>

void WireReader::fail(Error error) {
    // Keeps the first error, which is the cause; later ones would only be consequences.
    if (_error == Error::None) _error = error;
}

bool WireReader::fill() {
    if (!ok()) return false;
    // Refilling waits until the buffer is drained, so resetting both indexes loses no unread byte.
    if (_begin < _end) return true;
    _begin = _end = 0;
    const long got = _source.readSome(_buffer, sizeof _buffer);
    if (got == ByteSource::kEnd) {
        fail(Error::EndOfStream);
        return false;
    }
    if (got < 0) {
        fail(Error::ReadFailed);
        return false;
    }
    _end = static_cast<size_t>(got);
    return true;
}

int32_t WireReader::readInt() {
    uint8_t bytes[4];
    size_t have = 0;
    // With one byte left in the buffer, the first pass takes 1 and the next, after a refill, takes
    // up to 3.
    while (have < 4) {
        if (!fill()) return 0;
        const size_t take = std::min(static_cast<size_t>(4) - have, _end - _begin);
        std::copy(_buffer + _begin, _buffer + _begin + take, bytes + have);
        _begin += take;
        _consumed += take;
        have += take;
    }
    const uint32_t bits = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                          (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return static_cast<int32_t>(bits);
}

std::string WireReader::readString() {
    const int32_t length = readInt();
    // Without this check, the 0 returned by a failed readInt() would pass for a valid empty
    // string.
    if (!ok()) return std::string();
    if (length < 0 || length > kMaxStringLength) {
        fail(Error::BadLength);
        return std::string();
    }
    // Grows with the bytes that actually arrive, never with the announcement.
    std::string text;
    size_t missing = static_cast<size_t>(length);
    while (missing > 0) {
        // A stream that ends midway discards the partial text, though its bytes remain counted in
        // _consumed.
        if (!fill()) return std::string();
        const size_t take = std::min(missing, _end - _begin);
        text.append(reinterpret_cast<const char*>(_buffer + _begin), take);
        _begin += take;
        _consumed += take;
        missing -= take;
    }
    return text;
}

int32_t WireReader::readCount(int32_t max) {
    const int32_t count = readInt();
    if (!ok()) return 0;
    if (count < 0) return 0;
    // A count equal to max passes: with the default, 4096 is accepted and 4097 fails.
    if (count > max) {
        fail(Error::BadCount);
        return 0;
    }
    return count;
}

const char* WireReader::describe(Error error) {
    switch (error) {
        case Error::None: return "no error";
        case Error::EndOfStream: return "stream closed by the peer";
        case Error::ReadFailed: return "read failed";
        case Error::BadLength: return "string length out of range";
        case Error::BadCount: return "list count out of range";
    }
    return "unknown error";
}
