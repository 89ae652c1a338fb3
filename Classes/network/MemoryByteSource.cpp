/*
 * Serves a buffer from memory in pieces, moving a position forward until kEnd: ten bytes with a
 * segment of 4 come as 4, 4 and 2.
 */
#include "MemoryByteSource.h"

#include <algorithm>
#include <cstring>

MemoryByteSource::MemoryByteSource(std::string bytes, size_t segment) : _bytes(std::move(bytes)), _segment(segment) {}

long MemoryByteSource::readSome(uint8_t* buffer, size_t capacity) {
    if (_position >= _bytes.size()) return kEnd;
    size_t count = std::min(capacity, _bytes.size() - _position);
    if (_segment > 0) count = std::min(count, _segment);
    std::memcpy(buffer, _bytes.data() + _position, count);
    _position += count;
    return static_cast<long>(count);
}
