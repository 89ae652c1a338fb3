/*
 * Carries requests between a server's sockets and its script. listenOn opens the IPv4 listening
 * socket, next cuts one decoded request at a time off the front of the received bytes, and
 * writeAll sends bytes out in as many pieces as the socket takes. No state is kept between calls:
 * bytes not yet decoded stay in the caller's inbox.
 */
#include "ScriptRequests.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tools {

bool ScriptRequests::writeAll(int fd, const std::string& bytes, int wake) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_DONTWAIT keeps a full send buffer from blocking here, where `wake` could not be
        // noticed; the waiting is left to poll. MSG_NOSIGNAL turns a closed peer into an error
        // instead of a SIGPIPE.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        pollfd waits[2] = {{fd, POLLOUT, 0}, {wake, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0 && errno != EINTR) return false;
        if (waits[1].revents) return false;
    }
    return true;
}

namespace {

std::string fieldText(const WireField& field) {
    return field.isInt ? std::to_string(field.number) : "\"" + field.text + "\"";
}

}  // namespace

std::string TableRequest::text() const {
    std::string out = tag;
    for (const auto& field : fields) out += " " + fieldText(field);
    return out;
}

ScriptRequests::Read ScriptRequests::next(std::string& inbox, const FieldTable& table, TableRequest& request) {
    size_t offset = 0;
    std::string tag;
    if (!ServerWire::readText(inbox, offset, tag, 256)) {
        // readText sets the offset to npos only for a bad length, which tells a lost stream from a
        // short one.
        return offset == std::string::npos ? Read::Unreadable : Read::Partial;
    }
    request = TableRequest();
    request.tag = tag;
    auto known = table.find(tag);
    if (known == table.end()) return Read::Unknown;
    for (char type : known->second) {
        if (type == 'i') {
            int32_t v = 0;
            // Nothing has been erased yet, so the next call decodes this request again from its
            // tag.
            if (!ServerWire::readInt(inbox, offset, v)) return Read::Partial;
            request.fields.emplace_back(static_cast<int>(v));
        } else {
            std::string s;
            if (!ServerWire::readText(inbox, offset, s)) {
                return offset == std::string::npos ? Read::Unreadable : Read::Partial;
            }
            request.fields.emplace_back(s);
        }
    }
    inbox.erase(0, offset);
    return Read::Whole;
}

int ScriptRequests::listenOn(const std::string& host, uint16_t port, uint16_t& bound, std::string& error) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        error = "not an IPv4 address: " + host;
        return -1;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return -1;
    }
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        // The message is built before close, which may change errno.
        error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // With port 0 the system picks the port, so it is read back from the socket.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    bound = ntohs(address.sin_port);
    return fd;
}

}  // namespace tools
