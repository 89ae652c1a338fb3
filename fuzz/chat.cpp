// libFuzzer target: the receive loop of the chat connection
// (RQSocketUtilOfChat) fed any byte stream: length-prefixed JSON texts.
#include <memory>

#include "RQSocketUtilOfChat.h"
#include "support/ChatState.h"
#include "support/ReceiveLoopTarget.h"

fuzzing::ReceiveLoopTarget fuzzing::makeReceiveLoopTarget() {
    return {{RQSocketUtilOfChat::decoder()}, SessionInfo{}, std::make_unique<ChatState>(), {}};
}
