// libFuzzer target: the receive loops of a Bear-rules table connection fed
// any byte stream: the full vocabulary (RQSocketUtilBear,
// GameSocketUtilOfBear) and the one without the shop tags (GameSocketUtil).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "BearTableMessages.h"
#include "support/ReceiveLoopFeed.h"
#include "support/TableState.h"

namespace {

struct Target {
    std::shared_ptr<const MessageDecoder> decoder = BearTableMessages::decoder("fuzz bear table");
    std::shared_ptr<const MessageDecoder> withoutShop = BearTableMessages::decoderWithoutShop("fuzz bear table");
    SessionInfo session{"u42"};
    fuzzing::TableState state;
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
    fuzzing::feedWholeAndSegmented(*g_target->withoutShop, g_target->session, g_target->state, data, size);
    return 0;
}
