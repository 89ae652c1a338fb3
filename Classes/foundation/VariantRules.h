#pragma once

#include <string>
#include <vector>

#include "TableRules.h"

// The decisions of the variant tables (the Bear tables at 12 and 6 seats, the
// standard table at 6), apart from their widgets. The tables differ in their
// shape (seats, and the Bear or the standard rules); every difference between
// them is that argument, never a copy of a rule. What the variants share with
// the standard 12-seat table comes from TableRules.
namespace VariantRules {

using Table = TableShape;

// The seat count of a table created with `code`: 0 gives 12, 1 gives 9, any
// other value 6.
int seatsOfCode(int code);

// ---- Construction ----

// Seat heads sit in two columns; the right one starts at half the table,
// rounded up (6 seats: 3..5, 9 seats: 5..8, 12 seats: 6..11). 0 left, 1 right.
int headSide(const Table& table, int seat);
// The anchor of a seat's head (and of a mark put on it) in the heads layout.
std::string headAnchor(const Table& table, int seat);

// The identity sign a seat shows to this player: the own seat its identity;
// another seat a known wolf (the white wolf king too) as a wolf, a hidden one
// hidden, anyone else as known good.
int seatSign(int seat, int selfSeat, int selfIdentity, int knownIdentity);
// The same after the server told known identities again: a Bear table shows
// them as told, the standard table as wolf, hidden or good. The own seat
// always shows the own identity.
int seatSignAfterUpdate(const Table& table, int seat, int selfSeat, int selfIdentity, int knownIdentity);

// The identity card's skeletal animation; `stem` is empty for an identity
// without a card.
struct Card {
    std::string stem;  // "AnimationRes/<folder>/<name>", without ".json" / ".atlas"
    std::string animation;
};
Card identityCard(int identity);

// The day-skill button's picture: self-destruction for the wolf side, the
// duel for a knight at a Bear table; empty keeps the designer's picture.
std::string daySkillPicture(const Table& table, int identity);

// ---- State entry ----

// Sounds that mark the entry into `state`, in order. `actionFinished`: the
// own night action is already out.
std::vector<TableRules::SoundStep> entrySounds(const Table& table, int state, const TableRules::LocalPlayer& self,
                                               bool actionFinished, int winID);

// The countdown and the bar of a state, as it is entered.
struct Countdown {
    enum Bar { Hidden, Shown, Unchanged } bar = Unchanged;
    int seconds = -1;  // -1: the countdown is not reset
};
Countdown countdownFor(const Table& table, int state, const TableRules::LocalPlayer& self, bool actionFinished);

// What entering `state` hides, whatever earlier states left on show, in
// TablePart order: the self-destruction's overlay, the sheriff's result and
// the election board, the death notice and the exile board. The boards stay
// in their own tally states (the election 7, the exile 13), the overlay while
// the white wolf king takes his victim (20, at a Bear table); the states that
// show the notice show it after. At the standard table the Bear states are
// states it does not know and hide everything.
std::vector<TableRules::TablePart> hiddenOnEntry(const Table& table, int state);

// Raised-hand marks of the sheriff race: on the candidates' change and on a
// state's entry.
enum class Hands {
    Keep,           // as they are
    Clear,          // every hand down
    OwnCandidate,   // only the own hand, when running (the sign-up)
    Candidates,     // every running candidate's hand
};
Hands handsOnCandidates(int state);
Hands handsOnEntry(int state);

// The day-skill button shows in the rounds of speeches to a living player of
// the wolf side, and to a knight who may still duel while another seat speaks.
bool daySkillShown(const Table& table, int state, const TableRules::LocalPlayer& self, bool knightMayDuel,
                   int speaker);
// Bought time is offered to the speaker itself, when the balance covers it.
bool addTimeEnabled(int state, const TableRules::LocalPlayer& self, int speaker, long long money, long long price);

// ---- Game over ----

// The arena's stakes of a variant: its middle and top ticket tiers.
struct ArenaStakes {
    int middleTier = 0;  // stake 50
    int topTier = 0;     // stake 100; any other arena type stakes 10
};
// The diamonds the player wins in an arena game: the stake times the seats,
// shared among the winners' side (4, 6, 8 good players or 2, 3, 4 wolves at
// 6, 9, 12 seats). 0 for a player who did not win (or had no side).
int arenaReward(const ArenaStakes& stakes, int arenaType, int seats, int winID, int selfIdentity);

}  // namespace VariantRules
