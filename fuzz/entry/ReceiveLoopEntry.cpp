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
    // Each model once before any input, so that what a model keeps for the
    // process (its observers) is there before any fresh state is counted.
    for (size_t i = 0; i < g_target->decoders.size(); ++i) fuzzing::resetAll(g_target->stateOf(i));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (size_t i = 0; i < g_target->decoders.size(); ++i) {
        fuzzing::feedWholeAndSegmented(*g_target->decoders[i], g_target->session, g_target->stateOf(i), data, size);
    }
    return 0;
}
