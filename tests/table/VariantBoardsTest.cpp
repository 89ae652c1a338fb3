#include <gtest/gtest.h>

#include <vector>

#include "VoteTally.h"

// The two vote boards of the variant tables at 6 and 12 seats: what follows
// each tally, the order of its groups and its rows, and the content of the
// scroll view they sit in.
namespace {

using Groups = VoteTally::Groups;
using Sheriff = VoteTally::SheriffBoard;
using Exile = VoteTally::ExileBoard;

constexpr int A = VoteTally::kAbstain;

struct Seats12 {
    int v[12];
};

struct SheriffCase {
    const char* name;
    int seats;
    Seats12 votes;
    Seats12 sheriffUp;
    bool tieHeldBefore;
    Sheriff::Next next;
    Groups groups;
    int rows;
};

class SheriffBoardTable : public ::testing::TestWithParam<SheriffCase> {};

TEST_P(SheriffBoardTable, NextStepGroupsAndRows) {
    const SheriffCase& c = GetParam();
    const Sheriff board = VoteTally::sheriffBoard(c.votes.v, c.sheriffUp.v, c.tieHeldBefore, TableShape{c.seats, 12});
    EXPECT_EQ(board.next, c.next);
    EXPECT_EQ(board.tally.groups, c.groups);
    EXPECT_EQ(VoteTally::rowCount(board.tally.groups), c.rows);
}

// At 6 seats the storage beyond seat 5 holds leftovers: candidates and votes
// there must change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheriffBoardTable,
    ::testing::Values(
        SheriffCase{"OneCandidateAtSixIsTheResultAtOnce", 6, {{1, A, A, A, A, A, 1, 1, 1, 1, 1, 1}},
                    {{1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}}, false, Sheriff::ResultAtOnce, {}, 0},
        SheriffCase{"NoCandidateAtTwelve", 12, {{A, A, A, A, A, A, A, A, A, A, A, A}},
                    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2}}, false, Sheriff::ResultAtOnce, {}, 0},
        SheriffCase{"EveryoneAbstainedIsNoTie", 6, {{A, A, A, A, A, A, 0, 0, 0, 0, 0, 0}},
                    {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, false, Sheriff::ResultAfterBoard,
                    {{A, {2, 3, 4, 5}}}, 2},
        // Every seat stands: no voter, no group, no tie; the result follows.
        SheriffCase{"AnEmptyBoardGivesTheResult", 6, {{A, A, A, A, A, A, A, A, A, A, A, A}},
                    {{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}}, false, Sheriff::ResultAfterBoard, {}, 0},
        SheriffCase{"FirstTieIsHeld", 6, {{A, A, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
                    {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, false, Sheriff::HeldOnTie,
                    {{0, {2, 4}}, {1, {3, 5}}}, 2},
        SheriffCase{"ALaterTieGivesTheResult", 6, {{A, A, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
                    {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, true, Sheriff::ResultAfterBoard,
                    {{0, {2, 4}}, {1, {3, 5}}}, 2},
        // Former candidates (-2) do not vote; dead seats that never stood do.
        SheriffCase{"FormerCandidatesDoNotVote", 12, {{A, A, 0, 1, 1, 0, 1, 0, A, 1, 0, A}},
                    {{1, 1, -2, 0, 0, 0, 0, 0, -2, 0, 0, 0}}, false, Sheriff::ResultAfterBoard,
                    {{1, {3, 4, 6, 9}}, {0, {5, 7, 10}}, {A, {11}}}, 4},
        // Votes for a seat beyond the table, or below -1, are left out.
        SheriffCase{"BadChoicesAtSixAreLeftOut", 6, {{A, A, 0, 7, -3, 11, 0, 0, 0, 0, 0, 0}},
                    {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, false, Sheriff::ResultAfterBoard, {{0, {2}}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExileCase {
    const char* name;
    int seats;
    int rulesType;
    Seats12 votes;
    std::vector<int> dead;
    int justDied;
    int sheriff;
    bool runOff;
    Exile::Next next;
    Groups groups;
    bool support;
};

class ExileBoardTable : public ::testing::TestWithParam<ExileCase> {};

TEST_P(ExileBoardTable, NextStepGroupsAndTheSheriffsSwap) {
    const ExileCase& c = GetParam();
    bool dead[12] = {};
    for (int seat : c.dead) dead[seat] = true;
    const Exile board =
        VoteTally::exileBoard(c.votes.v, dead, c.justDied, c.sheriff, c.runOff, TableShape{c.seats, c.rulesType});
    EXPECT_EQ(board.next, c.next);
    EXPECT_EQ(board.tally.groups, c.groups);
    EXPECT_EQ(board.tally.sheriffSupport, c.support);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExileBoardTable,
    ::testing::Values(
        ExileCase{"NobodyVotedAndADeathIsTheNoticeAtOnce", 6, 2, {{A, A, A, A, A, A, 3, 3, 3, 3, 3, 3}}, {4}, 4,
                  -1, false, Exile::NoticeAtOnce, {}, false},
        ExileCase{"NobodyVotedAndNoDeathShowsTheAbstentions", 6, 12, {{A, A, A, A, A, A, 1, 1, 1, 1, 1, 1}}, {}, -1,
                  -1, false, Exile::NoticeAfterBoard, {{A, {0, 1, 2, 3, 4, 5}}}, false},
        // 3 : 3 : 1 is a tie: the two leaders are level.
        ExileCase{"ThreeThreeOneIsATie", 12, 10, {{1, 1, 1, 2, 2, 2, 3, A, A, A, A, A}}, {}, -1, -1, false,
                  Exile::HeldOnTie, {{1, {0, 1, 2}}, {2, {3, 4, 5}}, {3, {6}}, {A, {7, 8, 9, 10, 11}}}, false},
        ExileCase{"ATiedRunOffStillGivesTheNotice", 12, 10, {{1, 1, 1, 2, 2, 2, 3, A, A, A, A, A}}, {}, -1, -1,
                  true, Exile::NoticeAfterBoard,
                  {{1, {0, 1, 2}}, {2, {3, 4, 5}}, {3, {6}}, {A, {7, 8, 9, 10, 11}}}, false},
        ExileCase{"TwoAndThreeAbstentionsIsNoTieAbstentionsLast", 6, 2, {{3, 3, A, A, A, 1, 0, 0, 0, 0, 0, 0}}, {},
                  -1, -1, false, Exile::NoticeAfterBoard, {{3, {0, 1}}, {1, {5}}, {A, {2, 3, 4}}}, false},
        ExileCase{"EqualGroupsGoByAscendingSeat", 12, 10, {{7, 7, 2, 2, A, A, A, A, A, A, A, A}}, {}, -1, -1, false,
                  Exile::HeldOnTie, {{2, {2, 3}}, {7, {0, 1}}, {A, {4, 5, 6, 7, 8, 9, 10, 11}}}, false},
        // The sheriff (seat 4) voted with the second group, level with the first: swapped, no tie.
        ExileCase{"TheSheriffSwapsALevelGroupAhead", 6, 12, {{1, 1, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0}}, {}, -1, 4, false,
                  Exile::NoticeAfterBoard, {{2, {2, 3, 4}}, {1, {0, 1, 5}}}, true},
        ExileCase{"TheSheriffWithFewerVotesChangesNothing", 12, 10, {{1, 1, 1, 2, 2, 3, 3, 3, A, A, A, A}}, {}, -1,
                  3, false, Exile::HeldOnTie, {{1, {0, 1, 2}}, {3, {5, 6, 7}}, {2, {3, 4}}, {A, {8, 9, 10, 11}}},
                  false},
        // A sheriff beyond the 6-seat table supports nobody: the tie stands.
        ExileCase{"ASheriffOutsideTheTableSupportsNobody", 6, 2, {{1, 1, 2, 2, A, A, 1, 1, 2, 2, 2, 2}}, {}, -1, 8,
                  false, Exile::HeldOnTie, {{1, {0, 1}}, {2, {2, 3}}, {A, {4, 5}}}, false},
        // The exiled seat, already dead, still votes; a seat dead before does not.
        ExileCase{"TheJustExiledVotesTheEarlierDeadDoNot", 6, 12, {{2, 2, 1, 2, 1, 1, 0, 0, 0, 0, 0, 0}}, {2, 4}, 2,
                  -1, false, Exile::NoticeAfterBoard, {{2, {0, 1, 3}}, {1, {2, 5}}}, false},
        // A reported death outside the 6 seats counts no voter, votes beyond the table are left out.
        ExileCase{"BadChoicesAndADeathOutsideTheTable", 6, 2, {{0, 9, -4, 0, 6, 0, 0, 0, 0, 0, 0, 0}}, {1, 2}, 7, -1,
                  false, Exile::NoticeAfterBoard, {{0, {0, 3, 5}}}, false},
        // A Bear day death before the vote (a duel) leaves its seat voting.
        ExileCase{"ADuelDeathBeforeTheVoteStillVotes", 12, 10, {{5, 5, 5, A, A, A, A, A, A, A, A, A}}, {0}, 0, -1,
                  false, Exile::NoticeAfterBoard, {{5, {0, 1, 2}}, {A, {3, 4, 5, 6, 7, 8, 9, 10, 11}}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VariantBoardLayout, ASevenVoterGroupTakesThreeRowsAndTheNextStartsOnTheFourth) {
    const Groups groups = {{4, {0, 1, 2, 3, 5, 6, 7}}, {8, {9}}, {A, {10, 11}}};
    const VoteTally::Layout layout = VoteTally::layout(groups, TableShape{12, 10});
    EXPECT_EQ(layout.rows, 5);
    ASSERT_EQ(layout.votees.size(), 3u);
    EXPECT_EQ(layout.votees[1], (VoteTally::Place{8, 0, 3, 0.f, -390.f}));
    EXPECT_EQ(layout.votees[2], (VoteTally::Place{12, 0, 4, 0.f, -520.f}));
    EXPECT_EQ(layout.voters[6], (VoteTally::Place{7, 0, 2, 0.f, -260.f}));
    EXPECT_EQ(layout.voters[5], (VoteTally::Place{6, 2, 1, 260.f, -130.f}));
    // At 6 seats the abstention sign is the seventh votee entry.
    EXPECT_EQ(VoteTally::layout({{A, {0}}}, TableShape{6, 12}).votees.at(0).entry, 6);
}

TEST(VariantBoardLayout, ContentScrollsOnlyWhenTheRowsOutgrowTheView) {
    struct Case {
        int rows;
        float scrollWidth;  // 0: the view's own (the sheriff board), 620 the exile board
        VoteTally::Content content;
    } cases[] = {
        {4, 0.f, {true, 700.f, 580.f, 520.f}},
        {4, 620.f, {true, 620.f, 580.f, 520.f}},
        {3, 620.f, {false, 700.f, 500.f, 440.f}},
        {3, 0.f, {false, 700.f, 500.f, 440.f}},
        {0, 620.f, {false, 700.f, 500.f, 440.f}},
    };
    for (const Case& c : cases) {
        const VoteTally::Content got = VoteTally::boardContent(c.rows, 700.f, 500.f, c.scrollWidth);
        SCOPED_TRACE(testing::Message() << "rows " << c.rows << " width " << c.scrollWidth);
        EXPECT_EQ(got.scrolls, c.content.scrolls);
        EXPECT_EQ(got.width, c.content.width);
        EXPECT_EQ(got.height, c.content.height);
        EXPECT_EQ(got.columnsY, c.content.columnsY);
    }
}

}  // namespace
