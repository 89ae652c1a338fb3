#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One whole message of the servers' wire format, encoded into one buffer so
// that a connection can write it under its lock in one go: 32-bit
// little-endian ints and strings prefixed with their byte count. An empty
// string is written as the count 0: leaving it out would shift every later
// field for the peer.
class WireMessage {
public:
    WireMessage() = default;
    // A message that starts with its tag, e.g. WireMessage("<#SET_READY#>").
    explicit WireMessage(std::string_view tag) { putString(tag); }

    WireMessage& putInt(int32_t value);
    WireMessage& putString(std::string_view text);

    const std::string& bytes() const { return _bytes; }
    bool empty() const { return _bytes.empty(); }

    static void appendInt(std::string& out, int32_t value);

private:
    std::string _bytes;
};
