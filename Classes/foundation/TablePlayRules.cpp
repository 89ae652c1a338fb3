/*
 * Turns the table's state into decisions, returned as plain values for the caller to carry out;
 * nothing is sent or charged here. For a seat tap, tapFromTable copies PlayerData into a context,
 * the caller adds what the prompts show, and seatTap picks the living or the dead player's rules
 * from it. The dead player's taps and give-ups both branch on sheriffAndHunter, so a change to
 * that code touches both. giftThrow chains picker index, gift type and price before it compares
 * the money.
 */
#include "TablePlayRules.h"

#include "ENGameGiftItemType.h"
#include "PayData.h"
#include "PlayerData.h"

namespace TablePlayRules {

using namespace GameStates;

bool tapOpensPlayerCard(int shownState) { return TableRules::isSpeechState(shownState); }

SeatTapContext tapFromTable(int shownState, int seat, const TableShape& shape) {
    SeatTapContext tap;
    tap.shape = shape;
    tap.shownState = shownState;
    tap.self = TableRules::LocalPlayer::fromTable(shape);
    tap.seat = seat;
    // Leaves before the reads below, which use the seat as an array index. seatAlive keeps its
    // default false, so seatTap answers None for such a context.
    if (!shape.isSeat(seat)) return tap;
    tap.seatAlive = !PlayerData::allPlayerDie[seat];
    tap.seatIdentity = PlayerData::playerIdentity[seat];
    tap.actionFinished = PlayerData::isActionFinish;
    tap.poisonsLeft = PlayerData::warlockkillCount;
    tap.guardBefore = PlayerData::guardBefore;
    // A local player without a seat has no entry to read, so own values fall back to 0 here and to
    // false for ownTiredUp.
    tap.ownSheriffUp = tap.self.seat >= 0 ? PlayerData::sheriffUp[tap.self.seat] : 0;
    tap.seatSheriffUp = PlayerData::sheriffUp[seat];
    tap.isPK = PlayerData::isPK;
    tap.ownTiredUp = tap.self.seat >= 0 && PlayerData::tiredUp[tap.self.seat];
    tap.seatTiredUp = PlayerData::tiredUp[seat];
    tap.sheriffAndHunter = PlayerData::sheriffAndHunter;
    tap.bulletCount = PlayerData::bulletCount;
    tap.sheriffId = PlayerData::sheriffId;
    return tap;
}

namespace {

SeatTap livingPlayerTap(const SeatTapContext& tap) {
    const TableRules::LocalPlayer& self = tap.self;
    switch (tap.shownState) {
        case stateNightAction:
            // Stands before the role checks, so a finished action also ends the wolves' repeated
            // picks.
            if (tap.actionFinished) return SeatTap::None;
            // The prophet checks another seat she does not know yet; her first
            // tap ends the check (the scene marks the action finished).
            if (self.is(PlayerData::IDENTITY_PROPHET)) {
                return !self.sits(tap.seat) && tap.seatIdentity == PlayerData::IDENTITY_HIDDEN ? SeatTap::ProphetCheck
                                                                                              : SeatTap::None;
            }
            // The guard may guard herself, never the seat of the night before.
            if (self.is(PlayerData::IDENTITY_GUARD)) {
                // With guardBefore at -1, the context's default, no seat is ruled out.
                return tap.seat != tap.guardBefore ? SeatTap::Guard : SeatTap::None;
            }
            // A wolf may pick again and again, any living seat.
            if (self.is(PlayerData::IDENTITY_WOLF)) return SeatTap::WolfPick;
            return SeatTap::None;
        case stateWitchAction:
            // tapFromTable leaves witchPoisonStep at 0, so a tap poisons only after the caller has
            // put step 1 into the context.
            if (self.is(PlayerData::IDENTITY_WITCH) && tap.poisonsLeft > 0 && !tap.actionFinished &&
                tap.witchPoisonStep == 1) {
                return SeatTap::WitchPoison;
            }
            return SeatTap::None;
        case stateSheriffVote:
            // Only who never ran votes, and only for a candidate.
            if (tap.ownSheriffUp == 0 && !tap.actionFinished && tap.seatSheriffUp == 1) return SeatTap::SheriffVote;
            return SeatTap::None;
        case stateExileVote:
            if (tap.actionFinished) return SeatTap::None;
            // In a tie-break vote the candidates do not vote and only they can be voted for.
            if (tap.isPK && (tap.ownTiredUp || !tap.seatTiredUp)) return SeatTap::None;
            // Outside a tie-break no candidate test applies: any living seat can be voted for, the
            // player's own included.
            return SeatTap::ExileVote;
        default: return SeatTap::None;
    }
}

SeatTap deadPlayerTap(const SeatTapContext& tap) {
    // Only the player whose dead-skill prompt is open acts, and only then.
    if (tap.shownState != stateDeadSkill || !tap.deadSkillOffered) return SeatTap::None;
    const TableRules::LocalPlayer& self = tap.self;
    // 0 means a single skill, 2 that the badge comes first, 1 that the shot remains after it. Only
    // case 0 looks at the role; 2 and 1 rely on the value having been set for a hunter who is also
    // sheriff, as TableRules::sheriffAndHunterOnEntry does for 2.
    switch (tap.sheriffAndHunter) {
        case 0:
            if (self.is(PlayerData::IDENTITY_HUNTER)) {
                return tap.bulletCount > 0 ? SeatTap::HunterShot : SeatTap::None;
            }
            return self.sits(tap.sheriffId) ? SeatTap::SheriffBadge : SeatTap::None;
        case 2: return SeatTap::BadgeBeforeShot;
        case 1: return tap.bulletCount > 0 ? SeatTap::ShotAfterBadge : SeatTap::None;
        default: return SeatTap::None;
    }
}

}  // namespace

SeatTap seatTap(const SeatTapContext& tap) {
    // The target must be alive whoever taps, so a dead hunter cannot shoot a dead seat, nor a dead
    // sheriff pass the badge to one.
    if (!TableRules::isSeat(tap.seat, tap.shape) || !tap.seatAlive) return SeatTap::None;
    if (tap.self.dead) return deadPlayerTap(tap);
    if (tap.self.alive) return livingPlayerTap(tap);
    return SeatTap::None;  // the own seat is not at the table
}

// Reads neither self.dead nor whether a prompt is open; asking only while the dead player's prompt
// stands is up to the caller.
DeadGiveUp deadGiveUp(const TableRules::LocalPlayer& self, int sheriffAndHunter, int bulletCount, int sheriffId) {
    switch (sheriffAndHunter) {
        case 0:
            if (self.is(PlayerData::IDENTITY_HUNTER)) return DeadGiveUp::HunterGivesUp;
            return self.sits(sheriffId) ? DeadGiveUp::SheriffGivesUp : DeadGiveUp::None;
        case 2: return bulletCount > 0 ? DeadGiveUp::BadgeGivenUp : DeadGiveUp::None;
        case 1: return DeadGiveUp::ShotGivenUp;
        default: return DeadGiveUp::None;
    }
}

int giftTypeOfPickerIndex(int index) {
    if (index >= 1 && index <= 3) return index;
    // Shifts the picker index into the good gifts' range: 4 + 96 = 100, 8 + 96 = 104.
    if (index >= 4 && index <= 8) return index + 96;
    if (index == 9) return GIFT_TYPE_WIPER;
    return 0;
}

int giftPrice(int type) {
    switch (type) {
        case GIFT_TYPE_ROTTEN_EGG: return PayData::payGift_egg;
        case GIFT_TYPE_SLIPPER: return PayData::payGift_slipper;
        case GIFT_TYPE_EXCREMENT: return PayData::payGift_excrement;
        case GIFT_TYPE_JUNK_BIRD: return PayData::payGift_junkbird;
        case GIFT_TYPE_PERFECT_666: return PayData::payGift_666;
        case GIFT_TYPE_LOVE_GESTURE: return PayData::payGift_love;
        case GIFT_TYPE_HUSKY: return PayData::payGift_husky;
        case GIFT_TYPE_VILLA: return PayData::payGift_villa;
        case GIFT_TYPE_WIPER: return PayData::payGift_wiper;
        default: return 0;
    }
}

// The tests run from state to speaker to money, and type and price stay 0 when one of the first
// two fails.
GiftThrow giftThrow(int shownState, int speaker, int pickerIndex, int money, const TableShape& shape) {
    GiftThrow result;
    if (!TableRules::isSpeechState(shownState)) return result;
    if (!TableRules::isSeat(speaker, shape)) {
        result.outcome = GiftThrow::NoSpeaker;
        return result;
    }
    result.type = giftTypeOfPickerIndex(pickerIndex);
    result.price = giftPrice(result.type);
    // Having exactly the price is enough. An index that throws nothing has price 0, so with money
    // 0 the test 0 < 0 fails and the outcome becomes NoGift, not ShortOfMoney.
    if (money < result.price) {
        result.outcome = GiftThrow::ShortOfMoney;
    } else {
        result.outcome = result.type == 0 ? GiftThrow::NoGift : GiftThrow::Throw;
    }
    return result;
}

}  // namespace TablePlayRules
