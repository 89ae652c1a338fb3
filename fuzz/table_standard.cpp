// libFuzzer target: the receive loop of a standard-rules table connection
// (RQSocketUtilMain, GameSocketUtilOfProphet) fed any byte stream.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "StandardTableMessages.h"
#include "support/ReceiveLoopFeed.h"
#include "support/TableState.h"

namespace {

struct Target {
    std::shared_ptr<const MessageDecoder> decoder = StandardTableMessages::decoder("fuzz standard table");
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
    return 0;
}
