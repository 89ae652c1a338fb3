#pragma once

#include <memory>
#include <vector>

#include "support/ReceiveLoopFeed.h"

namespace fuzzing {

// What one fuzz target plays: the decoders of one receive loop (each fed the
// same input), the session its connection greets with, and the state model
// they write to; or, where each decoder feeds a state of its own (a table
// scene of its rules), one model per decoder in `statePerDecoder`.
struct ReceiveLoopTarget {
    std::vector<std::shared_ptr<const MessageDecoder>> decoders;
    SessionInfo session;
    std::unique_ptr<StateModel> state;
    std::vector<std::unique_ptr<StateModel>> statePerDecoder;

    StateModel& stateOf(size_t decoder) const {
        return statePerDecoder.empty() ? *state : *statePerDecoder.at(decoder);
    }
};

// Defined by each target's own file; called once per process, after the
// engine is set up.
ReceiveLoopTarget makeReceiveLoopTarget();

}  // namespace fuzzing
