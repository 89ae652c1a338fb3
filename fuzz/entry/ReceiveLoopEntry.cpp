// The libFuzzer entry points shared by every receive-loop target; each
// target's file only says what it plays (makeReceiveLoopTarget).
#include <cstddef>
#include <cstdint>

#include "support/ReceiveLoopTarget.h"

namespace {
fuzzing::ReceiveLoopTarget* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::initEngine();
    g_target = new fuzzing::ReceiveLoopTarget(fuzzing::makeReceiveLoopTarget());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& decoder : g_target->decoders) {
        fuzzing::feedWholeAndSegmented(*decoder, g_target->session, *g_target->state, data, size);
    }
    return 0;
}
