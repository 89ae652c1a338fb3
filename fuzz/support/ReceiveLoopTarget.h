#pragma once

#include <memory>
#include <vector>

#include "support/ReceiveLoopFeed.h"

namespace fuzzing {

// What one fuzz target plays: the decoders of one receive loop (each fed the
// same input), the session its connection greets with, and the state model
// they write to.
struct ReceiveLoopTarget {
    std::vector<std::shared_ptr<const MessageDecoder>> decoders;
    SessionInfo session;
    std::unique_ptr<StateModel> state;
};

// Defined by each target's own file; called once per process, after the
// engine is set up.
ReceiveLoopTarget makeReceiveLoopTarget();

}  // namespace fuzzing
