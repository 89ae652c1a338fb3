// A tally board over a small hand-made panel (a 600 x 480 scroll view with its
// two columns), at every table size: the heads it makes, where a tally puts
// them, and what a tally does to the scroll content.
#include <gtest/gtest.h>

#include <vector>

#include "TableVoteBoard.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace {

// As a group's votee this stands for the abstentions. On the board their sign is the entry after
// the last seat: 6 at six seats, 9 at nine.
const int A = VoteTally::kAbstain;
using Fit = TableVoteBoard::Fit;
using Short = TableVoteBoard::ShortTally;

// Keeps plain pointers to the panel's nodes beside the board, so a case can compare what the board
// did with the nodes themselves.
class TableVoteBoardTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        // The base comes first, because freshPanel adds the panel to the scene.
        SceneTest::SetUp();
        freshPanel();
    }
    // Starts over with a new panel and an empty board, so one case can go through several sizes or
    // fits. Earlier panels are not removed from the scene; the pointers just move on to the new
    // nodes.
    void freshPanel() {
        made.clear();
        board = TableVoteBoard();
        panel = engine::Node::create();
        scroll = engine::ui::ScrollView::create();
        scroll->setName("ScrollView_1");
        scroll->setContentSize(engine::Size(600, 480));
        // Starting with clipping off makes it visible whether a tally switched it on.
        scroll->setClippingEnabled(false);  // as a layout may leave it
        voters = engine::Node::create();
        voters->setName("voterJD");
        // The height of 7 is none the board sets in these cases (420 or 520), so a column still at
        // 7 was not moved.
        voters->setPosition(200, 7);
        votees = engine::Node::create();
        votees->setName("voteeJD");
        votees->setPosition(40, 7);
        scroll->addChild(voters);
        scroll->addChild(votees);
        panel->addChild(scroll);
        scene->addChild(panel);
    }
    // Heads made by the table: a plain hidden node per call, its tag given.
    TableVoteBoard::HeadMaker maker() {
        // Captures the fixture, and notes each seat asked for in `made`. The heads start hidden,
        // so a visible one was lit by a tally.
        return [this](int seat, int tag) {
            made.push_back(seat);
            engine::Node* head = engine::Node::create();
            head->setTag(tag);
            head->setVisible(false);
            return head;
        };
    }
    void build(int seats, Fit fit = {}) { board.build(panel, TableShape{seats, 0}, maker(), fit); }
    std::vector<int> shownVoters() const { return shown(board.voterHeads()); }
    std::vector<int> shownVotees() const { return shown(board.voteeHeads()); }
    // Gives indexes into `heads` in ascending order, not in the order of the groups on the board.
    // For votees an index is a seat, or the abstention sign when it equals the seat count.
    static std::vector<int> shown(const engine::Vector<engine::Node*>& heads) {
        std::vector<int> entries;
        for (size_t i = 0; i < heads.size(); ++i) {
            if (heads.at(i)->isVisible()) entries.push_back(static_cast<int>(i));
        }
        return entries;
    }

    engine::Node* panel = nullptr;
    engine::ui::ScrollView* scroll = nullptr;
    engine::Node* voters = nullptr;
    engine::Node* votees = nullptr;
    // The seats passed to maker() since the last freshPanel, for voters and votees together.
    std::vector<int> made;
    TableVoteBoard board;
};

TEST_F(TableVoteBoardTest, MakesAVoterAndAVoteeHeadPerSeatThenTheAbstentionSign) {
    for (int seats : {6, 9, 12}) {
        SCOPED_TRACE(seats);
        // Needed for each size, as `made` and the tagged heads of the size before would otherwise
        // be counted too.
        freshPanel();
        build(seats);
        ASSERT_EQ(static_cast<int>(board.voterHeads().size()), seats);
        ASSERT_EQ(static_cast<int>(board.voteeHeads().size()), seats + 1);
        // The abstention sign does not come from the maker: six seats make 12 calls, yet there are
        // 7 votee entries.
        EXPECT_EQ(static_cast<int>(made.size()), 2 * seats);
        for (int seat = 0; seat < seats; ++seat) {
            EXPECT_EQ(voters->getChildByTag(530 + seat), board.voterHeads().at(seat));
            EXPECT_EQ(votees->getChildByTag(560 + seat), board.voteeHeads().at(seat));
            EXPECT_EQ(board.voteeHeads().at(seat)->getChildrenCount(), 1u);  // its arrow
        }
        // The first tag past the table has no head, for example 536 at six seats.
        EXPECT_EQ(voters->getChildByTag(530 + seats), nullptr);
        engine::Node* abstain = board.voteeHeads().at(seats);
        // The sign keeps the tag 575 at every size; the votee tags stay below it, reaching 571 at
        // twelve seats.
        EXPECT_EQ(votees->getChildByTag(575), abstain);
        EXPECT_FALSE(abstain->isVisible());
        EXPECT_TRUE(shownVoters().empty());
        EXPECT_TRUE(shownVotees().empty());
    }
}

TEST_F(TableVoteBoardTest, ATallyShowsItsGroupsWhereTheLayoutPutsThemAndTheNextHidesTheLastOnes) {
    build(6);
    // Seat 4 gets four voters (two rows), the abstentions come last.
    board.show({{4, {0, 1, 2, 3}}, {A, {5}}});
    EXPECT_EQ(shownVotees(), (std::vector<int>{4, 6}));
    EXPECT_EQ(shownVoters(), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(board.voteeHeads().at(4)->getPosition(), engine::Vec2(0, 0));
    // Rows are 130 apart and hold three voters. Seat 4's four voters fill two rows, so the
    // abstentions start on the third, at -260.
    EXPECT_EQ(board.voteeHeads().at(6)->getPosition(), engine::Vec2(0, -260));
    EXPECT_EQ(board.voterHeads().at(2)->getPosition(), engine::Vec2(260, 0));
    // The fourth voter wraps to the start of the second row.
    EXPECT_EQ(board.voterHeads().at(3)->getPosition(), engine::Vec2(0, -130));
    EXPECT_EQ(board.voterHeads().at(5)->getPosition(), engine::Vec2(0, -260));

    // The heads of the first tally are still lit here and must go, since the lists below may hold
    // only the new entries.
    board.hideHeads();
    board.show({{1, {0}}});
    EXPECT_EQ(shownVotees(), (std::vector<int>{1}));
    EXPECT_EQ(shownVoters(), (std::vector<int>{0}));
}

TEST_F(TableVoteBoardTest, SeatsOutsideTheTableAreLeftOffTheBoard) {
    build(6);
    // Seat 6 is not at a 6-seat table: its group must not light the
    // abstention sign (entry 6), and voter 7 has no head.
    board.show({{6, {0, 1}}, {2, {3, 7}}, {A, {9}}});
    // The abstention group had only voter 9, who has no head here, so the whole group goes and its
    // sign stays dark.
    EXPECT_EQ(shownVotees(), (std::vector<int>{2}));
    EXPECT_EQ(shownVoters(), (std::vector<int>{3}));
    // A group left out takes up no row: seat 2 came second in the tally but stands at the top.
    EXPECT_EQ(board.voteeHeads().at(2)->getPosition(), engine::Vec2(0, 0));
}

// The view is 600 x 480: four rows (520) scroll, three (390) fit.
TEST_F(TableVoteBoardTest, TheContentScrollsForATallTallyAndFitsTheViewOnlyWhenAskedTo) {
    const float kExile = TableVoteBoard::kExileScrollWidth;
    // Four voters take two rows, so two such groups make four rows; below, four voters and one
    // abstention make three.
    const VoteTally::Groups fourRows = {{0, {1, 2, 3, 4}}, {5, {6, 7, 8, 9}}};
    const VoteTally::Groups threeRows = {{0, {1, 2, 3, 4}}, {A, {5}}};
    // A fit width of 0 keeps the view's 600. The tall content is 580 high, the 520 of its rows and
    // 60 more, and the columns stand 60 below its top: 520 when tall, 420 when fitted to the 480
    // view.
    struct Case {
        const char* name;
        Fit fit;
        const VoteTally::Groups* groups;
        bool clipped;
        engine::Size inner;
        float columnsY;  // both columns; their x never moves
    } cases[] = {
        {"sheriff board, tall: the view's width", {0.f, Short::LeaveContent}, &fourRows, true, {600, 580}, 520},
        {"exile board, tall", {kExile, Short::LeaveContent}, &fourRows, true, {620, 580}, 520},
        {"standard, short: untouched", {kExile, Short::LeaveContent}, &threeRows, false, {600, 480}, 7},
        {"variant, short: fits the view", {kExile, Short::FitView}, &threeRows, true, {600, 480}, 420},
        {"variant sheriff board, short", {0.f, Short::FitView}, &threeRows, true, {600, 480}, 420},
        {"variant, tall", {kExile, Short::FitView}, &fourRows, true, {620, 580}, 520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new panel the third case would find the clipping and column height set by the
        // second, and could not show that the board leaves them alone.
        freshPanel();
        build(12, c.fit);
        board.show(*c.groups);
        EXPECT_EQ(scroll->isClippingEnabled(), c.clipped);
        EXPECT_EQ(scroll->getInnerContainerSize().width, c.inner.width);
        EXPECT_EQ(scroll->getInnerContainerSize().height, c.inner.height);
        EXPECT_EQ(voters->getPosition(), engine::Vec2(200, c.columnsY));
        EXPECT_EQ(votees->getPosition(), engine::Vec2(40, c.columnsY));
    }
}

TEST_F(TableVoteBoardTest, APanelWithoutItsScrollViewStillTakesATally) {
    TableVoteBoard loose;
    loose.build(engine::Node::create(), TableShape{9, 0}, maker());
    // Nine seats and the sign: the heads are made even with no scroll view to hold them.
    ASSERT_EQ(loose.voteeHeads().size(), 10u);
    loose.show({{8, {0}}, {A, {1}}});
    EXPECT_TRUE(loose.voteeHeads().at(9)->isVisible());
    TableVoteBoard none;
    // Neither a panel nor a head here: a null from the maker is not kept as an entry, so the sign
    // is the only votee left.
    none.build(nullptr, TableShape{6, 0}, [](int, int) { return nullptr; });
    EXPECT_EQ(none.voteeHeads().size(), 1u);  // the abstention sign only
    // Nothing is checked afterwards; the call only has to get through a tally whose voter has no
    // head.
    none.show({{A, {0}}});
}

}  // namespace
