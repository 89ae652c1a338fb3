// libFuzzer target: the receive loop of a standard-rules table connection
// (RQSocketUtilMain, GameSocketUtilOfProphet) fed any byte stream.
#include <memory>

#include "StandardTableMessages.h"
#include "support/ReceiveLoopTarget.h"
#include "support/TableState.h"

fuzzing::ReceiveLoopTarget fuzzing::makeReceiveLoopTarget() {
    return {
        {StandardTableMessages::decoder("fuzz standard table")}, SessionInfo{"u42"}, std::make_unique<TableState>(), {}};
}
