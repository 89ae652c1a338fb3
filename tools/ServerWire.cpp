/*
 * Builds and reads the bytes of server messages, and accepts the connections they travel on. The
 * readers take a buffer and an offset and move the offset only past a complete value, so a caller
 * can retry from the same place once more bytes are in.
 */
#include "ServerWire.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdio>

namespace tools {

std::string ServerWire::int32(int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    std::string out(4, '\0');
    // Lowest byte first: 258 becomes 02 01 00 00.
    for (int k = 0; k < 4; ++k) out[k] = static_cast<char>(static_cast<unsigned char>(v >> (8 * k)));
    return out;
}

std::string ServerWire::text(const std::string& value) { return int32(static_cast<int32_t>(value.size())) + value; }

std::string ServerWire::encode(const WireFields& fields) {
    std::string out;
    for (const WireField& field : fields) out += field.isInt ? int32(field.number) : text(field.text);
    return out;
}

std::string ServerWire::hex(const std::string& bytes) {
    std::string out;
    // Two digits, a space and the terminator.
    char pair[4];
    for (unsigned char b : bytes) {
        std::snprintf(pair, sizeof pair, "%02x ", b);
        out += pair;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

bool ServerWire::readInt(const std::string& bytes, size_t& offset, int32_t& value) {
    if (bytes.size() < offset + 4) return false;
    uint32_t v = 0;
    // Without the unsigned char step a byte of 0x80 or above could sign-extend and set the higher
    // bits.
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + k])) << (8 * k);
    value = static_cast<int32_t>(v);
    offset += 4;
    return true;
}

bool ServerWire::readText(const std::string& bytes, size_t& offset, std::string& value, size_t maxLength) {
    // Works on a copy: when the length has arrived but its text has not, `offset` must still point
    // at the length.
    size_t at = offset;
    int32_t length = 0;
    if (!readInt(bytes, at, length)) return false;
    if (length < 0 || static_cast<size_t>(length) > maxLength) {
        value.clear();
        offset = std::string::npos;  // unreadable: the caller gives up on this stream
        return false;
    }
    if (bytes.size() < at + static_cast<size_t>(length)) return false;
    value = bytes.substr(at, static_cast<size_t>(length));
    offset = at + static_cast<size_t>(length);
    return true;
}

int ServerWire::acceptClient(int listen) {
    const int fd = ::accept4(listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return -1;
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

}  // namespace tools
