/*
 * Turns decisions already taken by the play rules into calls on TableRequests. The two send
 * overloads map each choice to one request, with a mode number where the request takes one.
 * throwGift first asks the rules for an outcome, and only a Throw sends something and changes the
 * local balance.
 */
#include "TableActions.h"

#include "TableRequests.h"
#include "UserData.h"
#include "engine/Log.h"

namespace TableActions {

using TablePlayRules::DeadGiveUp;
using TablePlayRules::SeatTap;

// The seat is passed on unchecked, so the caller must supply one that fits the tap.
void send(TableRequests& requests, SeatTap tap, int seat) {
    switch (tap) {
        case SeatTap::None: return;
        case SeatTap::ProphetCheck: requests.propCheck(seat); return;
        case SeatTap::Guard: requests.guardOne(seat); return;
        case SeatTap::WolfPick: requests.worfKill(seat); return;
        case SeatTap::WitchPoison: requests.warlockKill(seat); return;
        case SeatTap::SheriffVote: requests.selectSheriff(seat); return;
        case SeatTap::ExileVote: requests.selectDie(seat); return;
        case SeatTap::HunterShot: requests.hunterKill(seat, 0); return;
        case SeatTap::SheriffBadge: requests.sheriffFly(seat, 0); return;
        // A sheriff who is the hunter: the badge (mode 2), then the shot (mode 1).
        case SeatTap::BadgeBeforeShot: requests.sheriffFly(seat, 2); return;
        case SeatTap::ShotAfterBadge: requests.hunterKill(seat, 1); return;
        case SeatTap::WhiteWolfKingKill: requests.sendSeatIdOfWhiteWorfKill(seat); return;
    }
}

void send(TableRequests& requests, DeadGiveUp giveUp) {
    switch (giveUp) {
        case DeadGiveUp::None: return;
        // In every give-up, seat -1 stands for nobody chosen, and the request is still sent.
        case DeadGiveUp::HunterGivesUp: requests.hunterKill(-1, 0); return;
        case DeadGiveUp::SheriffGivesUp: requests.sheriffFly(-1, 0); return;
        case DeadGiveUp::BadgeGivenUp: requests.sheriffFly(-1, 2); return;
        case DeadGiveUp::ShotGivenUp: requests.hunterKill(-1, 2); return;
    }
}

bool throwGift(TableRequests& requests, int shownState, int speaker, int pickerIndex, const TableShape& shape,
               const std::function<void()>& showRecharge) {
    // The rules judge the balance as it is now, before any price is taken.
    const TablePlayRules::GiftThrow gift =
        TablePlayRules::giftThrow(shownState, speaker, pickerIndex, UserData::money, shape);
    switch (gift.outcome) {
        case TablePlayRules::GiftThrow::NotSpeech: engine::log("不是发言状态"); return false;
        case TablePlayRules::GiftThrow::NoSpeaker: engine::log("发言人不存在  sayId= %d", speaker); return false;
        case TablePlayRules::GiftThrow::ShortOfMoney:
            // The alert is optional; the throw is refused with or without it.
            if (showRecharge) showRecharge();
            engine::log("余额不足界面");
            return false;
        case TablePlayRules::GiftThrow::NoGift: return false;
        case TablePlayRules::GiftThrow::Throw:
            requests.sendThrowGift(speaker, gift.type);
            // Deducted at once so that the next throw is judged against what is left: 100 diamonds
            // and a price of 30 leave 70.
            UserData::money -= gift.price;
            return true;
    }
    return false;
}

}  // namespace TableActions
