#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// One field of a server message: an int or a text.
struct WireField {
    WireField(int value) : isInt(true), number(value) {}
    WireField(const char* value) : text(value) {}
    WireField(std::string value) : text(std::move(value)) {}

    bool isInt = false;
    int32_t number = 0;
    std::string text;
};
using WireFields = std::vector<WireField>;

// The servers' side of the wire format (32-bit little-endian ints, strings
// prefixed with their byte count), written apart from the client's codec so
// that a fault in one is not mirrored by the other.
struct ServerWire {
    static std::string int32(int32_t value);
    static std::string text(const std::string& value);
    static std::string encode(const WireFields& fields);
    static std::string hex(const std::string& bytes);
    // Reads an int or a string at `offset` of `bytes`; false when the bytes end first.
    static bool readInt(const std::string& bytes, size_t& offset, int32_t& value);
    static bool readText(const std::string& bytes, size_t& offset, std::string& value, size_t maxLength = 1 << 20);

    // Accepts the next client of `listen` (close-on-exec), or -1. Its small
    // messages go out as they are written, as the client's do: waiting for
    // the client's acknowledgement (Nagle) would hold a burst of them back and
    // hand the client several steps of the game as one.
    static int acceptClient(int listen);
};

}  // namespace tools
