#pragma once

#include <functional>

#include "TablePlayRules.h"

class TableRequests;

// What a player's decided action sends, the same at every table: the request
// of a seat tap or of a dead player's give-up, and the gift thrown at the
// speaker. The tables decide with TablePlayRules (or VariantPlayRules) and
// keep what they show; only the wire is here.
namespace TableActions {

// The request a seat tap chose, for `seat`; None sends nothing.
void send(TableRequests& requests, TablePlayRules::SeatTap tap, int seat);
// The refusal a dead player's give-up chose; None sends nothing.
void send(TableRequests& requests, TablePlayRules::DeadGiveUp giveUp);

// Throws the picker's gift at the speaker and takes its price from the
// diamonds at once, or logs why not; too few diamonds open the recharge
// alert (`showRecharge`) instead. Returns whether the gift went out.
bool throwGift(TableRequests& requests, int shownState, int speaker, int pickerIndex, const TableShape& shape,
               const std::function<void()>& showRecharge);

}  // namespace TableActions
