#pragma once

#include <functional>
#include <string>

// What a receive thread made of one whole message. The receive thread writes
// `reply` on the message's own connection at once and hands `apply` to the
// main thread, which stores the values, then raises the flags, then posts the
// notifications.
struct DecodedMessage {
    std::string tag;
    std::function<void()> apply;  // main thread; empty when the message changes nothing
    std::string reply;            // bytes of an answer on this connection; empty for none
    bool known = true;            // false: a tag outside the vocabulary, skipped
    bool endsConnection = false;  // the connection closes after this message
};

// Facts about the connection that a decoder may need besides the bytes:
// the user id that this connection greeted the server with.
struct SessionInfo {
    std::string userId;
};
