// libFuzzer target: the receive loop of the chat connection
// (RQSocketUtilOfChat) fed any byte stream: length-prefixed JSON texts.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "RQSocketUtilOfChat.h"
#include "support/ChatState.h"
#include "support/ReceiveLoopFeed.h"

namespace {

struct Target {
    std::shared_ptr<const MessageDecoder> decoder = RQSocketUtilOfChat::decoder();
    SessionInfo session{};
    fuzzing::ChatState state;
};

Target* g_target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::initEngine();
    g_target = new Target();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::feedWholeAndSegmented(*g_target->decoder, g_target->session, g_target->state, data, size);
    return 0;
}
