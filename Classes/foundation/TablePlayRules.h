#pragma once

#include "TableRules.h"

// The decisions of the standard table in play, apart from its widgets: what a
// tap on a seat head does, what the dead player's give-up sends, whether a
// gift may be thrown and what it costs.
namespace TablePlayRules {

// ---- Seat taps ----

// What the tapping player and the tapped seat are, as the table shows them.
struct SeatTapContext {
    int shownState = -1;
    TableRules::LocalPlayer self;
    int seat = -1;            // the tapped seat
    bool seatAlive = false;   // the tapped seat is not dead
    int seatIdentity = 6;     // playerIdentity of the tapped seat (6 = hidden from us)
    bool actionFinished = false;  // isActionFinish: this phase's answer is out
    int witchPoisonStep = 0;
    int poisonsLeft = 0;
    int guardBefore = -1;
    int ownSheriffUp = 0;
    int seatSheriffUp = 0;
    bool isPK = false;
    bool ownTiredUp = false;
    bool seatTiredUp = false;
    // The dead-skill prompt is open for this player: offered and not used up.
    bool deadSkillOffered = false;
    int sheriffAndHunter = 0;
    int bulletCount = 0;
    int sheriffId = -1;
    TableShape shape;  // the table's seats: a tap outside them does nothing
};

// The context of a tap on `seat` as the table state holds it, for the
// local player at a table of `shape`; what the prompts show (the witch's
// step, whether the dead player's prompt is open) is the caller's to add. A
// seat outside the table reads nothing of the table state.
SeatTapContext tapFromTable(int shownState, int seat, const TableShape& shape = TableShape::standard());

enum class SeatTap {
    None,
    ProphetCheck,    // propCheck(seat)
    Guard,           // guardOne(seat)
    WolfPick,        // worfKill(seat)
    WitchPoison,     // warlockKill(seat)
    SheriffVote,     // selectSheriff(seat)
    ExileVote,       // selectDie(seat)
    HunterShot,      // hunterKill(seat, 0)
    SheriffBadge,    // sheriffFly(seat, 0)
    BadgeBeforeShot, // sheriffFly(seat, 2): a sheriff who is the hunter, badge first
    ShotAfterBadge,  // hunterKill(seat, 1)
    WhiteWolfKingKill,  // sendSeatIdOfWhiteWorfKill(seat): Bear tables only
};

// A tap in a speech state opens the seat's player card (and then goes on to
// the rules, which act in no speech state).
bool tapOpensPlayerCard(int shownState);
SeatTap seatTap(const SeatTapContext& tap);

// ---- The dead player's give-up ----

enum class DeadGiveUp {
    None,
    HunterGivesUp,   // hunterKill(-1, 0)
    SheriffGivesUp,  // sheriffFly(-1, 0)
    BadgeGivenUp,    // sheriffFly(-1, 2), the shot follows
    ShotGivenUp,     // hunterKill(-1, 2)
};
DeadGiveUp deadGiveUp(const TableRules::LocalPlayer& self, int sheriffAndHunter, int bulletCount, int sheriffId);

// ---- Throwing a gift at the speaker ----

// The gift a picker index throws: 1 to 3 the bad gifts, 4 to 8 the good
// gifts 100 to 104, 9 the wiper (200); anything else (10, the intelligent
// wiper's button, included) throws nothing and gives 0.
int giftTypeOfPickerIndex(int index);
// Diamonds a thrown gift costs (PayData's prices); 0 for no gift.
int giftPrice(int type);

struct GiftThrow {
    enum Outcome {
        NotSpeech,     // only during speeches
        NoSpeaker,     // the speaker is no seat
        ShortOfMoney,  // the recharge alert instead
        NoGift,        // the picker's index throws nothing
        Throw,
    } outcome = NotSpeech;
    int type = 0;
    int price = 0;
};
GiftThrow giftThrow(int shownState, int speaker, int pickerIndex, int money,
                    const TableShape& shape = TableShape::standard());

}  // namespace TablePlayRules
