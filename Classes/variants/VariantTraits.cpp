/*
 * Builds the rows that set the three variant tables apart. Each function fills a fresh
 * VariantTraits, keeps the defaults for what its table does not use, and points it at one of the
 * static request objects below, which are not owned by the row.
 */
#include "VariantTraits.h"

#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "NetContralForBearGame.h"
#include "TableRequests.h"

namespace {
// Each table's requests over its own facade; stateless, shared by every
// table of the kind.
TableRequestsOf<NetContralForBearGame> bear12Requests;
TableRequestsOf<GameNetControlOfBear> bear6Requests;
TableRequestsOf<GameNetControlOfProphet> standard6Requests;
}  // namespace

VariantTraits VariantTraits::bear12() {
    VariantTraits traits;
    traits.className = "MainGameOfBearScene";
    traits.rulesType = 10;
    traits.table = {12, 10};
    traits.requests = &bear12Requests;
    return traits;
}

VariantTraits VariantTraits::bear6(int code) {
    VariantTraits traits;
    traits.className = "MainGameOfBearModeScene";
    traits.rulesType = code;
    traits.table = {VariantRules::seatsOfCode(code), 12};
    traits.requests = &bear6Requests;
    traits.soundLast = true;
    // enterGameOver reads the stakes only when hasArena is set, so the two lines belong together.
    traits.arena = {102, 103};
    traits.hasArena = true;
    return traits;
}

VariantTraits VariantTraits::standard6(int code) {
    // Only this row names a wolvesAgreedLog; the others log nothing then.
    VariantTraits traits;
    traits.className = "MainGameOfProphetScene";
    traits.rulesType = code;
    traits.table = {VariantRules::seatsOfCode(code), 2};
    traits.requests = &standard6Requests;
    traits.arena = {105, 106};
    traits.hasArena = true;
    traits.wolvesAgreedLog = "狼人操作完毕";
    return traits;
}
