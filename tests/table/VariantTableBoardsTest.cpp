// The variant tables' tally boards through their own decoders: the sheriff
// election's board and its result panel, the exile vote's board and the
// death notice after it, the first tie held, the votes and run-off marks
// cleared in every case, the content of a long tally.
#include <string>
#include <vector>

#include "DeadInfoNoticeLayer.h"
#include "PlayerData.h"
#include "TableCases.h"
#include "TableSceneTest.h"
#include "TableVoteBoard.h"
#include "VariantTableScene.h"
#include "WidgetLookup.h"
#include "engine/Sprite.h"
#include "engine/ui/ScrollView.h"

using testsupport::WireFields;

namespace {

using namespace tablecase;

const TableKind kVariants[] = {TableKind::Bear12, TableKind::Bear6, TableKind::Standard6};

WireFields state(int number) { return {"<#READ_ALL_MESSAGE_2#>", number, 0}; }
const WireFields kSheriffElected{"<#SHERIFF_ELECTED#>"};
const WireFields kExileResult{"<#VOTE_DIE#>"};
WireFields killNow(int seat) { return {"<#KILL_NOW#>", seat}; }
// Each seat's vote: (voter, target) pairs.
WireFields votes(const std::vector<std::pair<int, int>>& pairs) {
    WireFields fields{"<#ALL_SELECT_STICK#>", static_cast<int>(pairs.size())};
    for (const auto& [voter, target] : pairs) fields.insert(fields.end(), {voter, target});
    return fields;
}

class VariantTableBoardsTest : public TableSceneTest, public testing::WithParamInterface<TableKind> {
protected:
    void SetUp() override {
        TableSceneTest::SetUp();
        useTable(GetParam());
        connect();
        serverSays({{"<#GAME_BEGIN#>", 31}, selfIdentityMessage(kSelf, kVillager)});
        ASSERT_NE(startVariant(), nullptr);
    }
    void hear(const std::vector<WireFields>& messages) {
        for (const WireFields& message : messages) {
            serverSays(message);
            play();
        }
    }
    engine::Node* sheriffBoard() { return variant->sheriffBoardNode(); }
    engine::Node* exileBoard() { return variant->exileBoardNode(); }
    engine::Node* result() { return variant->sheriffResultNode(); }
    DeadInfoNoticeLayer* notice() { return findOfType<DeadInfoNoticeLayer>(); }
    bool votesCleared() {
        for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
            if (PlayerData::allPlayerSelect[seat] != -1 || PlayerData::tiredUp[seat]) return false;
        }
        return !PlayerData::isPK;
    }
};

INSTANTIATE_TEST_SUITE_P(Variants, VariantTableBoardsTest, testing::ValuesIn(kVariants),
                         [](const testing::TestParamInfo<TableKind>& info) { return kindName(info.param); });

TEST_P(VariantTableBoardsTest, TheSheriffBoardShowsTheVotesThenTheResultEightSecondsLater) {
    hear({candidates({0, 1}), votes({{2, 0}, {3, 0}, {4, 1}, {5, -1}}), kSheriffElected});
    ASSERT_TRUE(sheriffBoard()->isVisible());
    hear({sheriffIs(0)});  // the election's outcome, told while the board is up
    EXPECT_FALSE(result()->isVisible());
    // Seat 0's group first, then seat 1's, the abstentions last.
    const TableVoteBoard& board = variant->sheriffBoard();
    EXPECT_TRUE(board.voteeHeads().at(0)->isVisible());
    EXPECT_EQ(board.voteeHeads().at(0)->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(board.voteeHeads().at(1)->getPosition(), engine::Vec2(0, -130));
    EXPECT_EQ(board.voteeHeads().at(seatsOf(GetParam()))->getPosition(), engine::Vec2(0, -260));
    EXPECT_EQ(board.voterHeads().at(3)->getPosition(), engine::Vec2(130, 0));
    EXPECT_FALSE(board.voterHeads().at(0)->isVisible());  // candidates do not vote
    // The votes stay for the pattern board.
    EXPECT_EQ(PlayerData::allPlayerSelect[2], 0);
    play(7.5);
    EXPECT_FALSE(result()->isVisible());
    play(0.6);
    EXPECT_FALSE(sheriffBoard()->isVisible());
    ASSERT_TRUE(result()->isVisible());
    EXPECT_TRUE(WidgetLookup::find(result(), "s_head")->isVisible());
    EXPECT_FALSE(WidgetLookup::find(result(), "s_nobody")->isVisible());
    engine::Node* head = WidgetLookup::find(result(), "s_head")->getChildByTag(700);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->findChild<engine::Sprite*>("s_headNumber")->getTextureName(), "commonImage/mgs_number_1.png");
}

TEST_P(VariantTableBoardsTest, AResultDueAfterTheTableLeftTheElectionShowsNothing) {
    hear({candidates({0, 1}), votes({{2, 0}, {3, 0}, {4, 1}}), kSheriffElected, sheriffIs(0)});
    ASSERT_TRUE(sheriffBoard()->isVisible());
    hear({state(8)});  // the server moves on before the board's eight seconds
    EXPECT_FALSE(sheriffBoard()->isVisible());
    play(8.1);
    EXPECT_FALSE(result()->isVisible()) << "the result over the next state";
}

TEST_P(VariantTableBoardsTest, FewerThanTwoCandidatesShowTheResultAtOnceAndNoBoard) {
    hear({candidates({2}), votes({{0, 2}}), kSheriffElected});
    EXPECT_FALSE(sheriffBoard()->isVisible());
    ASSERT_TRUE(result()->isVisible());
    // No sheriff seat: nobody.
    EXPECT_TRUE(WidgetLookup::find(result(), "s_nobody")->isVisible());
    EXPECT_FALSE(WidgetLookup::find(result(), "s_head")->isVisible());
    if (seatsOf(GetParam()) != 6) return;
    // At 6 seats the server's seats 6..11 are nobody too: after a sheriff at
    // seat 2, one at seat 8.
    hear({state(1), sheriffIs(2), candidates({2}), kSheriffElected});
    ASSERT_TRUE(result()->isVisible());
    ASSERT_TRUE(WidgetLookup::find(result(), "s_head")->isVisible());
    hear({state(1), sheriffIs(8), kSheriffElected});
    ASSERT_TRUE(result()->isVisible());
    EXPECT_TRUE(WidgetLookup::find(result(), "s_nobody")->isVisible());
    EXPECT_FALSE(WidgetLookup::find(result(), "s_head")->isVisible());
}

TEST_P(VariantTableBoardsTest, OnlyTheTablesFirstTiedSheriffTallyHoldsTheBoard) {
    hear({candidates({0, 1}), votes({{2, 0}, {3, 1}}), kSheriffElected});
    play(9);
    EXPECT_TRUE(sheriffBoard()->isVisible());
    EXPECT_FALSE(result()->isVisible());
    // The run-off ties again: the result follows this time.
    hear({state(6), votes({{2, 0}, {3, 1}}), kSheriffElected});
    EXPECT_TRUE(sheriffBoard()->isVisible());
    play(8.1);
    EXPECT_FALSE(sheriffBoard()->isVisible());
    EXPECT_TRUE(result()->isVisible());
}

TEST_P(VariantTableBoardsTest, AnEmptySheriffBoardIsNoTieAndTheResultFollows) {
    std::vector<int> everybody;
    for (int seat = 0; seat < seatsOf(GetParam()); ++seat) everybody.push_back(seat);
    hear({candidates(everybody), kSheriffElected});
    EXPECT_TRUE(sheriffBoard()->isVisible());
    play(8.1);
    EXPECT_TRUE(result()->isVisible());
}

TEST_P(VariantTableBoardsTest, TheExileBoardIsFollowedByTheNoticeOnlyInTheExileResult) {
    struct Case {
        const char* what;
        std::vector<WireFields> server;
        bool board;          // the board is shown
        bool noticeAtOnce;   // the notice shows on entry
        bool noticeAfter;    // the notice shows eight seconds on
        std::vector<WireFields> meanwhile;  // told before the eight seconds are over
        int first = -1;      // the notice's seats
    } cases[] = {
        {"a clear vote", {votes({{0, 4}, {1, 4}, {2, 5}}), killNow(4), kExileResult}, true, false, true, {}, 4},
        {"an ordinary tie", {votes({{0, 4}, {1, 5}}), kExileResult}, true, false, false, {}},
        {"a tied run-off", {tieBreak({4, 5}), votes({{0, 4}, {1, 5}}), kExileResult}, true, false, true, {}},
        {"everybody abstained and a seat died", {killNow(4), kExileResult}, false, true, true, {}, 4},
        {"everybody abstained and nobody died", {kExileResult}, true, false, true, {}},
        {"the sheriff's vote breaks the tie", {sheriffIs(1), votes({{0, 4}, {1, 5}}), killNow(5), kExileResult},
         true, false, true, {}, 5},
        {"the table left the exile result", {votes({{0, 4}, {1, 4}}), killNow(4), kExileResult}, true, false, false,
         {state(14)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hear({state(12)});
        hear(c.server);
        EXPECT_EQ(exileBoard()->isVisible(), c.board);
        EXPECT_EQ(notice()->isVisible(), c.noticeAtOnce);
        if (c.noticeAtOnce) {
            EXPECT_EQ(notice()->getFirstSeat(), c.first);
        }
        // The votes, the run-off marks and the run-off flag go at once, whatever follows.
        EXPECT_TRUE(votesCleared());
        hear(c.meanwhile);
        play(8.1);
        EXPECT_EQ(notice()->isVisible(), c.noticeAfter);
        if (c.noticeAfter) {
            EXPECT_FALSE(exileBoard()->isVisible());
            EXPECT_EQ(notice()->getFirstSeat(), c.first);
            EXPECT_EQ(notice()->getSecondSeat(), -1);
        }
        if (!c.meanwhile.empty()) {
            EXPECT_EQ(PlayerData::nowDie1, 4);  // kept for a later notice
        }
        hear({state(1)});  // the next night clears what is left
    }
}

TEST_P(VariantTableBoardsTest, TheExileBoardCountsTheExiledSeatButNoEarlierDeath) {
    hear({dies(2), state(12), votes({{0, 4}, {1, 4}, {2, 5}, {4, 5}, {5, 4}}), killNow(4), kExileResult});
    const TableVoteBoard& board = variant->exileBoard();
    EXPECT_TRUE(board.voterHeads().at(4)->isVisible());
    EXPECT_FALSE(board.voterHeads().at(2)->isVisible());
}

TEST_P(VariantTableBoardsTest, ATallyLongerThanItsViewScrollsAndAShortOneFitsTheView) {
    // Two rows fit the sheriff board's view (480 high): the content is the
    // view, the columns a margin below its top.
    const int n = seatsOf(GetParam());
    std::vector<int> running;
    for (int seat = 0; seat < n - 2; ++seat) running.push_back(seat);
    hear({candidates(running), votes({{n - 2, 0}, {n - 1, 1}}), kSheriffElected});
    auto* sheriffView = WidgetLookup::findAs<engine::ui::ScrollView>(sheriffBoard(), "ScrollView_1");
    ASSERT_NE(sheriffView, nullptr);
    EXPECT_TRUE(sheriffView->isClippingEnabled());
    EXPECT_EQ(sheriffView->getInnerContainerSize(), sheriffView->getContentSize());
    EXPECT_EQ(WidgetLookup::find(sheriffView, "voterJD")->getPositionY(), 480 - 60);
    // Every seat votes for the next one: a row a seat, taller than the view;
    // the exile board scrolls 620 wide.
    std::vector<std::pair<int, int>> ring;
    for (int seat = 0; seat < n; ++seat) ring.emplace_back(seat, (seat + 1) % n);
    hear({state(12), votes(ring), kExileResult});
    auto* exileView = WidgetLookup::findAs<engine::ui::ScrollView>(exileBoard(), "ScrollView_1");
    ASSERT_NE(exileView, nullptr);
    EXPECT_EQ(exileView->getInnerContainerSize(), engine::Size(620, n * 130 + 60));
    EXPECT_EQ(WidgetLookup::find(exileView, "voteeJD")->getPositionY(), n * 130);
    EXPECT_EQ(WidgetLookup::find(exileView, "voterJD")->getPositionY(), n * 130);
}

TEST_P(VariantTableBoardsTest, EnteringTheExileVoteForgetsTheDeathsAlreadyShownAtABearTable) {
    hear({state(16), killNow(2), kExileVote});
    const bool bear = isBear(GetParam());
    EXPECT_EQ(PlayerData::nowDie1, bear ? -1 : 2);
}

}  // namespace
