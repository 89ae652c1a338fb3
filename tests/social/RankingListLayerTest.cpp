// The ranking layer and the friends-ranking heads over a logged-in lobby
// connection, on their shipped layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FriendsRankingHeadNode.h"
#include "KZImageView.h"
#include "RQSocketUtil.h"
#include "RankingCellNode.h"
#include "RankingListLayer.h"
#include "SocialViewTest.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::pressByName;
using testsupport::WireFields;

namespace {

// Builds the lobby's ranking message: its name, the number of rows, then four fields for each row,
// namely id, name, head and level. An empty list gives just the name and 0. The name is derived
// from the id, so "3000002" appears as "name3000002" at level 9.
WireFields ranking(const std::vector<std::string>& ids) {
    WireFields message{"<#PAIHANG#>", static_cast<int>(ids.size())};
    for (const std::string& id : ids) message.insert(message.end(), {id, "name" + id, "nopic", 9});
    return message;
}

class RankingListLayerTest : public socialtest::NamesChecked<socialtest::SocialViewTest> {
protected:
    void open() {
        ASSERT_TRUE(logIn());
        layer = addHidden(RankingListLayer::create());
        ASSERT_NE(layer, nullptr);
        // The request must already be there before the layer is shown, which ties it to the
        // creation and not to the first appearance. Taking it off here also lets later checks
        // expect that nothing more was sent.
        ASSERT_TRUE(lobby.expect(0, {"<#PAIHANG#>"}));
        layer->setVisible(true);
    }
    // The ranking arrives and its redraw has run.
    void receive(const std::vector<std::string>& ids) {
        // The wait compares lengths only. A list as long as the one before would satisfy it at
        // once, so successive lists in a test need different lengths, as 3, 1 and 0 have below.
        ASSERT_TRUE(sendAndWait(ranking(ids), [&] { return UserData::rankingListVector.size() == ids.size(); }));
        runFrames(2);
    }
    ui::ListView* rows() { return WidgetLookup::findAs<ui::ListView>(layer, "listView"); }
    std::vector<std::string> rowIds() {
        std::vector<std::string> out;
        // The cast is unchecked and relies on the list view holding ranking rows and nothing else.
        for (ui::Widget* row : rows()->getItems()) out.push_back(static_cast<RankingCellNode*>(row)->getUserId());
        return out;
    }
    // Toasts have no name to search for, so they are recognised by their picture among the layer's
    // direct children; children that are not sprites are passed over.
    std::vector<Sprite*> toasts() {
        std::vector<Sprite*> out;
        for (Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && sprite->getTextureName() == "commonImage/toast_applySuccess.png") out.push_back(sprite);
        }
        return out;
    }

    RankingListLayer* layer = nullptr;
};

TEST_F(RankingListLayerTest, AskedOnceAndRowsFollowTheListBothWays) {
    open();
    layer->setVisible(false);
    layer->setVisible(true);
    // Three seconds leave room for a repeated or timed request to show itself.
    advance(3.0);
    EXPECT_TRUE(lobby.expectNothingMore(0));  // asked at construction only

    receive({"3000001", "3000002", "3000003"});
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"3000001", "3000002", "3000003"}));
    // Items count from 0 and ranks from 1: item 1 is the second player, and item 2 has rank 3.
    auto* name = WidgetLookup::findAs<ui::Text>(rows()->getItem(1), "txt_name");
    EXPECT_EQ(name->getString(), "name3000002");
    EXPECT_EQ(WidgetLookup::findAs<ui::Text>(rows()->getItem(1), "txt_level")->getString(), "LV.9");
    EXPECT_EQ(static_cast<RankingCellNode*>(rows()->getItem(2))->getRank(), 3);
    // A shorter list has to remove the rows left over from the longer one, and an empty list all
    // of them.
    receive({"3000009"});
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"3000009"}));
    receive({});
    EXPECT_TRUE(rowIds().empty());

    ASSERT_TRUE(pressByName("btn_back", layer));
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(RankingListLayerTest, AddFriendSendsOnceHidesAndToastsAndTheOwnRowHasNoButton) {
    open();
    receive({"3000001", "u7", "3000003"});  // u7 is the player
    // Looks the button up on each call, so the caller holds no pointer into a row that a redraw
    // may have replaced.
    auto button = [this](size_t i) { return WidgetLookup::find(rows()->getItem(static_cast<ssize_t>(i)), "btn_addFriend"); };
    EXPECT_FALSE(button(1)->isVisible());

    ASSERT_TRUE(pressByName("btn_addFriend", rows()->getItem(2)));
    EXPECT_TRUE(lobby.expect(0, {"<#ADD_FRIEND#>", "3000003"}));
    // The button hides on the press itself; the lobby has not answered the request.
    EXPECT_FALSE(button(2)->isVisible());
    EXPECT_FALSE(pressByName("btn_addFriend", rows()->getItem(2)));  // hidden: a second press reaches nothing
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->getPosition(), Vec2(640, 100));
    EXPECT_EQ(toasts()[0]->getLocalZOrder(), 99);
    EXPECT_TRUE(lobby.expectNothingMore(0));

    // With the lobby down the button still hides, but nothing was written:
    // no toast.
    advance(4.0);
    // The flag is lowered before the connection is closed, so it already reads false when the
    // lobby goes down.
    RQSocketUtil::isCanConnect = false;
    RQSocketUtil::closeConnect();
    ASSERT_TRUE(pressByName("btn_addFriend", rows()->getItem(0)));
    EXPECT_FALSE(button(0)->isVisible());
    // This also relies on the four seconds above: the first toast has to be gone by now, or it
    // would be counted as one for this press.
    EXPECT_TRUE(toasts().empty());
}

TEST_F(RankingListLayerTest, ACountOverTheBoundClosesTheLobbyAndTheRankingShownStays) {
    open();
    receive({"3000001", "3000002"});
    // Empties the log, so the message name found below can only come from the refused message and
    // not from the ranking received before.
    LogSink::clear();
    // Announces 1073741824 rows and sends none. The count itself has to be refused, before any
    // room is made for the rows or any of them is read.
    lobby.send(0, {"<#PAIHANG#>", 1 << 30});
    ASSERT_TRUE(lobby.waitForClientClose(0));
    runFrames(3);
    EXPECT_TRUE(LogSink::contains("<#PAIHANG#>"));
    // The old ranking survives both on the screen and in the user data, so the stored list must
    // not be emptied until the new count has been accepted.
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"3000001", "3000002"}));
    EXPECT_EQ(UserData::rankingListVector.size(), 2u);
}

// Badges by rank: medals 1 to 3, one digit 4 to 9, two from 10 to 99 with
// the tens left of the ones, none from 100.
TEST_F(RankingListLayerTest, RankBadges) {
    // The trailing underscore keeps this type from hiding the engine's Sprite, which the
    // dynamic_cast further down needs.
    struct Sprite_ {
        std::string picture;
        Vec2 anchor;
    };
    struct Case {
        int rank;
        std::vector<Sprite_> sprites;
    };
    // Named for the side on which the picture lies, not for the anchor's own side: with anchor x
    // at 1 the picture's right edge sits on the position, so it lies to the left, and with 0 it
    // lies to the right.
    const Vec2 centre(0.5f, 0.5f), left(1, 0.5f), right(0, 0.5f);
    const std::string dir = "RankingListLayer/";
    // The sprites are listed in child order, with the ones digit before the tens. Rank 10 is
    // therefore digit 0 on the right, then digit 1 on the left. The ranks sit at the edges of the
    // ranges, where a wrong comparison would show.
    const std::vector<Case> cases = {
        {1, {{dir + "rll_paizi_1.png", centre}}},
        {3, {{dir + "rll_paizi_3.png", centre}}},
        {4, {{dir + "rll_number_4.png", centre}}},
        {9, {{dir + "rll_number_9.png", centre}}},
        {10, {{dir + "rll_number_0.png", right}, {dir + "rll_number_1.png", left}}},
        {19, {{dir + "rll_number_9.png", right}, {dir + "rll_number_1.png", left}}},
        {99, {{dir + "rll_number_9.png", right}, {dir + "rll_number_9.png", left}}},
        {100, {}},
    };
    UserInfoModel model;
    model.userId = "3000001";
    model.head = "nopic";
    RankingCellNode* row = RankingCellNode::createWithModel(&model, 0);
    ASSERT_NE(row, nullptr);
    Node* holder = WidgetLookup::find(row, "n_number");
    EXPECT_EQ(holder->getChildrenCount(), 0u);  // rank 0: none
    for (const Case& c : cases) {
        // Because the row is reused, each call has to clear the badge before it: rank 4 must drop
        // the medal of rank 3, and rank 100 both digits of 99.
        row->setupRanking(c.rank);  // again on the same row: only the new badge
        // Stops the test on a wrong count, since the loop below reads the children by index.
        ASSERT_EQ(holder->getChildrenCount(), c.sprites.size()) << c.rank;
        for (size_t i = 0; i < c.sprites.size(); ++i) {
            auto* sprite = dynamic_cast<Sprite*>(holder->getChildren().at(i));
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getTextureName(), c.sprites[i].picture) << c.rank;
            EXPECT_EQ(sprite->getAnchorPoint(), c.sprites[i].anchor) << c.rank;
            // Both digits share one position, so the anchors alone keep them from covering each
            // other.
            EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
        }
    }
    EXPECT_EQ(WidgetLookup::findAs<KZImageView>(row, "i_headImage")->getTextureName(),
              "commonImage/definedHead_100.png");
}

class FriendsRankingHeadTest : public socialtest::NamesChecked<socialtest::SocialViewTest> {
protected:
    void SetUp() override {
        NamesChecked::SetUp();
        float x = 100;
        // The loop variable is a reference to the array's pointer, so the assignment fills the
        // fixture's array and not a copy.
        for (auto*& head : heads) {
            head = FriendsRankingHeadNode::createWithHeadPath(0, "");
            ASSERT_NE(head, nullptr);
            head->setPosition(Vec2(x, 300));
            x += 150;
            scene->addChild(head);
        }
    }
    // What each place shows: "f<rank>" a ranked friend (with "*" for a medal),
    // "r:<picture>" a recommended head.
    std::vector<std::string> strip() {
        // Besides describing the places, it checks that none of them offers its add button. It
        // therefore suits heads filled by fillStrip, not a recommended head set up from a model,
        // which does show the button.
        std::vector<std::string> out;
        for (FriendsRankingHeadNode* head : heads) {
            const bool medal = WidgetLookup::find(head, "s_sign")->isVisible();
            EXPECT_FALSE(WidgetLookup::findAs<ui::Widget>(head, "btn_addFriend")->isEnabled());
            EXPECT_FALSE(WidgetLookup::find(head, "i_addSign")->isVisible());
            if (head->getKind() == FriendsRankingHeadNode::RankedFriend) {
                out.push_back("f" + std::to_string(head->getRank()) + (medal ? "*" : "") + ":" + head->getUserId());
            } else {
                out.push_back("r:" + WidgetLookup::findAs<KZImageView>(head, "i_headImage")->getTextureName());
            }
        }
        return out;
    }

    FriendsRankingHeadNode* heads[FriendsRankingHeadNode::kStripSize] = {};
};

TEST_F(FriendsRankingHeadTest, FiveFriendsFillFourPlacesTwoLeaveTwoForRecommendedHeads) {
    ASSERT_TRUE(logIn());
    const std::vector<std::string> recommended = {"MainMenuScene/r1.png", "MainMenuScene/r2.png", "MainMenuScene/r3.png",
                                                  "MainMenuScene/r4.png"};
    WireFields five{"<#F_PAIHANG#>", 5};
    // Each friend takes two fields, id and picture, and the ids run from 4000001 to 4000005.
    for (int i = 1; i <= 5; ++i) five.insert(five.end(), {"400000" + std::to_string(i), "nopic"});
    ASSERT_TRUE(sendAndWait(five, [] { return UserData::friendsRankingListVector.size() == 5; }));
    FriendsRankingHeadNode::fillStrip(heads, UserData::friendsRankingListVector, recommended);
    // The fifth friend finds no place, and no recommended head is used. Ranks 1 to 3 carry a
    // medal, rank 4 does not.
    EXPECT_EQ(strip(), (std::vector<std::string>{"f1*:4000001", "f2*:4000002", "f3*:4000003", "f4:4000004"}));
    EXPECT_EQ(WidgetLookup::findAs<Sprite>(heads[1], "s_sign")->getTextureName(), "MainMenuScene/mms_leaderboard_2.png");

    UserData::resetAll();
    ASSERT_TRUE(sendAndWait({"<#F_PAIHANG#>", 2, "4000001", "nopic", "4000002", "nopic"},
                            [] { return UserData::friendsRankingListVector.size() == 2; }));
    // The same four heads are filled again, so places 3 and 4 must change from friends to
    // recommended heads and lose what they showed before.
    FriendsRankingHeadNode::fillStrip(heads, UserData::friendsRankingListVector, recommended);
    // Recommended pictures are taken from the start of their list, r1 and r2, and not by the place
    // they fill.
    EXPECT_EQ(strip(), (std::vector<std::string>{"f1*:4000001", "f2*:4000002", "r:MainMenuScene/r1.png",
                                                 "r:MainMenuScene/r2.png"}));
}

TEST_F(FriendsRankingHeadTest, ARecommendedModelHeadOffersItsAddButton) {
    std::vector<std::string> calls;
    UserInfoModel model;
    model.userId = "5000001";
    FriendsRankingHeadNode* head = heads[0];
    head->setupAddFriendClickedCallback([&](int kind, std::string id) { calls.push_back(std::to_string(kind) + id); });
    // Given a user model, a recommended head can be added as a friend, so it shows the sign and
    // takes a press, unlike the recommended pictures in the strip.
    head->setupHeadWithModel(FriendsRankingHeadNode::Recommended, 1, &model);
    EXPECT_TRUE(WidgetLookup::find(head, "i_addSign")->isVisible());
    EXPECT_EQ(WidgetLookup::findAs<KZImageView>(head, "i_headImage")->getTextureName(),
              "commonImage/definedHead_100.png");
    ASSERT_TRUE(pressByName("btn_addFriend", head));
    // The callback receives the kind and then the id; joined, kind 0 and "5000001" read
    // "05000001".
    EXPECT_EQ(calls, std::vector<std::string>{"05000001"});
    // A kind it does not know changes nothing.
    head->setupHeadWithModel(5, 2, &model);
    EXPECT_TRUE(WidgetLookup::find(head, "i_addSign")->isVisible());
}

}  // namespace
