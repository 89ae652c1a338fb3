#pragma once

#include "TablePlayRules.h"

// The decisions of the variant tables in play (the Bear tables at 12 and 6
// seats, the standard rules at 6), apart from their widgets: what a seat tap,
// a give-up, the day skill, the witch's answer and an abstention send and
// show. The table's shape tells the variants apart; what they share with the
// standard 12-seat table is TablePlayRules' rule, never a copy of it.
namespace VariantPlayRules {

using TablePlayRules::DeadGiveUp;
using TablePlayRules::SeatTap;
using TablePlayRules::SeatTapContext;

// The phase layers a tap or a give-up closes or opens.
enum class Prompt {
    None,
    Witch,   // hidden with its animation, then its action marked complete
    Guard,   // likewise
    Hunter,  // the day hunter's shot
    Badge,   // the dead sheriff's badge hand-over
};

// The mark a tap moves onto the tapped seat.
enum class Mark { None, WolfKill, Vote, Guard };

// What a seat tap does, in full: the request, then what the table shows and
// keeps. A tap that does nothing has request None and nothing else set.
struct TapOutcome {
    bool opensReport = false;   // a speech state: the seat's report dialog, nothing else
    SeatTap request = SeatTap::None;
    const char* log = nullptr;  // the line logged before the request
    int sound = -1;             // MiMusic effect, -1 none
    Mark mark = Mark::None;
    bool finishesAction = false;  // isActionFinish = true
    bool hidesBar = false;        // the countdown bar
    bool setsGuardBefore = false; // guardBefore = the seat
    bool usesBullet = false;      // isHunterKill = true, bulletCount = 0
    Prompt hides = Prompt::None;
    Prompt shows = Prompt::None;  // a sheriff-hunter's shot follows his badge
    int sheriffAndHunter = -1;    // the new sheriffAndHunter, -1 unchanged
};

// `tap.deadSkillOffered`: the dead player's prompt of this state is open (the
// badge hand-over in 10 at a Bear table; the badge or the shot in 10 at the
// 6-seat standard table).
TapOutcome seatTap(const SeatTapContext& tap);

// What a give-up of a dead player's prompt sends: in 17 the hunter's
// (`hunterKill(-1, 0)` while he still has his bullet), in 10 the dead
// sheriff's at a Bear table (`sheriffFly(-1, 0)` while the badge prompt is
// open), and at the 6-seat standard table the standard table's give-up.
struct GiveUpOutcome {
    DeadGiveUp request = DeadGiveUp::None;
    bool usesBullet = false;  // bulletCount = 0
    Prompt hides = Prompt::None;
    Prompt shows = Prompt::None;
    int sheriffAndHunter = -1;  // the new sheriffAndHunter, -1 unchanged
};
GiveUpOutcome deadGiveUp(const TableShape& table, int shownState, const TableRules::LocalPlayer& self,
                         bool promptOpen, int sheriffAndHunter, int bulletCount, int sheriffId);

// The day-skill button: the wolf side explodes; at a Bear table a knight who
// may still duel challenges a living speaker other than himself.
enum class DaySkill { None, Boom, KnightDuel };
DaySkill daySkill(const TableShape& table, const TableRules::LocalPlayer& self, bool knightMayDuel, int speaker,
                  bool speakerAlive);

// The witch layer's answer of a step (0 the antidote, 1 the poison): a used
// antidote saves, an unused poison gives the poison up; anything else sends
// nothing (a poison that is used is sent by the seat tap).
enum class WitchAnswer { None, Save, PoisonGivenUp };
WitchAnswer witchAnswer(int step, bool used);

// The vote layer's abstention: in the sheriff vote once, in the exile vote at
// every press. The countdown bar is hidden in every state.
enum class Abstain { None, Sheriff, Exile };
Abstain abstain(int shownState, bool actionFinished);

}  // namespace VariantPlayRules
