#pragma once

#include <array>
#include <string>
#include <vector>

#include "GameStates.h"
#include "TableShape.h"

// The decisions of the standard table's state machine, apart from its
// widgets: what a state counts down, which bar it shows, which sounds mark its
// entry, what the witch, a dead skill holder and a voter are offered, and the
// end-of-game report. Every seat and identity that comes from the server is
// checked here once: outside its range it means nobody.
namespace TableRules {

using namespace GameStates;

bool isSpeechState(int state);
// A seat of the table (0..11 at 12 seats); anything else means nobody.
bool isSeat(int seat, const TableShape& shape = TableShape::standard());
// An identity that a player can hold at the standard table (0..5).
bool isRoleIdentity(int identity);
// An identity that a player can hold at any table: the standard roles and
// the Bear roles (10 bear, 11 knight, 12 white wolf king).
bool isAnyRoleIdentity(int identity);

// The local player as the table state shows it.
struct LocalPlayer {
    int seat = -1;       // -1 when the own seat is outside the table
    int identity = -1;   // -1 when the own identity is no role
    bool alive = false;  // seated and not dead
    bool dead = false;   // seated and dead

    bool is(int role) const { return identity >= 0 && identity == role; }
    bool sits(int otherSeat) const { return seat >= 0 && seat == otherSeat; }
    // Reads PlayerData; an own seat outside the table's shape is none. At a
    // Bear table the Bear roles are roles too.
    static LocalPlayer fromTable(const TableShape& shape = TableShape::standard());
};

// The cue of a new speaker: 201 + seat in the rounds of speeches (sheriff
// race and day), 200 for last words; 0 for no cue (no speaker, no speech).
int speakerCue(int state, int speaker, const TableShape& shape = TableShape::standard());

// Seconds a state counts down on entry; -1 for a state that keeps the count.
int stateCountdown(int state);

// A table passes over a state's entry steps twice at most: once in full when
// the server moves to it, and again when the app returns from the background
// while the state is still the one entered. The second pass shows the state
// again and repeats nothing that the first pass used up: the votes a tally
// reset, the deaths a notice cleared, the skill a dead player already used.
enum class EntryPass { Enter, Return };

// What one step of a state's entry does.
enum class EntryStep {
    Clear,        // hides what earlier states left, resets the table state the state starts from
    Show,         // shows the state's own layouts and fills them from the table state
    Prompt,       // opens a prompt that waits for the local player's answer
    Countdown,    // restarts the state's countdown
    Bar,          // the countdown bar
    PhaseLayers,  // tells the phase layers the state (they keep what they were told)
    Sound,        // entry sounds and cues
    Animation,    // entry animations: curtain, slide-ins, fade-ins
    Notice,       // the death notice
    Tally,        // vote and election tallies and what they schedule
    Popup,        // what appears over the table once, as the star change after the report
    DeadSkill,    // the dead skill holder's offer
    Leave,        // leaving the voice room and closing the table connection at the end
};

// The pass a return from the background makes: in full when the server moved
// on while the app was away, else the second pass over the entered state.
EntryPass foregroundPass(int enteredState, int tableState);

// Whether the local player already answered the prompt that `state` opened
// (a night action, a vote); a state without such a prompt has none answered.
bool promptAnswered(int state, bool actionFinished, bool nightActionDone);

// Whether a step runs in a pass. Entering runs every step; the second pass
// runs only the steps that show the state: its layouts, its countdown, and
// its prompt and bar while the prompt is still unanswered.
bool entryStepRuns(EntryStep step, EntryPass pass, bool answered);

// The parts of a table that a state's entry hides, whatever the earlier state
// left on show. The scene maps each to its widget.
enum class TablePart {
    WolfBoomAnimation,  // the self-destruct's animation
    WolfBoom,           // the living wolf's self-destruct button
    NightCommon,        // the waiting layer of the night
    Witch,
    Guard,
    GuardGiveUp,  // the guard prompt's give-up button
    Wolf,
    SheriffResult,
    SayOrder,
    SheriffTickets,
    PoliceElection,
    ElectionSign,        // the election layout's sign
    ElectionBackground,  // the election layout's background
    ElectionOk,          // the election layout's sign-up button
    ChangeSay,
    DeadSkill,
    DeadInfo,
    ExileTickets,
    Voter,
};
// What entering `state` hides (on the first pass only, with the other Clear
// steps), in TablePart order; a state without a list hides nothing.
std::vector<TablePart> hiddenOnEntry(int state);

struct BarSetting {
    bool shown = false;
    float current = 0;
    float count = 0;
    float warning = -1;  // -1: the text never turns red
};
// The countdown bar of a state for the local player; `speaker` is the seat
// that speaks (-1 nobody).
BarSetting barFor(int state, const LocalPlayer& self, int speaker);

struct SoundStep {
    enum Kind { Effect, Music, StopMusic, StopEffects } kind;
    int number;  // effect or music number; 0 for the stops
    bool operator==(const SoundStep& other) const { return kind == other.kind && number == other.number; }
};
// The sounds that mark the entry into a state, in order.
std::vector<SoundStep> entrySounds(int state, const LocalPlayer& self, int winID);

// One win rule: the good side won exactly when winID is 1; the local player
// won when that matches its side (the wolf side is 0 and 12). A player
// without a known role (of any table) has no side and did not win.
bool goodSideWon(int winID);
bool localPlayerWon(int winID, int selfIdentity);

// The witch's antidote question (state 3).
struct WitchPrompt {
    bool fadeIn = false;      // alive: the layout fades in
    bool victimKnown = false; // the wolves' victim is a seat
    int victimNumber = 0;     // victim seat + 1 when known
    bool saveEnabled = false; // an antidote left, a victim, and not herself
};
WitchPrompt witchPrompt(const LocalPlayer& self, int wolvesVictim, int antidotesLeft);

// The dead-skill prompt (state 10).
struct DeadSkillPrompt {
    enum Kind { None, BadgeFirst, HunterShot, Badge } kind = None;
    std::string text;        // "txt_skill"; empty when the kind is None
    std::string background;  // "s_skillBG" picture; empty when the kind is None
    bool shown = false;      // the local player holds the skill now
};
DeadSkillPrompt deadSkillPrompt(const LocalPlayer& self, int sheriffAndHunter, int killID, int bulletCount,
                                int sheriffId);
// sheriffAndHunter on entering state 10: 2 when the local player is both the
// hunter and the sheriff (the badge first, then the shot), else 0.
int sheriffAndHunterOnEntry(const LocalPlayer& self, int sheriffId);

// Whether the local player may vote: the exile vote (dead players and
// tie-break candidates may not) and the sheriff vote (only who never ran).
bool mayVoteInExile(const LocalPlayer& self, const bool (&tieBreakCandidates)[TableShape::kMaxSeats],
                    const TableShape& shape = TableShape::standard());
bool mayVoteForSheriff(const LocalPlayer& self, const int (&sheriffUp)[TableShape::kMaxSeats],
                       const TableShape& shape = TableShape::standard());

// Places 1..12 of the end-of-game report, per seat of the table (0: no
// place; seats beyond the shape have none): 1 prophet, 2 witch, 3 hunter,
// 4 guard, 5-8 the first four villagers, 9-12 the first four wolves in seat
// order. The own seat shows `selfIdentity`, the others what `identities`
// tells this player; unknown identities get no place, and a place is never
// given twice.
std::array<int, TableShape::kMaxSeats> reportPlaces(const int (&identities)[TableShape::kMaxSeats], int selfSeat,
                                                    int selfIdentity, const TableShape& shape = TableShape::standard());

}  // namespace TableRules
