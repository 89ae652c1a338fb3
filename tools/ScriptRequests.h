#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ServerWire.h"

namespace tools {

// A request the client wrote, decoded by the request table of its protocol.
struct TableRequest {
    std::string tag;
    std::vector<WireField> fields;
    int connection = 0;  // 0 for the first connection, 1 after the first rejoin, ...
    std::string text() const;
};

// The requests of one protocol: each tag with the types of its fields
// ('i' int, 's' text), and the reading of whole requests off a stream.
struct ScriptRequests {
    using FieldTable = std::map<std::string, std::string>;
    enum class Read {
        Whole,       // `request` holds the next request, its bytes are gone from `inbox`
        Partial,     // wait for more bytes
        Unreadable,  // a negative or oversized length: the stream is lost
        Unknown,     // a tag without a field layout: nothing after it can be read in step
    };
    // On Unknown, `request.tag` names the tag.
    static Read next(std::string& inbox, const FieldTable& table, TableRequest& request);
    // "HOST:PORT" listening socket (port 0: any free port), its bound port
    // in `bound`; -1 with `error` when it cannot listen.
    static int listenOn(const std::string& host, uint16_t port, uint16_t& bound, std::string& error);
    // Writes all of `bytes` to the connection `fd`, waiting for room as long
    // as the client takes to read but not once `wake` is readable (the
    // server is stopping): a client that stops reading cannot hold up a
    // stop. False when the connection broke or the server stopped.
    static bool writeAll(int fd, const std::string& bytes, int wake);
};

}  // namespace tools
