// libFuzzer target: the receive loop of the login and lobby connection
// (RQSocketUtil) fed any byte stream.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "LobbyMessages.h"
#include "support/LobbyState.h"
#include "support/ReceiveLoopFeed.h"

namespace {

struct Target {
    std::shared_ptr<const TableMessageDecoder> decoder =
        std::make_shared<const TableMessageDecoder>(LobbyMessages::vocabulary("fuzz lobby"));
    SessionInfo session{};
    fuzzing::LobbyState state;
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
