// libFuzzer target: the 6-seat tables in play. The Bear 6-seat connection's
// receive loop (GameSocketUtilOfBear) feeds a running Bear 6-seat table
// (MainGameOfBearModeScene), the standard 6-seat one's
// (GameSocketUtilOfProphet) a running standard 6-seat table
// (MainGameOfProphetScene); each table's poll runs after every message.
// The decoders take any seat of the largest table (0..11); these tables have
// seats 0..5 only.
#include <memory>

#include "BearTableMessages.h"
#include "LocalStateData.h"
#include "MainGameOfBearModeScene.h"
#include "MainGameOfProphetScene.h"
#include "StandardTableMessages.h"
#include "support/ReceiveLoopTarget.h"
#include "support/VariantTableState.h"

fuzzing::ReceiveLoopTarget fuzzing::makeReceiveLoopTarget() {
    ReceiveLoopTarget target;
    target.decoders = {BearTableMessages::decoder("fuzz bear 6-seat table"),
                       StandardTableMessages::decoder("fuzz standard 6-seat table")};
    target.session = SessionInfo{"u42"};
    target.statePerDecoder.push_back(std::make_unique<VariantTableState>(VariantTableState::Table{
        "MainGameOfBearModeScene", LocalStateData::RULES_BEAR_6, 6,
        [] { return static_cast<VariantTableScene*>(MainGameOfBearModeScene::create(12)); }}));
    target.statePerDecoder.push_back(std::make_unique<VariantTableState>(VariantTableState::Table{
        "MainGameOfProphetScene", LocalStateData::RULES_STANDARD_6, 6,
        [] { return static_cast<VariantTableScene*>(MainGameOfProphetScene::create(2)); }}));
    return target;
}
