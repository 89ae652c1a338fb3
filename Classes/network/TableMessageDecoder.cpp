/*
 * Takes one message off the stream per call, dispatching on its tag; the result is false only when
 * a read fails.
 */
#include "TableMessageDecoder.h"

#include "engine/Log.h"

bool TableMessageDecoder::decode(WireReader& in, const SessionInfo& session, DecodedMessage& out) const {
    out.tag = in.readString();
    if (!in.ok()) return false;
    const auto handler = _handlers.find(out.tag);
    if (handler == _handlers.end()) {
        out.known = false;
        // A garbled tag can be long and binary: log only its start.
        const std::string shown = out.tag.size() > 64 ? out.tag.substr(0, 64) + "..." : out.tag;
        engine::log("%s: unknown tag \"%s\" (%zu bytes) skipped", _name.c_str(), shown.c_str(), out.tag.size());
        // Still true, since the tag itself was read intact; out.known is what marks the skip.
        return true;
    }
    handler->second(in, session, out);
    return in.ok();
}
