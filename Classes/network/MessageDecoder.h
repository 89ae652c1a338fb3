#pragma once

#include "DecodedMessage.h"
#include "WireReader.h"

// Turns the bytes of one message into a DecodedMessage. One decoder serves a
// connection's whole life; it is shared read-only between threads.
class MessageDecoder {
public:
    virtual ~MessageDecoder() = default;
    // Reads exactly one message. False when the reader failed before the
    // message was whole: the message is dropped and the connection closes.
    virtual bool decode(WireReader& in, const SessionInfo& session, DecodedMessage& out) const = 0;
};
