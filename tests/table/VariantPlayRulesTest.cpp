/*
 * Feeds hand-built table situations to the decision functions of VariantPlayRules and compares the
 * outcomes they return. A seat tap starts as a TapCase row, becomes a SeatTapContext in contextOf
 * and then goes through seatTap. The parametrised suite looks only at the request that comes back;
 * a second table looks at the sounds, marks, prompts and locks that go with it. Give-ups, the day
 * skill and the short answers pass their values as plain arguments. Each case builds its own
 * input, so rows can be added, moved or removed without touching their neighbours.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayerData.h"
#include "VariantPlayRules.h"

// The variant tables' taps, give-ups and buttons as decisions: every case is
// a table (Bear 12, Bear 6, standard 6), a state, the own identity and life,
// and the locks (finished, doses, candidates, run-off, bullet, prompt open).
namespace {

using namespace VariantPlayRules;

// kWolf and kKing are both on the wolf side: either one picks at night and explodes by day. Only
// kKing has a tap in state 20, so the two can't be swapped there.
constexpr int kWolf = PlayerData::IDENTITY_WOLF;
constexpr int kVillager = PlayerData::IDENTITY_VILLAGER;
constexpr int kHunter = PlayerData::IDENTITY_HUNTER;
constexpr int kProphet = PlayerData::IDENTITY_PROPHET;
constexpr int kWitch = PlayerData::IDENTITY_WITCH;
constexpr int kGuard = PlayerData::IDENTITY_GUARD;
constexpr int kKnight = PlayerData::IDENTITY_KNIGHT;
constexpr int kKing = PlayerData::IDENTITY_WHITE_WOLF_KING;

// The argument is a rules type, not a seat count: 10 is the twelve-seat Bear table and 12 the
// six-seat one. The cases on seats 6, 7, 11 and 12 depend on that difference.
const TableShape kBear12 = TableShape::ofRulesType(10);
const TableShape kBear6 = TableShape::ofRulesType(12);
const TableShape kStandard6 = TableShape::ofRulesType(2);

enum Life { Alive, Dead };

// Sets alive and dead as opposites, because LocalPlayer keeps them as two separate flags and a
// rule may read either. Fields not set here keep the struct's defaults.
TableRules::LocalPlayer player(int seat, int identity, Life life) {
    TableRules::LocalPlayer self;
    self.seat = seat;
    self.identity = identity;
    self.alive = life == Alive;
    self.dead = life == Dead;
    return self;
}

// The own seat is 1; the tapped seat 3 unless a case says otherwise, alive,
// hidden, running for nothing.
struct TapCase {
    // In the parametrised suite this becomes part of the test's name, so it must be unique there
    // and hold only letters, digits and underscores. Rows used inside the other tests leave it
    // empty.
    const char* name;
    TableShape table;
    int state;
    int identity;
    Life life;
    // The expected request. contextOf never reads it, so the tests that only borrow a TapCase to
    // build a context fill it with None even where the tap does send something.
    SeatTap request;
    // Changes the finished context for one case, for example by spending the dose or moving the
    // tap to another seat. Left null, the defaults of contextOf stand.
    std::function<void(SeatTapContext&)> lock = nullptr;
};

// Starts from a context where the usual conditions are met, so that a row expecting None is
// refused for the one thing it changes. The finished flag and the dead player's prompt are not set
// here: rows that need them true say so through their lock.
SeatTapContext contextOf(const TapCase& c) {
    SeatTapContext tap;
    tap.shape = c.table;
    tap.shownState = c.state;
    tap.self = player(1, c.identity, c.life);
    // Seat 3 exists at six and at twelve seats and differs from the own seat 1, so neither the
    // table's bounds nor a rule about tapping oneself interferes by default.
    tap.seat = 3;
    tap.seatAlive = true;
    // Hidden, because the prophet may only check a seat whose identity she doesn't know yet.
    tap.seatIdentity = PlayerData::IDENTITY_HIDDEN;
    tap.poisonsLeft = 1;
    // Step 1 is the poison step; at step 0, the antidote step, a seat tap sends nothing.
    tap.witchPoisonStep = 1;
    tap.bulletCount = 1;
    // Marks the tapped seat as a candidate for sheriff; with 0 here the sheriff vote is refused.
    tap.seatSheriffUp = 1;
    // Has to run after the defaults, or they would overwrite the case's changes. The check matters
    // because calling an empty std::function throws.
    if (c.lock) c.lock(tap);
    return tap;
}

// Carries no state of its own; it only ties the suite to TapCase as its parameter type.
class VariantSeatTapTable : public ::testing::TestWithParam<TapCase> {};

// Compares the request alone. What a tap shows, hides or spends is checked in
// WhatEachTapShowsAndKeeps.
TEST_P(VariantSeatTapTable, SendsWhatTheTableAllows) {
    const TapCase& c = GetParam();
    EXPECT_EQ(VariantPlayRules::seatTap(contextOf(c)).request, c.request);
}

// Shared by several rows. It captures nothing, so reusing it can't carry anything from one case to
// the next.
auto finished = [](SeatTapContext& t) { t.actionFinished = true; };
auto promptOpen = [](SeatTapContext& t) { t.deadSkillOffered = true; };

// The last argument names each test after its row, which gives names such as
// Cases/VariantSeatTapTable.SendsWhatTheTableAllows/Bear12WolfPicks. googletest refuses duplicate
// names, so a copied row needs a new one.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantSeatTapTable,
    ::testing::Values(
        // Night: the wolf side picks at every table; the prophet and the guard only under the standard rules.
        TapCase{"Bear12WolfPicks", kBear12, 2, kWolf, Alive, SeatTap::WolfPick},
        TapCase{"Bear6KingPicks", kBear6, 2, kKing, Alive, SeatTap::WolfPick},
        TapCase{"Standard6WolfPicks", kStandard6, 2, kWolf, Alive, SeatTap::WolfPick},
        TapCase{"DeadWolfSendsNothing", kBear12, 2, kWolf, Dead, SeatTap::None},
        TapCase{"FinishedWolfSendsNothing", kBear6, 2, kWolf, Alive, SeatTap::None, finished},
        TapCase{"AWolfCannotPickADeadSeat", kStandard6, 2, kWolf, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.seatAlive = false; }},
        TapCase{"Standard6ProphetChecks", kStandard6, 2, kProphet, Alive, SeatTap::ProphetCheck},
        TapCase{"Standard6ProphetNotAKnownSeat", kStandard6, 2, kProphet, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.seatIdentity = kWolf; }},
        TapCase{"Standard6ProphetNotHerself", kStandard6, 2, kProphet, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.seat = 1; }},
        TapCase{"Bear12ProphetNeverChecks", kBear12, 2, kProphet, Alive, SeatTap::None},
        TapCase{"Bear6GuardNeverGuards", kBear6, 2, kGuard, Alive, SeatTap::None},
        TapCase{"Standard6GuardGuardsHerself", kStandard6, 2, kGuard, Alive, SeatTap::Guard,
                [](SeatTapContext& t) { t.seat = 1; }},
        TapCase{"Standard6GuardNotTheSameSeatTwice", kStandard6, 2, kGuard, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.guardBefore = 3; }},
        TapCase{"VillagerAtNight", kStandard6, 2, kVillager, Alive, SeatTap::None},
        // The witch's poison.
        TapCase{"Bear6WitchPoisons", kBear6, 3, kWitch, Alive, SeatTap::WitchPoison},
        TapCase{"WitchWithoutDose", kBear12, 3, kWitch, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.poisonsLeft = 0; }},
        TapCase{"WitchInTheAntidoteStep", kStandard6, 3, kWitch, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.witchPoisonStep = 0; }},
        TapCase{"WitchFinished", kStandard6, 3, kWitch, Alive, SeatTap::None, finished},
        // The sheriff vote: who never ran votes for a candidate.
        TapCase{"Bear12SheriffVote", kBear12, 6, kVillager, Alive, SeatTap::SheriffVote},
        TapCase{"AFormerCandidateDoesNotVote", kBear6, 6, kVillager, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.ownSheriffUp = -2; }},
        TapCase{"NotForANonCandidate", kStandard6, 6, kVillager, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.seatSheriffUp = 0; }},
        // The exile vote and its run-off.
        TapCase{"Standard6ExileVote", kStandard6, 12, kWolf, Alive, SeatTap::ExileVote},
        TapCase{"RunOffOnlyForItsSeats", kBear12, 12, kVillager, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.isPK = true; }},
        TapCase{"RunOffSeatsDoNotVote", kBear6, 12, kVillager, Alive, SeatTap::None,
                [](SeatTapContext& t) {
                    // The tapped seat is in the run-off and would be a valid target, so the
                    // refusal comes from the voter's own place in it.
                    t.isPK = true;
                    t.ownTiredUp = true;
                    t.seatTiredUp = true;
                }},
        TapCase{"RunOffVote", kBear6, 12, kVillager, Alive, SeatTap::ExileVote,
                [](SeatTapContext& t) {
                    // The same as the row before except that the voter is not in the run-off, and
                    // that alone turns None into a vote.
                    t.isPK = true;
                    t.seatTiredUp = true;
                }},
        TapCase{"DeadDoNotVote", kBear12, 12, kVillager, Dead, SeatTap::None},
        // State 10 at a Bear table: the dead sheriff's badge, once, while its prompt is open.
        TapCase{"Bear12DeadSheriffBadge", kBear12, 10, kVillager, Dead, SeatTap::SheriffBadge,
                [](SeatTapContext& t) {
                    // The own seat is 1, so this makes the player the sheriff.
                    t.sheriffId = 1;
                    t.deadSkillOffered = true;
                }},
        TapCase{"Bear6BadgeAfterThePromptClosed", kBear6, 10, kVillager, Dead, SeatTap::None,
                [](SeatTapContext& t) { t.sheriffId = 1; }},
        TapCase{"Bear12LivingSheriffHasNoBadgeToGive", kBear12, 10, kVillager, Alive, SeatTap::None,
                [](SeatTapContext& t) {
                    // The same lock as for the dead sheriff above; only the player's life differs,
                    // and the badge stays.
                    t.sheriffId = 1;
                    t.deadSkillOffered = true;
                }},
        TapCase{"Bear12DeadHunterDoesNotShootIn10", kBear12, 10, kHunter, Dead, SeatTap::None, promptOpen},
        // State 10 at the 6-seat standard table: its hunter shoots there.
        TapCase{"Standard6HunterShootsIn10", kStandard6, 10, kHunter, Dead, SeatTap::HunterShot, promptOpen},
        TapCase{"Standard6HunterWithoutBullet", kStandard6, 10, kHunter, Dead, SeatTap::None,
                [](SeatTapContext& t) {
                    // The prompt is open, so the missing bullet is the sole reason for the
                    // refusal.
                    t.deadSkillOffered = true;
                    t.bulletCount = 0;
                }},
        TapCase{"Standard6HunterPromptClosed", kStandard6, 10, kHunter, Dead, SeatTap::None},
        TapCase{"Standard6SheriffHunterBadgeFirst", kStandard6, 10, kHunter, Dead, SeatTap::BadgeBeforeShot,
                [](SeatTapContext& t) {
                    // A dead player who is both sheriff and hunter acts in two steps. At 2 the tap
                    // hands over the badge and the counter goes to 1; at 1 the next tap is the
                    // shot and the counter goes to 0.
                    t.deadSkillOffered = true;
                    t.sheriffId = 1;
                    t.sheriffAndHunter = 2;
                }},
        TapCase{"Standard6SheriffHunterThenShot", kStandard6, 10, kHunter, Dead, SeatTap::ShotAfterBadge,
                [](SeatTapContext& t) {
                    // The second step of that sequence: the player is still the sheriff by seat,
                    // yet the counter at 1 makes the tap a shot and not another badge.
                    t.deadSkillOffered = true;
                    t.sheriffId = 1;
                    t.sheriffAndHunter = 1;
                }},
        TapCase{"Standard6DeadSheriffBadge", kStandard6, 10, kVillager, Dead, SeatTap::SheriffBadge,
                [](SeatTapContext& t) {
                    // A sheriff without the hunter's role needs no counter, so the tap is the
                    // plain badge request.
                    t.deadSkillOffered = true;
                    t.sheriffId = 1;
                }},
        // State 17: the dead hunter's one shot.
        TapCase{"Bear12HunterShoots", kBear12, 17, kHunter, Dead, SeatTap::HunterShot},
        TapCase{"Bear6HunterShotOnce", kBear6, 17, kHunter, Dead, SeatTap::None,
                [](SeatTapContext& t) { t.bulletCount = 0; }},
        TapCase{"LivingHunterDoesNotShoot", kBear12, 17, kHunter, Alive, SeatTap::None},
        TapCase{"NotTheHunter", kBear6, 17, kWolf, Dead, SeatTap::None},
        // State 20: the white wolf king takes a victim, never himself; only at a Bear table.
        TapCase{"Bear12KingsVictim", kBear12, 20, kKing, Dead, SeatTap::WhiteWolfKingKill},
        TapCase{"Bear6KingsVictim", kBear6, 20, kKing, Alive, SeatTap::WhiteWolfKingKill},
        TapCase{"KingNotHimself", kBear12, 20, kKing, Dead, SeatTap::None, [](SeatTapContext& t) { t.seat = 1; }},
        TapCase{"KingFinished", kBear12, 20, kKing, Dead, SeatTap::None, finished},
        TapCase{"NotTheKing", kBear6, 20, kWolf, Dead, SeatTap::None},
        TapCase{"NoKingAtTheStandardTable", kStandard6, 20, kKing, Dead, SeatTap::None},
        // Seats beyond the table, and states without a tap.
        TapCase{"Seat6AtSixSeats", kBear6, 2, kWolf, Alive, SeatTap::None, [](SeatTapContext& t) { t.seat = 6; }},
        TapCase{"Seat11AtSixSeats", kStandard6, 12, kWolf, Alive, SeatTap::None,
                [](SeatTapContext& t) { t.seat = 11; }},
        TapCase{"SeatMinus1", kBear12, 2, kWolf, Alive, SeatTap::None, [](SeatTapContext& t) { t.seat = -1; }},
        TapCase{"Seat12AtTwelve", kBear12, 12, kWolf, Alive, SeatTap::None, [](SeatTapContext& t) { t.seat = 12; }},
        TapCase{"Seat11AtTwelve", kBear12, 12, kWolf, Alive, SeatTap::ExileVote,
                [](SeatTapContext& t) { t.seat = 11; }},
        TapCase{"DayResult", kBear12, 8, kWolf, Alive, SeatTap::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs three tables, four states and seven seats, 84 combinations, with a living wolf as the
// player to show that the role sends nothing in these states.
TEST(VariantSeatTap, SpeechStatesOpenTheReportDialogForATableSeatOnly) {
    for (const TableShape& table : {kBear12, kBear6, kStandard6}) {
        for (int state : {5, 9, 14, 16}) {
            // Chosen around the edges: 5 and 6 enclose the end of a six-seat table, 11 and 12 that
            // of a twelve-seat one. Seat 6 therefore opens the dialog at kBear12 and not at
            // kBear6.
            for (int seat : {-1, 0, 3, 5, 6, 11, 12}) {
                TapCase c{"", table, state, kWolf, Alive, SeatTap::None};
                SeatTapContext tap = contextOf(c);
                tap.seat = seat;
                tap.seatAlive = seat != 3;  // a dead seat's card opens too
                const TapOutcome out = VariantPlayRules::seatTap(tap);
                // All combinations fail on the same lines, so the trace is what tells which one it
                // was.
                SCOPED_TRACE(testing::Message() << "rules " << table.rulesType << " state " << state << " seat "
                                                << seat);
                // The expectation is taken from isSeat, so the dialog follows the table's own
                // bounds.
                EXPECT_EQ(out.opensReport, table.isSeat(seat));
                EXPECT_EQ(out.request, SeatTap::None);
            }
        }
    }
    // The counterpart at night: the same kind of tap is a wolf's pick there and opens no dialog.
    TapCase night{"", kBear12, 2, kWolf, Alive, SeatTap::None};
    EXPECT_FALSE(VariantPlayRules::seatTap(contextOf(night)).opensReport);
}

// What the table shows and keeps for each request: the one-shot and one-badge
// locks come from these (the bullet spent, the prompt hidden).
TEST(VariantSeatTap, WhatEachTapShowsAndKeeps) {
    struct Shown {
        const char* name;
        // Only describes the situation; its own request field is a filler and is not compared.
        TapCase tap;
        int sound;
        Mark mark;
        // A wolf's pick and both votes leave the action unfinished, while the guard's, the
        // prophet's and the witch's taps finish it. The finished flag then refuses a further tap,
        // as the rows using the finished lock show.
        bool finishes;
        bool hidesBar;
        bool usesBullet;
        Prompt hides;
        // Filled in one row only: when the badge goes before the shot, the badge prompt closes and
        // the hunter's prompt opens in its place.
        Prompt shows;
        // The counter's new value, 1 after the badge and 0 after the shot. Rows outside this
        // two-step sequence expect -1, which must stay distinct from the 0 that ends it.
        int sheriffAndHunter;
    } cases[] = {
        {"wolf", {"", kBear12, 2, kWolf, Alive, SeatTap::None}, -1, Mark::WolfKill, false, false, false,
         Prompt::None, Prompt::None, -1},
        {"guard", {"", kStandard6, 2, kGuard, Alive, SeatTap::None}, 2, Mark::Guard, true, true, false, Prompt::Guard,
         Prompt::None, -1},
        {"prophet", {"", kStandard6, 2, kProphet, Alive, SeatTap::None}, -1, Mark::None, true, true, false,
         Prompt::None, Prompt::None, -1},
        {"witch", {"", kBear6, 3, kWitch, Alive, SeatTap::None}, 9, Mark::None, true, true, false, Prompt::Witch,
         Prompt::None, -1},
        {"sheriff vote", {"", kBear6, 6, kWitch, Alive, SeatTap::None}, -1, Mark::Vote, false, false, false,
         Prompt::None, Prompt::None, -1},
        {"exile vote", {"", kBear6, 12, kWitch, Alive, SeatTap::None}, -1, Mark::Vote, false, false, false,
         Prompt::None, Prompt::None, -1},
        {"shot in 17", {"", kBear12, 17, kHunter, Dead, SeatTap::None}, 3, Mark::None, false, false, true,
         Prompt::Hunter, Prompt::None, -1},
        {"shot in 10", {"", kStandard6, 10, kHunter, Dead, SeatTap::None, promptOpen}, 3, Mark::None, false, false,
         true, Prompt::Hunter, Prompt::None, -1},
        {"badge",
         {"", kBear12, 10, kVillager, Dead, SeatTap::None,
          [](SeatTapContext& t) {
              t.sheriffId = 1;
              t.deadSkillOffered = true;
          }},
         -1, Mark::None, false, false, false, Prompt::Badge, Prompt::None, -1},
        {"badge, then the shot",
         {"", kStandard6, 10, kHunter, Dead, SeatTap::None,
          [](SeatTapContext& t) {
              t.sheriffId = 1;
              t.deadSkillOffered = true;
              t.sheriffAndHunter = 2;
          }},
         -1, Mark::None, false, false, false, Prompt::Badge, Prompt::Hunter, 1},
        {"the shot after the badge",
         {"", kStandard6, 10, kHunter, Dead, SeatTap::None,
          [](SeatTapContext& t) {
              t.sheriffId = 1;
              t.deadSkillOffered = true;
              t.sheriffAndHunter = 1;
          }},
         3, Mark::None, false, false, true, Prompt::Hunter, Prompt::None, 0},
        {"king", {"", kBear12, 20, kKing, Dead, SeatTap::None}, -1, Mark::None, false, false, false, Prompt::None,
         Prompt::None, -1},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.name);
        const TapOutcome out = VariantPlayRules::seatTap(contextOf(c.tap));
        // Makes sure that the tap was accepted. The king's row expects no sound, mark or prompt,
        // so a refused tap could otherwise look the same as his accepted one.
        EXPECT_NE(out.request, SeatTap::None);
        EXPECT_EQ(out.sound, c.sound);
        EXPECT_EQ(out.mark, c.mark);
        EXPECT_EQ(out.finishesAction, c.finishes);
        EXPECT_EQ(out.hidesBar, c.hidesBar);
        EXPECT_EQ(out.usesBullet, c.usesBullet);
        EXPECT_EQ(out.hides, c.hides);
        EXPECT_EQ(out.shows, c.shows);
        EXPECT_EQ(out.sheriffAndHunter, c.sheriffAndHunter);
        // Has no column because it follows from the request: only guarding records the seat, which
        // is what later refuses the same seat twice in a row.
        EXPECT_EQ(out.setsGuardBefore, out.request == SeatTap::Guard);
    }
}

// Giving up goes by the same states and conditions as the matching tap, but it needs no target
// seat.
TEST(VariantDeadGiveUp, OneGiveUpPerPromptAndTheStandardRulesAtSixSeats) {
    struct Case {
        const char* name;
        TableShape table;
        int state;
        int identity;
        Life life;
        // Matters in state 10 only. In state 17 the first row gives up with the prompt flag false,
        // since being the dead hunter with a bullet is enough there.
        bool promptOpen;
        int sheriffAndHunter;
        int bullets;
        // The sheriff's seat: 1 is the player himself, and -1 in these rows means he is not the
        // sheriff.
        int sheriff;
        DeadGiveUp request;
        // Giving up the shot spends the bullet just as firing does. With no bullet left the
        // request is None, so the hunter can't give up twice.
        bool usesBullet;
        Prompt hides;
        Prompt shows;
    } cases[] = {
        {"hunter in 17", kBear12, 17, kHunter, Dead, false, 0, 1, -1, DeadGiveUp::HunterGivesUp, true, Prompt::Hunter,
         Prompt::None},
        {"hunter in 17 without bullet", kBear6, 17, kHunter, Dead, true, 0, 0, -1, DeadGiveUp::None, false,
         Prompt::None, Prompt::None},
        {"living hunter in 17", kBear6, 17, kHunter, Alive, true, 0, 1, -1, DeadGiveUp::None, false, Prompt::None,
         Prompt::None},
        {"bear sheriff tears the badge", kBear12, 10, kVillager, Dead, true, 0, 0, 1, DeadGiveUp::SheriffGivesUp,
         false, Prompt::Badge, Prompt::None},
        {"bear badge prompt closed", kBear12, 10, kVillager, Dead, false, 0, 0, 1, DeadGiveUp::None, false,
         Prompt::None, Prompt::None},
        {"bear hunter in 10", kBear6, 10, kHunter, Dead, true, 0, 1, -1, DeadGiveUp::None, false, Prompt::None,
         Prompt::None},
        {"standard6 hunter in 10", kStandard6, 10, kHunter, Dead, true, 0, 1, -1, DeadGiveUp::HunterGivesUp, true,
         Prompt::Hunter, Prompt::None},
        {"standard6 hunter prompt closed", kStandard6, 10, kHunter, Dead, false, 0, 1, -1, DeadGiveUp::None, false,
         Prompt::None, Prompt::None},
        {"standard6 sheriff", kStandard6, 10, kWitch, Dead, true, 0, 0, 1, DeadGiveUp::SheriffGivesUp, false,
         Prompt::Badge, Prompt::None},
        {"standard6 sheriff-hunter's badge", kStandard6, 10, kHunter, Dead, true, 2, 1, 1, DeadGiveUp::BadgeGivenUp,
         false, Prompt::Badge, Prompt::Hunter},
        {"standard6 sheriff-hunter's shot", kStandard6, 10, kHunter, Dead, true, 1, 1, 1, DeadGiveUp::ShotGivenUp,
         true, Prompt::Hunter, Prompt::None},
        {"give-up in another state", kStandard6, 12, kHunter, Dead, true, 0, 1, -1, DeadGiveUp::None, false,
         Prompt::None, Prompt::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three numbers after the flag are all plain ints, so the compiler won't notice if the
        // counter, the bullets and the sheriff's seat change places.
        const GiveUpOutcome out = VariantPlayRules::deadGiveUp(c.table, c.state, player(1, c.identity, c.life), c.promptOpen,
                                             c.sheriffAndHunter, c.bullets, c.sheriff);
        EXPECT_EQ(out.request, c.request);
        EXPECT_EQ(out.usesBullet, c.usesBullet);
        EXPECT_EQ(out.hides, c.hides);
        EXPECT_EQ(out.shows, c.shows);
    }
}

TEST(VariantDaySkill, WolfSideExplodesAndABearKnightDuelsALivingSpeaker) {
    struct Case {
        const char* name;
        TableShape table;
        int identity;
        Life life;
        // Whether the knight still has his duel. The villager's row sets it too, to show that the
        // flag gives nothing to another role.
        bool mayDuel;
        // The duel's target, with -1 for nobody. The wolf side ignores it: the king explodes even
        // though nobody speaks.
        int speaker;
        // Stays true in the rows for no speaker, for himself and for a seat beyond the table, so
        // that the seat itself is what refuses the duel.
        bool speakerAlive;
        DaySkill skill;
    } cases[] = {
        {"wolf", kBear12, kWolf, Alive, false, 3, true, DaySkill::Boom},
        {"king", kBear6, kKing, Alive, false, -1, false, DaySkill::Boom},
        {"standard6 wolf", kStandard6, kWolf, Alive, false, 3, true, DaySkill::Boom},
        {"dead wolf", kBear12, kWolf, Dead, false, 3, true, DaySkill::None},
        {"knight", kBear12, kKnight, Alive, true, 3, true, DaySkill::KnightDuel},
        {"knight at six seats", kBear6, kKnight, Alive, true, 5, true, DaySkill::KnightDuel},
        {"knight, speaker beyond six seats", kBear6, kKnight, Alive, true, 7, true, DaySkill::None},
        {"knight, nobody speaks", kBear12, kKnight, Alive, true, -1, true, DaySkill::None},
        {"knight, himself", kBear12, kKnight, Alive, true, 1, true, DaySkill::None},
        {"knight, dead speaker", kBear12, kKnight, Alive, true, 3, false, DaySkill::None},
        {"knight who dueled", kBear12, kKnight, Alive, false, 3, true, DaySkill::None},
        {"dead knight", kBear12, kKnight, Dead, true, 3, true, DaySkill::None},
        {"knight at the standard table", kStandard6, kKnight, Alive, true, 3, true, DaySkill::None},
        {"villager", kBear12, kVillager, Alive, true, 3, true, DaySkill::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(daySkill(c.table, player(1, c.identity, c.life), c.mayDuel, c.speaker, c.speakerAlive), c.skill);
    }
}

TEST(VariantAnswers, TheWitchsStepsAndTheAbstentions) {
    // The first argument is the witch's step and the second her yes or no. Only two pairs send
    // something: yes at step 0 saves, no at step 1 gives up the poison.
    EXPECT_EQ(witchAnswer(0, true), WitchAnswer::Save);
    EXPECT_EQ(witchAnswer(0, false), WitchAnswer::None);
    EXPECT_EQ(witchAnswer(1, false), WitchAnswer::PoisonGivenUp);
    EXPECT_EQ(witchAnswer(1, true), WitchAnswer::None);  // the tap sent it
    EXPECT_EQ(witchAnswer(2, false), WitchAnswer::None);

    // The second argument tells whether the button was pressed before. It blocks a repeat in the
    // sheriff vote, state 6, but not in the exile vote, state 12.
    EXPECT_EQ(abstain(6, false), Abstain::Sheriff);
    EXPECT_EQ(abstain(6, true), Abstain::None);  // the second press
    EXPECT_EQ(abstain(12, false), Abstain::Exile);
    EXPECT_EQ(abstain(12, true), Abstain::Exile);  // every press
    EXPECT_EQ(abstain(2, false), Abstain::None);
}

}  // namespace
