/*
 * Answers what a variant table looks and sounds like from its shape, the state and the local
 * player: seat anchors and signs, cards, sounds, countdowns, parts to hide, raised hands, buttons
 * and the arena reward. Each function is a pure lookup that keeps nothing between calls and
 * touches no widget, so the functions can be called in any order. Where the variants agree with
 * the 12-seat standard table, the answer comes from TableRules; branches on table.isBear() and on
 * the seat count hold the differences.
 */
#include "VariantRules.h"

#include <cstdio>

#include "PlayerData.h"

namespace VariantRules {

using namespace GameStates;
using TableRules::LocalPlayer;
using TableRules::SoundStep;
using TableRules::TablePart;

int seatsOfCode(int code) {
    switch (code) {
        case 0: return 12;
        case 1: return 9;
        default: return 6;
    }
}

// Adding 1 before halving puts the odd seat on the left: 9 seats give (9 + 1) / 2 = 5, so seat 4
// stays left and seat 5 goes right.
int headSide(const Table& table, int seat) { return seat >= (table.seats + 1) / 2 ? 1 : 0; }

std::string headAnchor(const Table& table, int seat) {
    // The 6-seat name is the fallback for every count other than 9 and 12.
    const char* format = "n_headNode6_%d";
    if (table.seats == 9) format = "n_headNode9_%d";
    if (table.seats == 12) format = "n_headNode_%d";
    char name[32];
    // Seats count from 0 but anchors from 1: seat 0 of a 12-seat table gives n_headNode_1. The
    // longest prefix has 12 characters and an int at most 11, so 32 bytes always hold the name.
    snprintf(name, sizeof name, format, seat + 1);
    return name;
}

int seatSign(int seat, int selfSeat, int selfIdentity, int knownIdentity) {
    // The own seat comes first, so a white wolf king sees his exact role there, while another seat
    // known as one shows a plain wolf.
    if (seat == selfSeat) return selfIdentity;
    if (PlayerData::isWolfSide(knownIdentity)) return PlayerData::IDENTITY_WOLF;
    if (knownIdentity == PlayerData::IDENTITY_HIDDEN) return PlayerData::IDENTITY_HIDDEN;
    return PlayerData::IDENTITY_GOOD;
}

int seatSignAfterUpdate(const Table& table, int seat, int selfSeat, int selfIdentity, int knownIdentity) {
    if (seat == selfSeat) return selfIdentity;
    // Told identities pass through unreduced here, so a white wolf king shows as himself instead
    // of as the plain wolf that seatSign gives.
    if (table.isBear()) return knownIdentity;
    if (knownIdentity == PlayerData::IDENTITY_WOLF) return PlayerData::IDENTITY_WOLF;
    if (knownIdentity == PlayerData::IDENTITY_HIDDEN) return PlayerData::IDENTITY_HIDDEN;
    return PlayerData::IDENTITY_GOOD;
}

Card identityCard(int identity) {
    switch (identity) {
        case PlayerData::IDENTITY_WOLF: return {"AnimationRes/worfAnimation/langrenkapai", "animation"};
        case PlayerData::IDENTITY_VILLAGER: return {"AnimationRes/minAnimation/cunmin", "animation"};
        case PlayerData::IDENTITY_HUNTER: return {"AnimationRes/hunterAnimation/lieren", "animation"};
        case PlayerData::IDENTITY_PROPHET: return {"AnimationRes/prophetAnimation/yuyaijia", "animation"};
        // The witch's animation has a different name from all the other cards; a wrong name here
        // would not match her skeleton.
        case PlayerData::IDENTITY_WITCH: return {"AnimationRes/nuwuAnimation/nuwu", "daiji"};
        case PlayerData::IDENTITY_GUARD: return {"AnimationRes/guardAnimation/shouwei", "animation"};
        case PlayerData::IDENTITY_BEAR: return {"AnimationRes/bearAnimation/xiong", "animation"};
        case PlayerData::IDENTITY_KNIGHT: return {"AnimationRes/qishiAnimation/qishi", "animation"};
        case PlayerData::IDENTITY_WHITE_WOLF_KING:
            return {"AnimationRes/worfKingAnimation/bailangwang", "animation"};
        default: return {};
    }
}

std::string daySkillPicture(const Table& table, int identity) {
    if (PlayerData::isWolfSide(identity)) return "MainGameScene_New/mgs_btn_worfBoom.png";
    if (table.isBear() && identity == PlayerData::IDENTITY_KNIGHT) return "MainGameScene_New/mgs_btn_knightPK.png";
    return "";
}

namespace {
// A negative identity never reaches isWolfSide and counts as no wolf.
bool wolfSide(const LocalPlayer& self) { return self.identity >= 0 && PlayerData::isWolfSide(self.identity); }
}  // namespace

std::vector<SoundStep> entrySounds(const Table& table, int state, const LocalPlayer& self, bool actionFinished,
                                   int winID) {
    if (state == stateNightAction) {
        // The night's call goes to a living player whose action is still due.
        if (!self.alive || actionFinished) return {};
        if (wolfSide(self)) return {{SoundStep::Effect, 102}};
        // The prophet and the guard are called at a standard table only, because they have no
        // night action under the Bear rules.
        if (!table.isBear() && self.is(PlayerData::IDENTITY_PROPHET)) return {{SoundStep::Effect, 103}};
        if (!table.isBear() && self.is(PlayerData::IDENTITY_GUARD)) return {{SoundStep::Effect, 104}};
        return {};
    }
    // Every other state sounds as at the standard table; the Bear states
    // 17..21 have no sound.
    return TableRules::entrySounds(state, self, winID);
}

// Picks the seconds and the bar separately: a state can restart the countdown while its bar stays
// hidden. An unlisted state returns the default, which changes neither.
Countdown countdownFor(const Table& table, int state, const LocalPlayer& self, bool actionFinished) {
    auto shownIf = [](int seconds, bool shown) { return Countdown{shown ? Countdown::Shown : Countdown::Hidden, seconds}; };
    // The range test needs the Bear states to stay numbered without a gap, from the hunter's shot
    // to the white wolf king's settling; a state placed between them would count as a Bear state.
    const bool bearState = state >= stateHunterShot && state <= stateWhiteWolfKingSettle;
    if (bearState && !table.isBear()) return {};
    switch (state) {
        case stateShowIdentity: return shownIf(7, false);
        case stateCloseEyes: return shownIf(5, false);
        case stateNightAction:
            // actionFinished is not read here, so a living wolf at a Bear table gets the 60-second
            // bar even when his action is out; the standard table hides it then.
            if (table.isBear()) return shownIf(60, self.alive && wolfSide(self));
            return shownIf(60, self.alive && !actionFinished &&
                                   (self.is(PlayerData::IDENTITY_WOLF) || self.is(PlayerData::IDENTITY_PROPHET) ||
                                    self.is(PlayerData::IDENTITY_GUARD)));
        case stateWitchAction: return shownIf(30, self.alive && self.is(PlayerData::IDENTITY_WITCH));
        case stateSheriffSignUp:
        case stateSheriffVote:
        case stateExileVote: return shownIf(15, true);
        case stateSheriffSpeech:
        case stateLastWords:
        case stateExileLastWords:
        case stateDaySpeech: return shownIf(60, true);
        case stateSheriffElected:
        case stateExileResult:
        case stateKnightDuel: return shownIf(15, false);
        case stateDeathNotice:
        case stateSheriffOrder:
        case stateWhiteWolfKingSettle: return shownIf(10, false);
        case stateDeadSkill: return shownIf(20, false);
        case stateOpenEyes: return shownIf(5, false);
        case stateBearRoar: return shownIf(8, false);
        case stateWhiteWolfKingKill: return shownIf(10, self.is(PlayerData::IDENTITY_WHITE_WOLF_KING));
        // Hides the bar but leaves the countdown as it is, since -1 means no reset.
        case stateGameOver: return {Countdown::Hidden, -1};
        default: return {};
    }
}

std::vector<TablePart> hiddenOnEntry(const Table& table, int state) {
    using P = TablePart;
    // The parts are added in TablePart order, so a new one must go in at its place. Entering the
    // sheriff's election result, for example, gives the overlay, the death notice and the exile
    // board.
    std::vector<P> hidden;
    if (!(table.isBear() && state == stateWhiteWolfKingKill)) hidden.push_back(P::WolfBoomAnimation);
    if (state != stateSheriffElected) hidden.insert(hidden.end(), {P::SheriffResult, P::SheriffTickets});
    hidden.push_back(P::DeadInfo);
    if (state != stateExileResult) hidden.push_back(P::ExileTickets);
    return hidden;
}

// Differs from handsOnEntry in two ways: a change of candidates during the sign-up sets the own
// hand, where entry keeps the marks, and an unlisted state keeps them, where entry clears them.
Hands handsOnCandidates(int state) {
    switch (state) {
        case stateSheriffSignUp: return Hands::OwnCandidate;
        case stateSheriffSpeech:
        case stateSheriffVote: return Hands::Candidates;
        default: return Hands::Keep;
    }
}

Hands handsOnEntry(int state) {
    switch (state) {
        case stateSheriffSpeech:
        case stateSheriffVote: return Hands::Candidates;
        case stateSheriffSignUp:
        case stateExileVote:
        case stateDaySpeech: return Hands::Keep;
        default: return Hands::Clear;
    }
}

bool daySkillShown(const Table& table, int state, const LocalPlayer& self, bool knightMayDuel, int speaker) {
    if (state != stateSheriffSpeech && state != stateDaySpeech) return false;
    if (!self.alive) return false;
    if (wolfSide(self)) return true;
    // Whether the speaker still lives is not asked here, so the button can show when
    // VariantPlayRules::daySkill, which does ask, would answer None.
    return table.isBear() && self.is(PlayerData::IDENTITY_KNIGHT) && knightMayDuel && table.isSeat(speaker) &&
           !self.sits(speaker);
}

bool addTimeEnabled(int state, const LocalPlayer& self, int speaker, long long money, long long price) {
    // A balance equal to the price is enough.
    return TableRules::isSpeechState(state) && self.sits(speaker) && money >= price;
}

int arenaReward(const ArenaStakes& stakes, int arenaType, int seats, int winID, int selfIdentity) {
    // Losers leave here, so the shares below are worked out for the winning side only.
    if (!TableRules::localPlayerWon(winID, selfIdentity)) return 0;
    int stake = 10;
    if (arenaType == stakes.middleTier) stake = 50;
    // Tested last, so the top tier wins if both tiers hold the same number.
    if (arenaType == stakes.topTier) stake = 100;
    const bool wolves = PlayerData::isWolfSide(selfIdentity);
    // These are the 12-seat shares; the two lines below replace them for 6 and 9 seats.
    int share = wolves ? 4 : 8;
    if (seats == 6) share = wolves ? 2 : 4;
    if (seats == 9) share = wolves ? 3 : 6;
    // Multiplying first keeps the whole-number division exact: a good player at 9 seats with stake
    // 10 gets 10 * 9 / 6 = 15, while dividing first would give 9. At 6, 9 and 12 seats a good
    // winner gets one and a half times the stake and a wolf three times.
    return stake * seats / share;
}

}  // namespace VariantRules
