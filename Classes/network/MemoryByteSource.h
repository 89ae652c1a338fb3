#pragma once

#include <string>

#include "ByteSource.h"

// A byte source over a copy of a buffer. With a segment size it hands the
// bytes out at most that many at a time, as a slow network would.
class MemoryByteSource : public ByteSource {
public:
    explicit MemoryByteSource(std::string bytes, size_t segment = 0);
    long readSome(uint8_t* buffer, size_t capacity) override;

    // Starts over from the first byte (benchmarks replay one recording).
    void rewind() { _position = 0; }
    bool exhausted() const { return _position >= _bytes.size(); }

private:
    std::string _bytes;
    size_t _segment;
    size_t _position = 0;
};
