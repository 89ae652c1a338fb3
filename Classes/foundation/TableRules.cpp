/*
 * Answers, state by state, what the table does on entering a state and what the local player may
 * do there. The functions return values and lists and touch no widget or sound themselves. Only
 * LocalPlayer::fromTable reads the mutable fields of PlayerData; the others work from their
 * arguments, so the caller takes a LocalPlayer first and passes it on. A state that needs special
 * treatment has its case in several switches here, so a new state has to be considered in each of
 * them.
 */
#include "TableRules.h"

#include <algorithm>

#include "PlayerData.h"

namespace TableRules {

bool isSpeechState(int state) {
    return state == stateSheriffSpeech || state == stateLastWords || state == stateExileLastWords ||
           state == stateDaySpeech;
}

// The second bound keeps an accepted seat below the end of PlayerData's seat arrays, even if a
// shape allowed more seats.
bool isSeat(int seat, const TableShape& shape) { return shape.isSeat(seat) && seat < PlayerData::SEAT_COUNT; }

// Covers codes 0 to 5. The hidden (6) and merely good (7) codes fail, since neither names a role.
bool isRoleIdentity(int identity) {
    return identity >= PlayerData::IDENTITY_WOLF && identity <= PlayerData::IDENTITY_GUARD;
}

// Adds codes 10 to 12; the unused 8 and 9 fall between the two ranges and fail.
bool isAnyRoleIdentity(int identity) {
    return isRoleIdentity(identity) || (identity >= PlayerData::IDENTITY_BEAR &&
                                        identity <= PlayerData::IDENTITY_WHITE_WOLF_KING);
}

LocalPlayer LocalPlayer::fromTable(const TableShape& shape) {
    LocalPlayer self;
    // Without a seat at the table neither dead nor alive is set here, so "not alive" does not mean
    // "dead". Rules that need one of them test that flag itself.
    if (isSeat(PlayerData::selfSeatId, shape)) {
        self.seat = PlayerData::selfSeatId;
        self.dead = PlayerData::allPlayerDie[self.seat];
        self.alive = !self.dead;
    }
    const int identity = PlayerData::selfIdentity;
    // The Bear roles are taken over only at a Bear table; elsewhere codes 10 to 12 leave the
    // identity at its default, as a hidden identity does.
    if (shape.isBear() ? isAnyRoleIdentity(identity) : isRoleIdentity(identity)) self.identity = identity;
    return self;
}

// Speeches have a cue per seat, 201 for seat 0 up to 212 for seat 11, while both kinds of last
// words share 200. 0 means no cue.
int speakerCue(int state, int speaker, const TableShape& shape) {
    if (!isSeat(speaker, shape)) return 0;
    if (state == stateSheriffSpeech || state == stateDaySpeech) return 201 + speaker;
    if (state == stateLastWords || state == stateExileLastWords) return 200;
    return 0;
}

// barFor repeats these lengths for the states in which it shows a bar, so a change here needs the
// same change there. -1 marks a state without a countdown.
int stateCountdown(int state) {
    switch (state) {
        case stateShowIdentity: return 7;
        case stateCloseEyes: return 1;
        case stateNightAction: return 60;
        case stateWitchAction: return 30;
        case stateSheriffSignUp: return 15;
        case stateSheriffSpeech: return 60;
        case stateSheriffVote: return 15;
        case stateSheriffElected: return 15;
        case stateDeathNotice: return 10;
        case stateLastWords: return 60;
        case stateDeadSkill: return 20;
        case stateSheriffOrder: return 10;
        case stateExileVote: return 15;
        case stateExileResult: return 15;
        case stateExileLastWords: return 60;
        case stateOpenEyes: return 5;
        case stateDaySpeech: return 60;
        default: return -1;
    }
}

// The same state on both sides means the table is only being shown again; entryStepRuns then
// leaves out the steps that belong to a first entry.
EntryPass foregroundPass(int enteredState, int tableState) {
    return enteredState == tableState ? EntryPass::Return : EntryPass::Enter;
}

// States outside these four count as unanswered, so on a return to them entryStepRuns lets the
// prompt and the bar run again.
bool promptAnswered(int state, bool actionFinished, bool nightActionDone) {
    switch (state) {
        // The wolves' pick may change until they agree: their answer is in
        // once the night's action is done.
        case stateNightAction: return actionFinished || nightActionDone;
        case stateWitchAction:
        case stateSheriffVote:
        case stateExileVote: return actionFinished;
        default: return false;
    }
}

bool entryStepRuns(EntryStep step, EntryPass pass, bool answered) {
    // On a first entry each step runs, and `answered` plays no part.
    if (pass == EntryPass::Enter) return true;
    switch (step) {
        case EntryStep::Show:
        case EntryStep::Countdown: return true;
        case EntryStep::Prompt:
        case EntryStep::Bar: return !answered;
        // These steps did their work when the state was entered, so a return does not repeat them.
        // The switch has no default label, which lets a compiler that warns about unhandled
        // enumerators point out a new step.
        case EntryStep::Clear:
        case EntryStep::PhaseLayers:
        case EntryStep::Sound:
        case EntryStep::Animation:
        case EntryStep::Notice:
        case EntryStep::Tally:
        case EntryStep::Popup:
        case EntryStep::DeadSkill:
        case EntryStep::Leave: return false;
    }
    return false;
}

// Each case lists what must go, and a part missing from a list is left as it is, not shown. States
// without a case, such as stateShowIdentity, hide nothing.
std::vector<TablePart> hiddenOnEntry(int state) {
    using P = TablePart;
    // The day's prompts and tallies go with every state that does not show them.
    const std::vector<P> dayPrompts{P::SheriffResult, P::SayOrder, P::SheriffTickets, P::PoliceElection};
    const std::vector<P> electionDecor{P::ElectionSign, P::ElectionBackground};
    std::vector<P> hidden;
    auto hide = [&hidden](std::initializer_list<P> parts) { hidden.insert(hidden.end(), parts); };
    auto hideAll = [&hidden](const std::vector<P>& parts) { hidden.insert(hidden.end(), parts.begin(), parts.end()); };
    switch (state) {
        case stateCloseEyes:
            hide({P::WolfBoomAnimation, P::WolfBoom});
            hideAll(dayPrompts);
            break;
        case stateNightAction:
            hide({P::WolfBoomAnimation});
            hideAll(dayPrompts);
            break;
        case stateWitchAction:
            hide({P::WolfBoomAnimation, P::GuardGiveUp});
            hideAll(dayPrompts);
            break;
        // Sign-up and sheriff speech name three of the four day prompts themselves instead of
        // using dayPrompts, because PoliceElection has to stay up in both.
        case stateSheriffSignUp:
            hide({P::WolfBoomAnimation, P::Witch, P::NightCommon, P::SheriffResult, P::SayOrder, P::SheriffTickets});
            break;
        case stateSheriffSpeech:
            hide({P::WolfBoomAnimation, P::NightCommon, P::SheriffResult, P::SayOrder, P::SheriffTickets,
                  P::ElectionOk});
            hideAll(electionDecor);
            break;
        case stateSheriffVote:
            hide({P::WolfBoomAnimation, P::NightCommon, P::WolfBoom});
            hideAll(electionDecor);
            hideAll(dayPrompts);
            break;
        case stateSheriffElected:
            hide({P::WolfBoomAnimation, P::NightCommon, P::WolfBoom, P::Voter});
            hideAll(electionDecor);
            hideAll(dayPrompts);
            break;
        case stateDeathNotice:
            hide({P::WolfBoomAnimation, P::NightCommon, P::ChangeSay, P::WolfBoom, P::DeadSkill});
            hideAll(dayPrompts);
            break;
        case stateLastWords:
        case stateDeadSkill:
        case stateExileLastWords:
            // DeadSkill is left out on purpose of this shared list, since stateDeadSkill uses it
            // too; stateSheriffOrder hides that part.
            hide({P::WolfBoomAnimation, P::NightCommon, P::DeadInfo, P::ExileTickets});
            hideAll(dayPrompts);
            break;
        case stateSheriffOrder:
            hide({P::WolfBoomAnimation, P::NightCommon, P::DeadSkill, P::DeadInfo, P::ExileTickets});
            hideAll(dayPrompts);
            break;
        case stateExileVote:
            hide({P::WolfBoomAnimation, P::NightCommon, P::WolfBoom});
            hideAll(dayPrompts);
            break;
        case stateExileResult:
            hide({P::WolfBoomAnimation, P::NightCommon, P::WolfBoom, P::DeadSkill, P::ExileTickets, P::Voter});
            hideAll(dayPrompts);
            break;
        case stateOpenEyes:
            hide({P::WolfBoomAnimation, P::NightCommon, P::Witch, P::Guard, P::Wolf});
            hideAll(dayPrompts);
            break;
        case stateDaySpeech:
            hide({P::WolfBoomAnimation, P::NightCommon, P::DeadInfo, P::ExileTickets});
            hideAll(dayPrompts);
            break;
        case stateGameOver:
            hide({P::WolfBoomAnimation, P::NightCommon});
            hideAll(dayPrompts);
            break;
        default:
            break;
    }
    // std::unique drops only neighbouring equals, so the sort has to come first. The result is
    // therefore in the order of TablePart's values, not in the order of the lists above, and names
    // a part once even if two lists overlap.
    std::sort(hidden.begin(), hidden.end());
    hidden.erase(std::unique(hidden.begin(), hidden.end()), hidden.end());
    return hidden;
}

// Night and witch bars go only to a living player whose role acts then; anyone else gets the
// default BarSetting.
BarSetting barFor(int state, const LocalPlayer& self, int speaker) {
    auto bar = [](float seconds, float warning = -1) { return BarSetting{true, seconds, seconds, warning}; };
    switch (state) {
        case stateNightAction:
            if (self.alive && (self.is(PlayerData::IDENTITY_PROPHET) || self.is(PlayerData::IDENTITY_GUARD) ||
                               self.is(PlayerData::IDENTITY_WOLF)))
                return bar(60);
            break;
        case stateWitchAction:
            if (self.alive && self.is(PlayerData::IDENTITY_WITCH)) return bar(30);
            break;
        case stateSheriffSignUp:
        case stateSheriffVote:
        case stateExileVote:
            // `self` is not consulted, so sign-up and both votes give the bar to everyone, the
            // dead included.
            return bar(15);
        case stateSheriffSpeech:
        case stateLastWords:
        case stateExileLastWords:
        case stateDaySpeech:
            // Only the speaker gets this bar, and it is the one case that passes a warning value,
            // 10, in place of -1.
            if (self.sits(speaker)) return bar(60, 10);
            break;
        case stateDeadSkill:
            // Any dead player gets the bar, whether or not the skill in progress is theirs.
            if (self.dead) return bar(20);
            break;
        default:
            break;
    }
    return BarSetting{};
}

// The steps are listed in order. The music begun in stateCloseEyes gets no stop step from the
// night or witch state, so it is left alone until a later state lists StopMusic.
std::vector<SoundStep> entrySounds(int state, const LocalPlayer& self, int winID) {
    const SoundStep stopMusic{SoundStep::StopMusic, 0};
    auto effect = [](int number) { return SoundStep{SoundStep::Effect, number}; };
    auto music = [](int number) { return SoundStep{SoundStep::Music, number}; };
    switch (state) {
        case stateShowIdentity:
        case stateDeathNotice:
        case stateDeadSkill:
        case stateSheriffOrder:
        case stateExileResult:
            return {stopMusic};
        case stateCloseEyes:
            return {music(1), effect(100)};
        case stateNightAction:
            if (!self.alive) return {};
            if (self.is(PlayerData::IDENTITY_WOLF)) return {effect(102)};
            if (self.is(PlayerData::IDENTITY_PROPHET)) return {effect(103)};
            if (self.is(PlayerData::IDENTITY_GUARD)) return {effect(104)};
            // Living players whose role does not act in this state get no sound, and neither do
            // the dead above.
            return {};
        case stateWitchAction:
            if (self.alive && self.is(PlayerData::IDENTITY_WITCH)) return {effect(105)};
            return {};
        case stateSheriffSignUp:
            return {effect(107), stopMusic};
        case stateSheriffSpeech:
        case stateLastWords:
        case stateExileLastWords:
        case stateDaySpeech:
            return {SoundStep{SoundStep::StopEffects, 0}, stopMusic};
        case stateSheriffVote:
            return {effect(108), music(2)};
        case stateSheriffElected:
            return {effect(4), stopMusic};
        case stateExileVote:
            return {effect(109), music(2)};
        case stateOpenEyes:
            return {effect(101), stopMusic};
        case stateGameOver:
            // 110 is the good side's victory, 111 the wolves'.
            return {effect(goodSideWon(winID) ? 110 : 111), stopMusic};
        default:
            return {};
    }
}

bool goodSideWon(int winID) { return winID == 1; }

bool localPlayerWon(int winID, int selfIdentity) {
    // Without this test a hidden identity (6) would pass as "not a wolf" and share the good side's
    // win.
    if (!isAnyRoleIdentity(selfIdentity)) return false;
    // The player wins when exactly one of the two holds. A wolf with winID 0 gives false != true,
    // a win; a villager with winID 0 gives false != false, a loss.
    return goodSideWon(winID) != PlayerData::isWolfSide(selfIdentity);
}

WitchPrompt witchPrompt(const LocalPlayer& self, int wolvesVictim, int antidotesLeft) {
    WitchPrompt prompt;
    prompt.fadeIn = self.alive;
    prompt.victimKnown = isSeat(wolvesVictim);
    // Seats count from 0 and the shown numbers from 1: victim seat 4 becomes 5. That leaves 0 free
    // to mean that no victim is known.
    prompt.victimNumber = prompt.victimKnown ? wolvesVictim + 1 : 0;
    // The witch cannot save herself.
    prompt.saveEnabled = antidotesLeft >= 1 && prompt.victimKnown && !self.sits(wolvesVictim);
    return prompt;
}

// Text and background are filled in for every player at the table, while the last value of each
// prompt is true only for the dead player who may act. If no branch matches, the default prompt is
// returned.
DeadSkillPrompt deadSkillPrompt(const LocalPlayer& self, int sheriffAndHunter, int killID, int bulletCount,
                                int sheriffId) {
    DeadSkillPrompt prompt;
    const bool deadSheriff = self.dead && self.sits(sheriffId);
    const char* const badgeText = "警长飞警徽";
    const char* const badgeBackground = "DeadSkillLayer/sheriffSkillBG.png";
    // Tested before killID, so a hunter who is sheriff sees the badge prompt even when killID is
    // already 1.
    if (sheriffAndHunter == 2) {
        // Hunter and sheriff: the badge goes first, the shot follows.
        prompt = {DeadSkillPrompt::BadgeFirst, badgeText, badgeBackground, deadSheriff};
    } else if (killID == 1) {
        prompt = {DeadSkillPrompt::HunterShot, "猎人发动技能", "DeadSkillLayer/huntsmanSkillBG.png",
                  self.dead && self.is(PlayerData::IDENTITY_HUNTER) && bulletCount > 0};
    } else if (killID == 2) {
        prompt = {DeadSkillPrompt::Badge, badgeText, badgeBackground, deadSheriff};
    }
    return prompt;
}

// Gives only 2 or 0. The value 1, which TablePlayRules reads as the shot after the badge, is not
// produced here.
int sheriffAndHunterOnEntry(const LocalPlayer& self, int sheriffId) {
    return self.is(PlayerData::IDENTITY_HUNTER) && self.sits(sheriffId) ? 2 : 0;
}

bool mayVoteInExile(const LocalPlayer& self, const bool (&tieBreakCandidates)[TableShape::kMaxSeats],
                    const TableShape& shape) {
    // The seat test must stand before the array read, because a player without a seat has no valid
    // index.
    return self.alive && isSeat(self.seat, shape) && !tieBreakCandidates[self.seat];
}

bool mayVoteForSheriff(const LocalPlayer& self, const int (&sheriffUp)[TableShape::kMaxSeats], const TableShape& shape) {
    // Candidates, also those who withdrew, do not vote.
    return isSeat(self.seat, shape) && sheriffUp[self.seat] == 0;
}

// Assigns each seat a place from 1 to 12: four single roles at 1 to 4, villagers at 5 to 8, wolves
// at 9 to 12. 0 means no place, as for hidden identities, the Bear roles and a fifth villager or
// wolf.
std::array<int, TableShape::kMaxSeats> reportPlaces(const int (&identities)[TableShape::kMaxSeats], int selfSeat,
                                                    int selfIdentity, const TableShape& shape) {
    std::array<int, TableShape::kMaxSeats> places{};
    // Indexed by place, so it needs 13 entries for 1 to 12.
    bool taken[13] = {};
    int villagers = 0;
    int wolves = 0;
    for (int seat = 0; seat < shape.seats && seat < TableShape::kMaxSeats; ++seat) {
        // The own seat uses selfIdentity, whatever the list holds for it.
        const int identity = seat == selfSeat ? selfIdentity : identities[seat];
        int place = 0;
        switch (identity) {
            case PlayerData::IDENTITY_PROPHET: place = 1; break;
            case PlayerData::IDENTITY_WITCH: place = 2; break;
            case PlayerData::IDENTITY_HUNTER: place = 3; break;
            case PlayerData::IDENTITY_GUARD: place = 4; break;
            case PlayerData::IDENTITY_VILLAGER:
                // Places follow seat order: villagers at seats 2 and 6 get 5 + 0 = 5 and 5 + 1 =
                // 6.
                if (villagers < 4) place = 5 + villagers++;
                break;
            case PlayerData::IDENTITY_WOLF:
                if (wolves < 4) place = 9 + wolves++;
                break;
            default: break;
        }
        // The counters keep villagers and wolves apart, so `taken` matters for the single roles:
        // of two seats marked prophet, the lower keeps place 1 and the other stays at 0.
        if (place == 0 || taken[place]) continue;
        taken[place] = true;
        places[seat] = place;
    }
    return places;
}

}  // namespace TableRules
