// The tallies of the standard table through the real decoder: the sheriff
// tally and the election result, the exile tally before the death notice,
// with the tie rule and the sheriff's support, and their 8-second follow-ups.
#include <string>
#include <vector>

#include "MiMusic.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "TableSceneTest.h"
#include "engine/ui/ScrollView.h"

using testsupport::WireFields;

namespace {

const int kVillager = PlayerData::IDENTITY_VILLAGER;

// Every seat's vote, -1 abstaining.
WireFields votes(const std::vector<int>& picks) {
    // The wire form is the tag, the number of pairs, then one seat and pick pair per vote. Picks
    // {5, 5, -1} become the tag, 3, 0, 5, 1, 5, 2, -1, so an abstaining seat is still sent, with
    // -1 as its pick.
    WireFields fields{"<#ALL_SELECT_STICK#>", static_cast<int>(picks.size())};
    for (size_t seat = 0; seat < picks.size(); ++seat) {
        fields.push_back(static_cast<int>(seat));
        fields.push_back(picks[seat]);
    }
    return fields;
}

class MainGameSTalliesTest : public TableSceneTest {
protected:
    // Everything is reset before connect, so a test can call this once per case in a loop. A
    // failed ASSERT_NE leaves only this method, not the test that called it.
    void startGame() {
        testsupport::resetEngine(writablePath());
        MiMusic::resetInstance();
        PlayerData::resetAll();
        connect();
        ASSERT_NE(startScene(), nullptr);
        serverSays({"<#SELF_IDENTITY#>", kSelf, kVillager});
        serverSays({"<#CLOSE_EYES#>"});
        play();
    }
    void enter(const std::vector<WireFields>& messages) {
        serverSays(messages);
        play();
    }
    // Ends one pass of a looping test. The client's connection is closed and the index moved on,
    // so that the next startGame talks to the test server over a new connection.
    void next() {
        RQSocketUtilMain::closeConnect();
        ++connection;
    }
    // Heads are told apart by tag inside their holder: 560 + seat for a seat that received votes,
    // 530 + seat for a voter, and 575 for the abstentions. Seat 5 as a candidate is 565, and seat
    // 3 as a voter is 533. The result is null when the holder is missing.
    engine::Node* head(const char* panel, const char* holder, int tag) {
        engine::Node* container = node(panel)->findChildByName(holder);
        return container ? container->getChildByTag(tag) : nullptr;
    }
    bool voteeShown(const char* panel, int seat) { return head(panel, "voteeJD", 560 + seat)->isVisible(); }
};

// Seat 5 has three votes and seat 2 has one, so the group of seat 5 takes the row at y 0 and the
// group of seat 2 the row below, at -130. Voters stand 130 apart: seats 0, 1 and 3 are at x 0, 130
// and 260.
TEST_F(MainGameSTalliesTest, TheSheriffTallyShowsWhoVotedForWhomThenTheNewSheriff) {
    startGame();
    // Seats 2 and 5 stand; 0, 1, 3 vote 5, seat 4 votes 2, the rest abstain.
    enter({{"<#SHERIFF_ALL#>", 2, 2, 5}, {"<#VOTER_1#>"}});
    enter({votes({5, 5, -1, 5, 2, -1, -1, -1, -1, -1, -1, -1}), {"<#SHERIFF_SEAT_ID#>", 5}, {"<#SHERIFF_ELECTED#>"}});
    const char* panel = "PoliceElectedTicketsLayer";
    EXPECT_TRUE(shown(panel));
    EXPECT_TRUE(voteeShown(panel, 5));
    EXPECT_EQ(head(panel, "voteeJD", 565)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(head(panel, "voteeJD", 562)->getPosition(), engine::Vec2(0, -130));
    EXPECT_FALSE(voteeShown(panel, 7));
    EXPECT_EQ(head(panel, "voterJD", 533)->getPosition(), engine::Vec2(260, 0));  // third voter of seat 5
    EXPECT_EQ(head(panel, "voterJD", 534)->getPosition(), engine::Vec2(0, -130));
    EXPECT_FALSE(head(panel, "voterJD", 532)->isVisible());  // a candidate does not vote
    // The abstentions: the sheriff election's tie-break marks nothing here.
    EXPECT_TRUE(head(panel, "voteeJD", 575)->isVisible());
    EXPECT_FALSE(shown("PoliceElectedResultLayer"));
    // 7.5 and 0.6 seconds stand on either side of the 8-second mark: the tally must still be up
    // before it and be replaced by the result after it.
    play(7.5);
    EXPECT_TRUE(shown(panel));
    play(0.6);
    EXPECT_FALSE(shown(panel));
    engine::Node* result = node("PoliceElectedResultLayer");
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(result->findChildByName("s_head")->isVisible());
    EXPECT_FALSE(result->findChildByName("s_nobody")->isVisible());
    // Pictures count seats from 1, so the head of seat 5 carries number 6.
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(result->findChildByName("s_head")->getChildByTag(700)->findChildByName(
                  "s_headNumber"))
                  ->getTextureName(),
              "commonImage/mgs_number_6.png");
}

// Seats 0 and 1 vote 5, seats 3 and 4 vote 2, which is 2 : 2. Both rounds use the same picks, so
// what differs in the second is just that a tie-break has already been announced.
TEST_F(MainGameSTalliesTest, ATiedElectionWaitsForItsTieBreakOnceThenAlwaysShowsTheResult) {
    startGame();
    enter({{"<#SHERIFF_ALL#>", 2, 2, 5}, {"<#VOTER_1#>"}});
    enter({votes({5, 5, -1, 2, 2, -1, -1, -1, -1, -1, -1, -1}), {"<#SHERIFF_ELECTED#>"}});
    play(8.5);
    EXPECT_TRUE(shown("PoliceElectedTicketsLayer"));  // the server runs the tie-break
    EXPECT_FALSE(shown("PoliceElectedResultLayer"));
    // The tie-break ties again: this time the result follows, with nobody.
    enter({{"<#SHERIFF_ALL#>", 2, 2, 5}, {"<#VOTER_1#>"}});
    enter({votes({5, 5, -1, 2, 2, -1, -1, -1, -1, -1, -1, -1}), {"<#SHERIFF_ELECTED#>"}});
    play(8.5);
    EXPECT_FALSE(shown("PoliceElectedTicketsLayer"));
    EXPECT_TRUE(shown("PoliceElectedResultLayer"));
    EXPECT_TRUE(node("PoliceElectedResultLayer")->findChildByName("s_nobody")->isVisible());
}

// With no vote cast, all candidates are level at zero. That must not count as a tie, or the tally
// would stay up waiting for a tie-break.
TEST_F(MainGameSTalliesTest, AnElectionWithEveryVoterAbstainingOrNoVoterIsNoTie) {
    for (int candidatesAll : {0, 1}) {
        SCOPED_TRACE(candidatesAll ? "every seat stands" : "every voter abstains");
        startGame();
        if (candidatesAll) {
            enter({{"<#SHERIFF_ALL#>", 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {"<#VOTER_1#>"}});
        } else {
            enter({{"<#SHERIFF_ALL#>", 2, 2, 5}, {"<#VOTER_1#>"}});
        }
        enter({votes(std::vector<int>(12, -1)), {"<#SHERIFF_ELECTED#>"}});
        EXPECT_TRUE(shown("PoliceElectedTicketsLayer"));
        play(8.5);
        EXPECT_TRUE(shown("PoliceElectedResultLayer"));
        next();
    }
}

// No votes message is sent and no time is played after enter, so the result has to appear without
// the tally and without its 8-second wait.
TEST_F(MainGameSTalliesTest, WithOneCandidateOrNoneTheResultComesAtOnce) {
    struct Case {
        const char* what;
        WireFields candidates;
        WireFields sheriff;
        bool nobody;
    } cases[] = {
        {"one candidate", {"<#SHERIFF_ALL#>", 1, 5}, {"<#SHERIFF_SEAT_ID#>", 5}, false},
        {"nobody stood", {"<#SHERIFF_ALL#>", 0}, {"<#SHERIFF_SEAT_ID#>", -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startGame();
        enter({c.candidates, c.sheriff, {"<#SHERIFF_ELECTED#>"}});
        EXPECT_FALSE(shown("PoliceElectedTicketsLayer"));
        engine::Node* result = node("PoliceElectedResultLayer");
        EXPECT_TRUE(result->isVisible());
        EXPECT_EQ(result->findChildByName("s_nobody")->isVisible(), c.nobody);
        EXPECT_EQ(result->findChildByName("s_head")->isVisible(), !c.nobody);
        next();
    }
}

// A tie holds the tally back, and a decided vote lets the death notice follow. At 3 : 3 the
// sheriff in seat 4 has voted 7 and settles it, while a sheriff in seat 9 abstained and settles
// nothing. After "<#PK_UP#>" the same 3 : 3 goes on, since a tie-break is not repeated.
TEST_F(MainGameSTalliesTest, ExileTalliesFollowTheTieRuleAndTheSheriffsSupport) {
    struct Case {
        const char* what;
        std::vector<WireFields> before;
        std::vector<int> picks;
        bool deathNoticeFollows;
    } cases[] = {
        // Seats 0-2 vote 6, seats 3-5 vote 7, seat 8 votes 9, the rest abstain.
        {"3 : 3 : 1 is still a tie", {}, {6, 6, 6, 7, 7, 7, -1, -1, 9, -1, -1, -1}, false},
        {"3 : 3 with the sheriff in the second group", {{"<#SHERIFF_SEAT_ID#>", 4}},
         {6, 6, 6, 7, 7, 7, -1, -1, -1, -1, -1, -1}, true},
        {"3 : 3 with the sheriff abstaining", {{"<#SHERIFF_SEAT_ID#>", 9}},
         {6, 6, 6, 7, 7, 7, -1, -1, -1, -1, -1, -1}, false},
        {"3 : 2 is decided", {}, {6, 6, 6, 7, 7, -1, -1, -1, -1, -1, -1, -1}, true},
        {"a tie in the tie-break vote goes on", {{"<#PK_UP#>", 2, 6, 7, 1}},
         {-1, -1, -1, 7, 7, 7, 6, 6, 6, -1, -1, -1}, true},
        {"every voter abstains, nobody died", {}, std::vector<int>(12, -1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startGame();
        for (const WireFields& message : c.before) enter({message});
        enter({{"<#VOTE#>"}});
        enter({votes(c.picks), {"<#VOTE_DIE#>"}});
        EXPECT_TRUE(shown("OutPersonTicketsLayer"));
        // Whatever follows, the vote's marks are cleared at once.
        for (int seat = 0; seat < 12; ++seat) {
            EXPECT_EQ(PlayerData::allPlayerSelect[seat], -1);
            EXPECT_FALSE(PlayerData::tiredUp[seat]);
        }
        EXPECT_FALSE(PlayerData::isPK);
        play(8.5);
        // 8.5 seconds is past the follow-up, and exactly one of the two layers may be visible
        // then: the notice if the vote was decided, else the tally.
        EXPECT_EQ(shown("DeadInfoLayer"), c.deathNoticeFollows);
        EXPECT_EQ(shown("OutPersonTicketsLayer"), !c.deathNoticeFollows);
        next();
    }
}

TEST_F(MainGameSTalliesTest, TheSheriffsGroupIsMovedFirstAndTheJustDeadStillCounts) {
    startGame();
    // Seat 10 has just died; its vote still counts. 3 : 3, the sheriff (seat
    // 4) with the second group, which moves ahead.
    enter({{"<#SHERIFF_SEAT_ID#>", 4}, {"<#VOTE#>"}});
    // The death of seat 10 arrives between the votes and the tally, so its vote would be lost if
    // the tally skipped dead voters. Seats 3, 4 and 10 vote 7, which puts seat 10 third in its
    // row, at x 260.
    enter({votes({6, 6, 6, 7, 7, -1, -1, -1, -1, -1, 7, -1}), {"<#KILL_NOW#>", 10}, {"<#VOTE_DIE#>"}});
    const char* panel = "OutPersonTicketsLayer";
    EXPECT_EQ(head(panel, "voteeJD", 567)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(head(panel, "voteeJD", 566)->getPosition(), engine::Vec2(0, -130));
    EXPECT_TRUE(head(panel, "voterJD", 540)->isVisible());
    EXPECT_EQ(head(panel, "voterJD", 540)->getPosition(), engine::Vec2(260, 0));
}

// Without a death the same abstentions do show the tally first. The "<#KILL_NOW#>" makes the
// difference, and the notice is expected with no extra time played.
TEST_F(MainGameSTalliesTest, EveryoneAbstainingWithADeathGoesStraightToTheDeathNotice) {
    startGame();
    enter({{"<#VOTE#>"}});
    enter({votes(std::vector<int>(12, -1)), {"<#KILL_NOW#>", 6}, {"<#VOTE_DIE#>"}});
    EXPECT_FALSE(shown("OutPersonTicketsLayer"));
    EXPECT_TRUE(shown("DeadInfoLayer"));
}

TEST_F(MainGameSTalliesTest, ATallyTallerThanItsPanelScrolls) {
    startGame();
    enter({{"<#VOTE#>"}});
    // Twelve voters for seat 6: four rows.
    enter({votes(std::vector<int>(12, 6)), {"<#VOTE_DIE#>"}});
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(node("OutPersonTicketsLayer")->findChildByName("ScrollView_1"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isClippingEnabled());
    // Three voters fit in a row, so twelve need 12 / 3 = 4 rows. The content is 4 * 130 + 60 = 580
    // high, and both holders start at y 520 because rows are laid out downwards from there.
    EXPECT_EQ(scroll->getInnerContainerSize(), engine::Size(620, 4 * 130 + 60));
    EXPECT_EQ(scroll->findChildByName("voterJD")->getPosition().y, 520);
    EXPECT_EQ(scroll->findChildByName("voteeJD")->getPosition().y, 520);
}

}  // namespace
