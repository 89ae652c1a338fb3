// libFuzzer target: the receive loop of the login and lobby connection
// (RQSocketUtil) fed any byte stream.
#include <memory>

#include "LobbyMessages.h"
#include "support/LobbyState.h"
#include "support/ReceiveLoopTarget.h"

fuzzing::ReceiveLoopTarget fuzzing::makeReceiveLoopTarget() {
    return {{std::make_shared<const TableMessageDecoder>(LobbyMessages::vocabulary("fuzz lobby"))},
            SessionInfo{},
            std::make_unique<LobbyState>(),
            {}};
}
