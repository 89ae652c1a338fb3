// libFuzzer target: the receive loops of a Bear-rules table connection fed
// any byte stream: the full vocabulary (RQSocketUtilBear,
// GameSocketUtilOfBear) and the one without the shop tags (GameSocketUtil).
#include <memory>

#include "BearTableMessages.h"
#include "support/ReceiveLoopTarget.h"
#include "support/TableState.h"

fuzzing::ReceiveLoopTarget fuzzing::makeReceiveLoopTarget() {
    return {{BearTableMessages::decoder("fuzz bear table"), BearTableMessages::decoderWithoutShop("fuzz bear table")},
            SessionInfo{"u42"},
            std::make_unique<TableState>(),
            {}};
}
