/*
 * Encodes ints and length-prefixed strings onto the end of one growing buffer.
 */
#include "WireMessage.h"

// Shifts fix the byte order whatever the host's own: 258 becomes 02 01 00 00, and -1 becomes FF FF
// FF FF.
void WireMessage::appendInt(std::string& out, int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    const char le[4] = {static_cast<char>(bits & 0xff), static_cast<char>((bits >> 8) & 0xff),
                        static_cast<char>((bits >> 16) & 0xff), static_cast<char>((bits >> 24) & 0xff)};
    out.append(le, 4);
}

WireMessage& WireMessage::putInt(int32_t value) {
    appendInt(_bytes, value);
    return *this;
}

WireMessage& WireMessage::putString(std::string_view text) {
    appendInt(_bytes, static_cast<int32_t>(text.size()));
    _bytes.append(text.data(), text.size());
    return *this;
}
