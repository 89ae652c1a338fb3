// The variant tables' decisions as tables of cases: seats, heads, signs and
// cards, the day skill and bought time, and the arena reward.
#include <gtest/gtest.h>

#include "PlayerData.h"
#include "TableCases.h"
#include "VariantRules.h"

using namespace VariantRules;
using TableRules::LocalPlayer;

namespace {

// The seat count comes first and the rules type second, so {6, 12} is six seats under rules type
// 12.
const Table kBear12{12, 10};
const Table kBear6{6, 12};
const Table kStandard6{6, 2};

using namespace tablecase;

// Goes through the global PlayerData, as fromTable reads the own player from there. Each call
// wipes those globals, but an already returned LocalPlayer is a separate object and stays usable.
LocalPlayer player(const Table& table, int seat, int identity, bool dead = false) {
    // Must come before the assignments, or it would wipe them; it also keeps a death set by one
    // case out of the next.
    PlayerData::resetAll();
    PlayerData::selfSeatId = seat;
    PlayerData::selfIdentity = identity;
    // Keeps a seat such as -1, which the bought-time test passes, from being used as an array
    // index.
    if (PlayerData::isSeat(seat)) PlayerData::allPlayerDie[seat] = dead;
    return LocalPlayer::fromTable(table);
}

TEST(VariantRulesTest, TheSeatCountCodeAndTheOwnSeatInsideTheTable) {
    // The code is not a seat count: 0 stands for 12 seats, 1 for 9, and the other codes tried give
    // 6, even the code 12.
    EXPECT_EQ(seatsOfCode(0), 12);
    EXPECT_EQ(seatsOfCode(1), 9);
    for (int code : {2, 12, -1, 10}) EXPECT_EQ(seatsOfCode(code), 6) << code;

    // At 6 seats, 6..11 are nobody; the Bear roles are roles.
    EXPECT_EQ(player(kBear6, 6, kWolf).seat, -1);
    EXPECT_FALSE(player(kBear6, 6, kWolf).alive);
    EXPECT_EQ(player(kBear12, 6, kWolf).seat, 6);
    for (int identity : {kBear, kKnight, kWolfKing}) EXPECT_EQ(player(kBear6, 1, identity).identity, identity);
    // A hidden identity is turned into -1 for the own player, so rules that compare roles find
    // none.
    EXPECT_EQ(player(kBear6, 1, kHidden).identity, -1);
    EXPECT_TRUE(player(kStandard6, 5, kGuard, true).dead);
}

// The first column takes half of the seats, rounded up: 3 of 6, 4 of 7, 5 of 9 and 6 of 12. At
// nine seats, seat 4 is therefore still on side 0 and seat 5 is on side 1.
TEST(VariantRulesTest, HeadsSitInTwoColumnsUnderTheAnchorsOfTheirTableSize) {
    struct Case {
        Table table;
        int seat, side;
        // Numbered from 1 while seats count from 0, so seat 5 is number 6. Twelve and nine seats
        // have their own anchor sets; the seven-seat row falls back to the six-seat set.
        const char* anchor;
    } cases[] = {
        {kBear12, 0, 0, "n_headNode_1"},  {kBear12, 5, 0, "n_headNode_6"}, {kBear12, 6, 1, "n_headNode_7"},
        {kBear12, 11, 1, "n_headNode_12"}, {kBear6, 2, 0, "n_headNode6_3"}, {kBear6, 3, 1, "n_headNode6_4"},
        {kStandard6, 5, 1, "n_headNode6_6"}, {{9, 11}, 4, 0, "n_headNode9_5"},
        {{9, 1}, 5, 1, "n_headNode9_6"}, {{7, 12}, 3, 0, "n_headNode6_4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headSide(c.table, c.seat), c.side) << c.table.seats << "/" << c.seat;
        EXPECT_EQ(headAnchor(c.table, c.seat), c.anchor) << c.table.seats << "/" << c.seat;
    }
}

TEST(VariantRulesTest, SeatSignsAtConstructionAndAfterTheServerToldIdentities) {
    struct Case {
        // The seat shown and what its entry says about it.
        int seat, known;
        // The same knowledge can give three signs. A known prophet is merely good when the table
        // is built, a prophet after an update at a Bear table, and good again after one at a
        // standard table. A known wolf stays a wolf in all three.
        int built, bearUpdate, standardUpdate;
    } cases[] = {
        // The own seat (3, a bear here) shows its identity whatever the seat's entry says.
        {3, kHidden, kBear, kBear, kBear},
        {3, kGood, kBear, kBear, kBear},
        {1, kWolf, kWolf, kWolf, kWolf},
        // A known white wolf king shows as a wolf when the table is built.
        {1, kWolfKing, kWolf, kWolfKing, kGood},
        {1, kHidden, kHidden, kHidden, kHidden},
        {1, kProphet, kGood, kProphet, kGood},
        {1, kGood, kGood, kGood, kGood},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seatSign(c.seat, 3, kBear, c.known), c.built) << c.seat << "/" << c.known;
        EXPECT_EQ(seatSignAfterUpdate(kBear12, c.seat, 3, kBear, c.known), c.bearUpdate) << c.seat << "/" << c.known;
        EXPECT_EQ(seatSignAfterUpdate(kStandard6, c.seat, 3, kBear, c.known), c.standardUpdate)
            << c.seat << "/" << c.known;
    }
}

TEST(VariantRulesTest, CardsAndDaySkillPicturesByIdentity) {
    struct Case {
        int identity;
        const char* stem;
        const char* animation;
        // The two skill columns differ for the knight alone, because his duel belongs to the Bear
        // tables while the wolf side's explosion exists at both.
        const char* bearSkill;
        const char* standardSkill;
    } cases[] = {
        {kWolf, "AnimationRes/worfAnimation/langrenkapai", "animation", "MainGameScene_New/mgs_btn_worfBoom.png",
         "MainGameScene_New/mgs_btn_worfBoom.png"},
        {kWitch, "AnimationRes/nuwuAnimation/nuwu", "daiji", "", ""},
        {kBear, "AnimationRes/bearAnimation/xiong", "animation", "", ""},
        {kKnight, "AnimationRes/qishiAnimation/qishi", "animation", "MainGameScene_New/mgs_btn_knightPK.png", ""},
        {kWolfKing, "AnimationRes/worfKingAnimation/bailangwang", "animation",
         "MainGameScene_New/mgs_btn_worfBoom.png", "MainGameScene_New/mgs_btn_worfBoom.png"},
        {kVillager, "AnimationRes/minAnimation/cunmin", "animation", "", ""},
        {kHidden, "", "", "", ""},
        {8, "", "", "", ""},
        {-1, "", "", "", ""},
    };
    for (const Case& c : cases) {
        const Card card = identityCard(c.identity);
        EXPECT_EQ(card.stem, c.stem) << c.identity;
        EXPECT_EQ(card.animation, c.animation) << c.identity;
        EXPECT_EQ(daySkillPicture(kBear6, c.identity), c.bearSkill) << c.identity;
        EXPECT_EQ(daySkillPicture(kStandard6, c.identity), c.standardSkill) << c.identity;
    }
}

// The wolf side needs only to be alive in a speech state such as 5 or 16. The knight also needs a
// Bear table, an unused duel and somebody else speaking.
TEST(VariantRulesTest, TheDaySkillShowsToTheLivingWolfSideAndToAKnightWhileAnotherSpeaks) {
    struct Case {
        Table table;
        int state, identity;
        bool dead, mayDuel;
        int speaker;
        bool shown;
    } cases[] = {
        {kBear12, 16, kWolf, false, false, 3, true},     // itself speaking
        {kBear12, 5, kWolfKing, false, false, -1, true},  // nobody speaking
        {kBear12, 9, kWolf, false, false, 1, false},     // last words
        {kBear12, 16, kWolf, true, false, 1, false},     // dead
        {kBear12, 16, kKnight, false, true, 1, true},
        {kBear12, 16, kKnight, false, true, 3, false},   // the knight speaks
        {kBear12, 16, kKnight, false, true, -1, false},  // nobody speaks
        {kBear12, 16, kKnight, false, false, 1, false},  // the duel is used up
        {kBear6, 16, kKnight, false, true, 8, false},    // seat 8 is nobody at 6 seats
        {kStandard6, 16, kKnight, false, true, 1, false},
        {kStandard6, 5, kWolf, false, false, 1, true},
        {kStandard6, 16, kVillager, false, false, 1, false},
    };
    for (const Case& c : cases) {
        // The own seat is 3 in all rows, so speaker 3 means the player himself.
        const LocalPlayer self = player(c.table, 3, c.identity, c.dead);
        EXPECT_EQ(daySkillShown(c.table, c.state, self, c.mayDuel, c.speaker), c.shown)
            << c.table.seats << " state " << c.state << " identity " << c.identity << " speaker " << c.speaker;
    }
}

TEST(VariantRulesTest, BoughtTimeIsOfferedToTheSpeakerWhoseBalanceCoversIt) {
    const LocalPlayer self = player(kBear6, 2, kVillager);
    // After the state and the player come the speaker's seat, the balance and the price. A balance
    // equal to the price is enough.
    EXPECT_TRUE(addTimeEnabled(16, self, 2, 20, 20));
    EXPECT_FALSE(addTimeEnabled(16, self, 2, 19, 20));  // one diamond short
    EXPECT_FALSE(addTimeEnabled(16, self, 1, 50, 20));
    EXPECT_FALSE(addTimeEnabled(12, self, 2, 50, 20));
    // The own seat and the speaker are both -1 and so compare equal; a player without a seat must
    // still not count as the speaker.
    EXPECT_FALSE(addTimeEnabled(16, player(kBear6, -1, kVillager), -1, 50, 20));
}

TEST(VariantRulesTest, TheArenaRewardIsTheStakeTimesTheSeatsSharedByTheWinningSide) {
    // The two tiers that stake 50 and 100 at this kind of table; other tiers stake 10.
    const ArenaStakes bear{102, 103};
    const ArenaStakes standard{105, 106};
    struct Case {
        ArenaStakes stakes;
        // The pot is stake times seats, and a third of the seats are wolves. Arena 103 at six
        // seats gives 100 * 6 = 600, so four good players get 150 each and two wolves 300. Arena
        // 102 at nine seats gives 450, split into 75 for six or 150 for three. Winner 1 is the
        // good side; the last row pays the wolf for winner 2 just as for 0.
        int arena, seats, winID, identity, reward;
    } cases[] = {
        {bear, 103, 6, 1, kVillager, 150}, {bear, 103, 6, 0, kWolf, 300},    {bear, 101, 6, 1, kBear, 15},
        {bear, 101, 6, 0, kWolfKing, 30},  {bear, 102, 6, 1, kKnight, 75},   {bear, 102, 9, 1, kWitch, 75},
        {bear, 102, 9, 0, kWolf, 150},     {bear, 103, 12, 1, kVillager, 150}, {bear, 103, 12, 0, kWolf, 300},
        // Another table's tier stakes 10 here.
        {bear, 105, 6, 1, kVillager, 15},  {standard, 105, 6, 1, kGuard, 75}, {standard, 106, 6, 0, kWolf, 300},
        // The standard table's lowest tier stakes 10 as well.
        {standard, 104, 6, 0, kWolf, 30},  {standard, 104, 6, 1, kProphet, 15},
        // The losing side and a player without a role win nothing.
        {bear, 103, 6, 0, kVillager, 0},   {bear, 103, 6, 1, kWolfKing, 0},  {standard, 106, 6, 1, kHidden, 0},
        {standard, 106, 6, 2, kWolf, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(arenaReward(c.stakes, c.arena, c.seats, c.winID, c.identity), c.reward)
            << c.arena << " " << c.seats << " seats, winner " << c.winID << ", identity " << c.identity;
    }
}

TEST(VariantRulesTest, HandsOnTheCandidatesChangeAndOnAStatesEntry) {
    struct Case {
        int state;
        // Two separate occasions: the candidates changing during a state, and the state beginning.
        // State 4 updates only the own hand on a change and leaves the hands alone on entry, while
        // state 7 does nothing on a change and clears them on entry.
        Hands onCandidates, onEntry;
    } cases[] = {
        {4, Hands::OwnCandidate, Hands::Keep}, {5, Hands::Candidates, Hands::Candidates},
        {6, Hands::Candidates, Hands::Candidates}, {12, Hands::Keep, Hands::Keep},
        {16, Hands::Keep, Hands::Keep},         {7, Hands::Keep, Hands::Clear},
        {1, Hands::Keep, Hands::Clear},         {999, Hands::Keep, Hands::Clear},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handsOnCandidates(c.state), c.onCandidates) << c.state;
        EXPECT_EQ(handsOnEntry(c.state), c.onEntry) << c.state;
    }
}

// What each state's entry hides, as letters in TablePart order: B the
// self-destruction's overlay, R the sheriff's result, T the election board,
// D the death notice, E the exile board.
TEST(VariantRulesTest, EachStatesEntryHidesWhatEarlierStatesLeftButItsOwnBoardOrOverlay) {
    using TableRules::TablePart;
    // Keeps the order and any repeats of the returned parts, so the comparison catches those as
    // well as a missing part. A part without a letter turns into a question mark and fails the
    // case.
    auto letters = [](const std::vector<TablePart>& parts) {
        std::string out;
        for (TablePart part : parts) {
            switch (part) {
                case TablePart::WolfBoomAnimation: out += 'B'; break;
                case TablePart::SheriffResult: out += 'R'; break;
                case TablePart::SheriffTickets: out += 'T'; break;
                case TablePart::DeadInfo: out += 'D'; break;
                case TablePart::ExileTickets: out += 'E'; break;
                default: out += '?'; break;
            }
        }
        return out;
    };
    struct Case {
        Table table;
        int state;
        // BRTDE is the full set. State 7 leaves out R and T, state 13 leaves out E, and state 20
        // leaves out B, though only at a Bear table.
        const char* hidden;
    } cases[] = {
        {kBear12, 1, "BRTDE"},      {kStandard6, 2, "BRTDE"}, {kBear6, 16, "BRTDE"},
        // The tally states keep their own board.
        {kBear12, 7, "BDE"},        {kStandard6, 7, "BDE"},   {kBear6, 13, "BRTD"},
        // The Bear states: the white wolf king's explosion keeps the
        // self-destruction on show; its settling and the others hide it.
        {kBear12, 17, "BRTDE"},     {kBear6, 18, "BRTDE"},    {kBear12, 19, "BRTDE"},
        {kBear12, 20, "RTDE"},      {kBear6, 20, "RTDE"},     {kBear6, 21, "BRTDE"},
        // Not a state of the standard table, nor of any table.
        {kStandard6, 20, "BRTDE"},  {kBear12, 999, "BRTDE"},  {kBear6, 42, "BRTDE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letters(hiddenOnEntry(c.table, c.state)), c.hidden)
            << c.state << " at " << c.table.seats << "/" << c.table.rulesType;
    }
}

}  // namespace
