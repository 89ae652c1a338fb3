/*
 * Decides what a press at a variant table sends and shows, and returns it as a plain value;
 * sending, drawing and storing are left to the caller. A seat tap runs through three steps:
 * seatTap drops taps on seats that cannot count, request picks the action for the state and table
 * shape, and shown expands that action into marks, sounds and prompts. Give-ups follow the same
 * split, with the 6-seat standard table handed on to TablePlayRules. Nothing is remembered between
 * calls, so the caller must apply the returned fields (finished action, spent bullet,
 * sheriffAndHunter) before it asks again; the once-only rules depend on them.
 */
#include "VariantPlayRules.h"

#include "PlayerData.h"

namespace VariantPlayRules {

using namespace GameStates;
using TableRules::LocalPlayer;

namespace {

// A further wolf role has to be named here to get the night pick and the Boom skill.
bool wolfSide(const LocalPlayer& self) {
    return self.is(PlayerData::IDENTITY_WOLF) || self.is(PlayerData::IDENTITY_WHITE_WOLF_KING);
}

// What the table shows for a request the standard table's rules chose.
TapOutcome shown(SeatTap request) {
    // The defaults mean nothing happens or nothing changes, so each case sets only what differs.
    TapOutcome out;
    out.request = request;
    switch (request) {
        case SeatTap::None: break;
        case SeatTap::ProphetCheck:
            out.finishesAction = true;
            out.hidesBar = true;
            break;
        case SeatTap::Guard:
            out.sound = 2;
            out.mark = Mark::Guard;
            out.finishesAction = true;
            out.setsGuardBefore = true;
            out.hides = Prompt::Guard;
            out.hidesBar = true;
            break;
        // The action is not marked finished here, so a wolf can tap another seat afterwards and
        // move the mark.
        case SeatTap::WolfPick: out.mark = Mark::WolfKill; break;
        case SeatTap::WitchPoison:
            out.sound = 9;
            out.finishesAction = true;
            out.hides = Prompt::Witch;
            out.hidesBar = true;
            break;
        case SeatTap::SheriffVote:
        case SeatTap::ExileVote: out.mark = Mark::Vote; break;
        case SeatTap::HunterShot:
            out.log = "猎人杀人啦";
            out.sound = 3;
            out.usesBullet = true;
            out.hides = Prompt::Hunter;
            break;
        case SeatTap::SheriffBadge:
            out.log = "飞警徽啦";
            out.hides = Prompt::Badge;
            break;
        case SeatTap::BadgeBeforeShot:
            // The sheriff who is the hunter hands the badge on, then shoots.
            out.log = "飞警徽啦";
            out.hides = Prompt::Badge;
            out.shows = Prompt::Hunter;
            // 1 notes that the badge is gone and the shot still due; ShotAfterBadge puts it back
            // to 0.
            out.sheriffAndHunter = 1;
            break;
        case SeatTap::ShotAfterBadge:
            out.log = "猎人杀人啦";
            out.sound = 3;
            out.usesBullet = true;
            out.hides = Prompt::Hunter;
            out.sheriffAndHunter = 0;
            break;
        // Only the request goes out: no mark, no sound, and the action stays unfinished as far as
        // this outcome tells.
        case SeatTap::WhiteWolfKingKill: break;
    }
    return out;
}

SeatTap request(const SeatTapContext& tap) {
    const LocalPlayer& self = tap.self;
    const bool bear = tap.shape.isBear();
    switch (tap.shownState) {
        case stateNightAction:
            if (!self.alive || tap.actionFinished) return SeatTap::None;
            // Tested before the table shape, because wolves pick their victim under both sets of
            // rules.
            if (wolfSide(self)) return SeatTap::WolfPick;
            // The prophet and the guard act at night only under the standard rules.
            return bear ? SeatTap::None : TablePlayRules::seatTap(tap);
        case stateDeadSkill:
            if (!bear) return TablePlayRules::seatTap(tap);
            // One badge: only while the hand-over prompt is open.
            return self.dead && self.sits(tap.sheriffId) && tap.deadSkillOffered ? SeatTap::SheriffBadge
                                                                                : SeatTap::None;
        case stateHunterShot:
            // One shot: the bullet is gone once he shot or gave up.
            return self.dead && self.is(PlayerData::IDENTITY_HUNTER) && tap.bulletCount > 0 ? SeatTap::HunterShot
                                                                                           : SeatTap::None;
        case stateWhiteWolfKingKill:
            // He cannot choose his own seat, and a finished action blocks a second choice.
            return bear && self.is(PlayerData::IDENTITY_WHITE_WOLF_KING) && !tap.actionFinished &&
                           !self.sits(tap.seat)
                       ? SeatTap::WhiteWolfKingKill
                       : SeatTap::None;
        case stateWitchAction:
        case stateSheriffVote:
        case stateExileVote: return TablePlayRules::seatTap(tap);
        default: return SeatTap::None;
    }
}

}  // namespace

TapOutcome seatTap(const SeatTapContext& tap) {
    // A number that is no seat of this table ends here, before the seat's life or the state is
    // looked at.
    if (!TableRules::isSeat(tap.seat, tap.shape)) return TapOutcome{};
    // This comes before the life check, so the report of a dead player's seat opens too.
    if (TablePlayRules::tapOpensPlayerCard(tap.shownState)) {
        TapOutcome out;
        out.opensReport = true;
        return out;
    }
    if (!tap.seatAlive) return TapOutcome{};
    return shown(request(tap));
}

GiveUpOutcome deadGiveUp(const TableShape& table, int shownState, const LocalPlayer& self, bool promptOpen,
                         int sheriffAndHunter, int bulletCount, int sheriffId) {
    GiveUpOutcome out;
    if (!self.dead) return out;
    if (shownState == stateHunterShot) {
        // The outcome asks for the bullet to be spent, so once the caller has set bulletCount to 0
        // a second press sends nothing.
        if (self.is(PlayerData::IDENTITY_HUNTER) && bulletCount > 0) {
            out.request = DeadGiveUp::HunterGivesUp;
            out.usesBullet = true;
            out.hides = Prompt::Hunter;
        }
        return out;
    }
    // promptOpen matters in the dead-skill state only; the hunter's state above goes by the bullet
    // alone.
    if (shownState != stateDeadSkill || !promptOpen) return out;
    if (table.isBear()) {
        // A dead hunter who is not the sheriff gets an empty outcome here, since at a Bear table
        // his shot has a state of its own.
        if (self.sits(sheriffId)) {
            out.request = DeadGiveUp::SheriffGivesUp;
            out.hides = Prompt::Badge;
        }
        return out;
    }
    // A dead sheriff who is also the hunter gives up in two presses: BadgeGivenUp swaps the badge
    // prompt for the hunter's and sets sheriffAndHunter to 1, then ShotGivenUp spends the bullet
    // and sets it to 0.
    out.request = TablePlayRules::deadGiveUp(self, sheriffAndHunter, bulletCount, sheriffId);
    switch (out.request) {
        case DeadGiveUp::None: break;
        case DeadGiveUp::HunterGivesUp:
            out.usesBullet = true;
            out.hides = Prompt::Hunter;
            break;
        case DeadGiveUp::SheriffGivesUp: out.hides = Prompt::Badge; break;
        case DeadGiveUp::BadgeGivenUp:
            out.hides = Prompt::Badge;
            out.shows = Prompt::Hunter;
            out.sheriffAndHunter = 1;
            break;
        case DeadGiveUp::ShotGivenUp:
            out.usesBullet = true;
            out.hides = Prompt::Hunter;
            out.sheriffAndHunter = 0;
            break;
    }
    return out;
}

// The state is not checked here; VariantRules::daySkillShown limits the button to the speech
// rounds. Wolves are answered first, so the speaker and the knight's flag matter to a knight
// alone.
DaySkill daySkill(const TableShape& table, const LocalPlayer& self, bool knightMayDuel, int speaker,
                  bool speakerAlive) {
    if (!self.alive) return DaySkill::None;
    if (wolfSide(self)) return DaySkill::Boom;
    if (table.isBear() && self.is(PlayerData::IDENTITY_KNIGHT) && knightMayDuel && table.isSeat(speaker) &&
        speakerAlive && !self.sits(speaker)) {
        return DaySkill::KnightDuel;
    }
    return DaySkill::None;
}

// An antidote left unused sends nothing: step 0 with used false gives None.
WitchAnswer witchAnswer(int step, bool used) {
    if (step == 0 && used) return WitchAnswer::Save;
    if (step == 1 && !used) return WitchAnswer::PoisonGivenUp;
    return WitchAnswer::None;
}

// actionFinished is read in the sheriff vote only, which is what lets the exile vote repeat.
Abstain abstain(int shownState, bool actionFinished) {
    if (shownState == stateSheriffVote) return actionFinished ? Abstain::None : Abstain::Sheriff;
    if (shownState == stateExileVote) return Abstain::Exile;
    return Abstain::None;
}

}  // namespace VariantPlayRules
