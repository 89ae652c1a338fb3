#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VoteTally.h"

namespace {

using Groups = VoteTally::Groups;
using Group = VoteTally::Group;

constexpr int A = VoteTally::kAbstain;

// Twelve votes, seat by seat.
struct Votes {
    int v[12];
};

struct ExileCase {
    const char* name;
    Votes votes;
    bool dead[12];
    int justDied;
    int sheriff;
    Groups groups;
    bool support;
    bool tie;
    int seats = 12;
};

class ExileVoteTable : public ::testing::TestWithParam<ExileCase> {};

TEST_P(ExileVoteTable, GroupsOrderSupportAndTie) {
    const ExileCase& c = GetParam();
    VoteTally::Result r = VoteTally::exileVote(c.votes.v, c.dead, c.justDied, c.sheriff, TableShape{c.seats, 0});
    EXPECT_EQ(r.groups, c.groups);
    EXPECT_EQ(r.sheriffSupport, c.support);
    EXPECT_EQ(r.tie, c.tie);
}


INSTANTIATE_TEST_SUITE_P(
    Cases, ExileVoteTable,
    ::testing::Values(
        // 3 : 3 : 1 used to clear the tie because the third group differs from
        // the first; the two leaders are still level, so it is a tie.
        ExileCase{"ThreeThreeOneIsATie",
                  {{1, 1, 1, 2, 2, 2, 3, A, A, A, A, A}},
                  {},
                  -1,
                  -1,
                  {{1, {0, 1, 2}}, {2, {3, 4, 5}}, {3, {6}}, {A, {7, 8, 9, 10, 11}}},
                  false,
                  true},
        // The sheriff votes with the second group: it draws level with the
        // first and is moved ahead of it; the sheriff decides, no tie.
        ExileCase{"SheriffSwapsALevelSecondGroupAhead",
                  {{1, 1, 1, 2, 2, 2, A, A, A, A, A, A}},
                  {},
                  -1,
                  4,
                  {{2, {3, 4, 5}}, {1, {0, 1, 2}}, {A, {6, 7, 8, 9, 10, 11}}},
                  true,
                  false},
        ExileCase{"ThreeThreeWithoutSheriffIsATie",
                  {{1, 1, 1, 2, 2, 2, A, A, A, A, A, A}},
                  {},
                  -1,
                  -1,
                  {{1, {0, 1, 2}}, {2, {3, 4, 5}}, {A, {6, 7, 8, 9, 10, 11}}},
                  false,
                  true},
        // The sheriff's pick already leads: nothing moves, it decides.
        ExileCase{"SheriffWithTheLeaderDecidesALevelVote",
                  {{1, 1, 1, 2, 2, 2, A, A, A, A, A, A}},
                  {},
                  -1,
                  0,
                  {{1, {0, 1, 2}}, {2, {3, 4, 5}}, {A, {6, 7, 8, 9, 10, 11}}},
                  true,
                  false},
        // The sheriff's pick trails: it cannot break the draw of the two leaders.
        ExileCase{"SheriffBehindTheLeadersLeavesTheTie",
                  {{1, 1, 1, 2, 2, 2, 3, A, A, A, A, A}},
                  {},
                  -1,
                  6,
                  {{1, {0, 1, 2}}, {2, {3, 4, 5}}, {3, {6}}, {A, {7, 8, 9, 10, 11}}},
                  false,
                  true},
        ExileCase{"SheriffWhoAbstainsSupportsNobody",
                  {{1, 1, 2, 2, A, A, A, A, A, A, A, A}},
                  {},
                  -1,
                  5,
                  {{1, {0, 1}}, {2, {2, 3}}, {A, {4, 5, 6, 7, 8, 9, 10, 11}}},
                  false,
                  true},
        ExileCase{"ClearLeaderIsNoTie",
                  {{1, 1, 1, 1, 2, 2, 2, A, A, A, A, A}},
                  {},
                  -1,
                  -1,
                  {{1, {0, 1, 2, 3}}, {2, {4, 5, 6}}, {A, {7, 8, 9, 10, 11}}},
                  false,
                  false},
        // Abstentions come last however many they are; one contested group
        // beside them is no tie.
        ExileCase{"AbstentionsLastAndOneContestedGroup",
                  {{A, A, A, A, A, A, A, A, A, 3, 3, A}},
                  {},
                  -1,
                  -1,
                  {{3, {9, 10}}, {A, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}}},
                  false,
                  false},
        ExileCase{"EveryoneAbstainsIsOneGroupNoTie",
                  {{A, A, A, A, A, A, A, A, A, A, A, A}},
                  {},
                  -1,
                  -1,
                  {{A, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}},
                  false,
                  false},
        // Equal counts stay by ascending votee seat.
        ExileCase{"EqualCountsByAscendingSeat",
                  {{9, 9, 4, 4, 0, 0, A, A, A, A, A, A}},
                  {},
                  -1,
                  -1,
                  {{0, {4, 5}}, {4, {2, 3}}, {9, {0, 1}}, {A, {6, 7, 8, 9, 10, 11}}},
                  false,
                  true},
        // The dead take no part, except the seat that has just died.
        ExileCase{"DeadLeftOutButTheJustDiedCounts",
                  {{5, 5, 5, 6, 6, A, A, A, A, A, A, A}},
                  {true, true, false, false, false, true, true, true, true, true, true, true},
                  0,
                  -1,
                  {{5, {0, 2}}, {6, {3, 4}}},
                  false,
                  true},
        // Values outside the table (a bad server message) are no ballots; a
        // sheriff seat outside the table is no sheriff.
        ExileCase{"SeatsOutsideTheTableAreIgnored",
                  {{12, 40, -7, 3, 3, A, A, A, A, A, A, A}},
                  {},
                  99,
                  15,
                  {{3, {3, 4}}, {A, {5, 6, 7, 8, 9, 10, 11}}},
                  false,
                  false},
        // At six seats the storage beyond seat 5 casts no ballot, and a vote
        // for seat 8 is one outside the table.
        ExileCase{"SixSeatsCountOnlyTheirOwnBallots",
                  {{1, 1, 2, 2, 8, A, 3, 3, 3, 3, 3, 3}},
                  {},
                  -1,
                  -1,
                  {{1, {0, 1}}, {2, {2, 3}}, {A, {5}}},
                  false,
                  true,
                  6},
        // The sheriff of a nine-seat table breaks the draw as at twelve; a
        // sheriff in seat 10 would be none.
        ExileCase{"NineSeatsSheriffBreaksTheDraw",
                  {{4, 4, 7, 7, 7, 4, A, A, A, 7, 7, 7}},
                  {},
                  -1,
                  5,
                  {{4, {0, 1, 5}}, {7, {2, 3, 4}}, {A, {6, 7, 8}}},
                  true,
                  false,
                  9}),
    [](const ::testing::TestParamInfo<ExileCase>& info) { return std::string(info.param.name); });

TEST(SheriffElectionTally, OnlySeatsThatNeverStoodVoteAliveOrDead) {
    int votes[12] = {A, 0, 0, 7, 7, 7, 1, A, A, A, A, A};
    // Seats 0 and 7 stand, seat 2 withdrew (-2), seat 11 holds the badge (2).
    int sheriffUp[12] = {1, 0, -2, 0, 0, 0, 0, 1, 0, 0, 0, 2};
    VoteTally::Result r = VoteTally::sheriffElection(votes, sheriffUp);
    EXPECT_EQ(r.groups, (Groups{{7, {3, 4, 5}}, {0, {1}}, {1, {6}}, {A, {8, 9, 10}}}));
    EXPECT_FALSE(r.sheriffSupport);
    EXPECT_FALSE(r.tie);
}

TEST(SheriffElectionTally, EveryVoterAbstainingIsNoTie) {
    int votes[12] = {A, A, A, A, A, A, A, A, A, A, A, A};
    int sheriffUp[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    VoteTally::Result r = VoteTally::sheriffElection(votes, sheriffUp);
    EXPECT_EQ(r.groups, (Groups{{A, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}));
    EXPECT_FALSE(r.tie);
}

TEST(SheriffElectionTally, NoVoterAtAllIsNoTie) {
    // Every seat stood or withdrew: nobody votes. An empty tally decides
    // nothing and is not a draw.
    int votes[12] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    int sheriffUp[12] = {1, 1, 1, -2, -2, 1, 1, 1, -2, 1, 1, 1};
    VoteTally::Result r = VoteTally::sheriffElection(votes, sheriffUp);
    EXPECT_TRUE(r.groups.empty());
    EXPECT_FALSE(r.tie);
}

TEST(SheriffElectionTally, LevelCandidatesTieAndTheSheriffCannotBreakIt) {
    int votes[12] = {A, A, 0, 0, 1, 1, A, A, A, A, A, A};
    int sheriffUp[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(VoteTally::sheriffElection(votes, sheriffUp).tie);
}

TEST(TieRule, TwoLeadingSeatsLevelAfterTheSheriffsSupportAndNothingElse) {
    struct Case {
        const char* what;
        Groups groups;
        bool support;
        bool tie;
    };
    const std::vector<Case> cases = {
        {"no groups", {}, false, false},
        {"abstentions alone", {{A, {0, 1}}}, false, false},
        {"one seat level with the abstentions", {{3, {0, 1}}, {A, {2, 3}}}, false, false},
        {"two level seats", {{3, {0, 1}}, {5, {2, 3}}}, false, true},
        {"two level seats ahead of the abstentions", {{3, {0}}, {5, {1}}, {A, {2, 3, 4}}}, false, true},
        {"three level seats", {{1, {0}}, {2, {1}}, {3, {2}}}, false, true},
        {"a leader over two level seats", {{1, {0, 1, 2}}, {2, {3, 4}}, {3, {5, 6}}}, false, false},
        {"level seats the sheriff decided", {{3, {0, 1}}, {5, {2, 3}}}, true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(VoteTally::isTie(c.groups, c.support), c.tie) << c.what;
}

TEST(SheriffSupport, MovesOnlyTheTwoGroupsConcerned) {
    Groups g{{1, {0, 1}}, {2, {2, 3}}, {3, {4, 5}}, {A, {6}}};
    EXPECT_TRUE(VoteTally::applySheriffSupport(g, 5, 3));
    EXPECT_EQ(g, (Groups{{3, {4, 5}}, {2, {2, 3}}, {1, {0, 1}}, {A, {6}}}));
}

TEST(SheriffSupport, NoGroupsOrAVoteForAnUnvotedSeatChangesNothing) {
    Groups empty;
    EXPECT_FALSE(VoteTally::applySheriffSupport(empty, 0, 1));
    Groups g{{1, {0, 1}}, {A, {2}}};
    EXPECT_FALSE(VoteTally::applySheriffSupport(g, 4, 7));
    EXPECT_EQ(g, (Groups{{1, {0, 1}}, {A, {2}}}));
}

TEST(TallyLayout, RowsThreeVotersARowEachGroupOnANewRow) {
    Groups g{{4, {0, 1, 2, 3}}, {7, {5, 6}}, {A, {8, 9, 10, 11}}};
    EXPECT_EQ(VoteTally::rowCount(g), 2 + 1 + 2);
    VoteTally::Layout l = VoteTally::layout(g);
    EXPECT_EQ(l.rows, 5);
    EXPECT_EQ(l.votees, (std::vector<VoteTally::Place>{
                            {4, 0, 0, 0.f, 0.f},
                            {7, 0, 2, 0.f, -260.f},
                            {VoteTally::kAbstainEntry, 0, 3, 0.f, -390.f},
                        }));
    EXPECT_EQ(l.voters, (std::vector<VoteTally::Place>{
                            {0, 0, 0, 0.f, 0.f},
                            {1, 1, 0, 130.f, 0.f},
                            {2, 2, 0, 260.f, 0.f},
                            {3, 0, 1, 0.f, -130.f},
                            {5, 0, 2, 0.f, -260.f},
                            {6, 1, 2, 130.f, -260.f},
                            {8, 0, 3, 0.f, -390.f},
                            {9, 1, 3, 130.f, -390.f},
                            {10, 2, 3, 260.f, -390.f},
                            {11, 0, 4, 0.f, -520.f},
                        }));
}

TEST(TallyLayout, TheAbstentionEntryFollowsTheTablesSeats) {
    for (int seats : {6, 9, 12}) {
        VoteTally::Layout l = VoteTally::layout({{1, {0}}, {A, {2}}}, TableShape{seats, 0});
        ASSERT_EQ(l.votees.size(), 2u);
        EXPECT_EQ(l.votees[1].entry, seats) << seats;
    }
}

TEST(TallyLayout, ScrollsOnlyWhenTheRowsOutgrowTheView) {
    EXPECT_FALSE(VoteTally::needsScrolling(3, 390.f));
    EXPECT_TRUE(VoteTally::needsScrolling(4, 390.f));
    EXPECT_FLOAT_EQ(VoteTally::scrollContentHeight(4), 580.f);
    EXPECT_FLOAT_EQ(VoteTally::containerY(4), 520.f);
    EXPECT_EQ(VoteTally::rowCount({}), 0);
}

TEST(VotePatternBoard, TitlesAndTheMissingDay) {
    EXPECT_EQ(VoteTally::boardTitle(0), "警长竞选票型");
    EXPECT_EQ(VoteTally::boardTitle(3), "第3天票型");
    EXPECT_EQ(VoteTally::boardText({}, {}, 2), "无投票情况");
    std::map<int, std::vector<int>> stored{{1, {}}};
    EXPECT_EQ(VoteTally::boardText(stored, {}, 1), "");
}

TEST(VotePatternBoard, LinesShowSeatNumbersAsPlayersSeeThem) {
    // Seats 3 and 8 (numbers 4 and 9) voted for seat 5 (number 6); seats that
    // took no part (below -1) are left out.
    std::vector<int> pattern{-2, -2, -2, 5, A, -2, -2, -2, 5, -2, -2, -2};
    EXPECT_EQ(VoteTally::patternText(pattern, -1), "【6】 <- 【4】 【9】 \n【弃票】 <- 【5】 \n");
}

TEST(VotePatternBoard, TieBreakVoteFollowsUnderTheDashLineWithTheSheriffsSecondVote) {
    std::vector<int> pattern{
        // First vote: 2 : 2, sheriff (seat 0) with seat 7's group.
        7, 7, 6, 6, A, -2, -2, -2, -2, -2, -2, -2,
        // Tie-break: 1 : 1, sheriff now votes seat 6.
        6, 7, -2, -2, A, -2, -2, -2, -2, -2, -2, -2};
    std::map<int, std::vector<int>> stored{{2, pattern}};
    std::map<int, int> sheriffs{{2, 0}};
    EXPECT_EQ(VoteTally::boardText(stored, sheriffs, 2),
              "【8】 <- 【1】 【2】 \n"
              "【7】 <- 【3】 【4】 \n"
              "【弃票】 <- 【5】 \n"
              "---------------------------------\n"
              "【7】 <- 【1】 \n"
              "【8】 <- 【2】 \n"
              "【弃票】 <- 【5】 \n");
}

TEST(VotePatternBoard, ShortTieBreakListReusesTheFirstTargetAndBadEntriesAreSkipped) {
    // 20 entries: the tie-break part has no sheriff entry of its own, so the
    // sheriff's first target (seat 9) is used again; 13 and 30 lie outside the table.
    std::vector<int> pattern{5, 9, 9, 5, 13, -2, -2, -2, -2, -2, -2, -2, 5, 9, 30, -2, -2, -2, -2, -2};
    EXPECT_EQ(VoteTally::patternText(pattern, 1),
              "【10】 <- 【2】 【3】 \n"
              "【6】 <- 【1】 【4】 \n"
              "---------------------------------\n"
              "【10】 <- 【2】 \n"
              "【6】 <- 【1】 \n");
}

// A six-seat day stores six entries a vote: the tie-break vote starts at 6.
TEST(VotePatternBoard, ASixSeatDaysTieBreakStartsAfterItsSixSeats) {
    std::vector<int> pattern{3, 3, 4, 4, A, -2, 3, -2, -2, -2, -2, -2};
    EXPECT_EQ(VoteTally::patternText(pattern, -1, TableShape{6, 2}),
              "【4】 <- 【1】 【2】 \n"
              "【5】 <- 【3】 【4】 \n"
              "【弃票】 <- 【5】 \n"
              "---------------------------------\n"
              "【4】 <- 【1】 \n");
}

TEST(VotePatternBoard, ViewerRunsFromTheElectionToTheCurrentDay) {
    EXPECT_FALSE(VoteTally::boardCanGoBack(0));
    EXPECT_TRUE(VoteTally::boardCanGoBack(1));
    EXPECT_TRUE(VoteTally::boardCanGoForward(2, 3));
    EXPECT_FALSE(VoteTally::boardCanGoForward(3, 3));
    EXPECT_EQ(VoteTally::boardStep(2, 1, 3), 3);  // today's vote can be reached
    EXPECT_EQ(VoteTally::boardStep(3, 1, 3), 3);
    EXPECT_EQ(VoteTally::boardStep(0, -1, 3), 0);
    EXPECT_EQ(VoteTally::boardStep(0, 1, 0), 0);
}

}  // namespace
