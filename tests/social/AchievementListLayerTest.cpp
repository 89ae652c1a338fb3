// The achievements against the lobby server: asked for once, redrawn from
// every list the server sends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AchievementCellNode.h"
#include "AchievementListLayer.h"
#include "SocialViewTest.h"
#include "UserData.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::WireFields;

namespace {

// Flattens the entries as the server sends them: the tag, the number of pairs, then type and wins
// in turn. For example {{1, 20}} becomes the tag, 1, 1, 20.
WireFields achievementList(const std::vector<std::pair<int, int>>& entries) {
    WireFields fields = {"<#CHENGJIU#>", static_cast<int>(entries.size())};
    for (const auto& [type, wins] : entries) {
        fields.push_back(type);
        fields.push_back(wins);
    }
    return fields;
}

// Logs in, then creates the layer, whose one request to the server is taken in `SetUp`. Tests then
// push lists with `deliver` and read the rows and the title.
class AchievementListLayerTest : public socialtest::SocialViewTest {
protected:
    void SetUp() override {
        SocialViewTest::SetUp();
        // The login comes first because creating the layer sends its request over the lobby
        // connection.
        ASSERT_TRUE(logIn());
        layer = addHidden(AchievementListLayer::create());
        ASSERT_NE(layer, nullptr);
        // Takes the layer's request off the script, so a later `expectNothingMore` proves that no
        // second one was sent.
        ASSERT_TRUE(lobby.expect(0, {"<#CHENGJIU#>"}));
    }
    // The server's list, drawn by the layer's queued redraw.
    void deliver(const std::vector<std::pair<int, int>>& entries) {
        // Plants an entry no test sends, so the wait can see any list arrive, even an empty one or
        // the same list as before.
        UserData::achievementListVector = {{-1, -1}};
        ASSERT_TRUE(sendAndWait(achievementList(entries),
                                [] { return UserData::achievementListVector != std::vector<std::pair<int, int>>{{-1, -1}}; }));
        // The data is stored before the rows change; the redraw needs one more frame.
        runFrames(1);
    }
    std::vector<AchievementCellNode*> rows() const {
        std::vector<AchievementCellNode*> cells;
        for (ui::Widget* item : layer->findChild<ui::ListView*>("listView")->getItems()) {
            // An item of another class would give a null entry here, not a shorter list.
            cells.push_back(dynamic_cast<AchievementCellNode*>(item));
        }
        return cells;
    }
    std::string title() const { return layer->findChild<ui::Text*>("txt_title")->getString(); }
    static std::string text(Node* row, const char* name) { return row->findChild<ui::Text*>(name)->getString(); }

    AchievementListLayer* layer = nullptr;
};

TEST_F(AchievementListLayerTest, EachRoleShowsItsTierAndCountsTheAchievementsReached) {
    // The tier shown and the tiers reached change at different counts. Tier 2 shows from 11 wins
    // and tier 3 from 51, which is also when the first and second achievements count. The third
    // counts at 100 exactly, while 10 wins show "10/10" and still count as none. Wins above the
    // last target are shown as they are, as in "250/100".
    const struct {
        int wins, tier;
        const char* count;
        int reached;
    } cases[] = {{0, 1, "0/10", 0},   {10, 1, "10/10", 0},  {11, 2, "11/50", 1},   {50, 2, "50/50", 1},
                 {51, 3, "51/100", 2}, {99, 3, "99/100", 2}, {100, 3, "100/100", 3}, {250, 3, "250/100", 3}};
    for (const auto& c : cases) {
        deliver({{4, c.wins}});
        ASSERT_EQ(rows().size(), 1u) << c.wins;
        AchievementCellNode* row = rows()[0];
        EXPECT_EQ(row->getType(), 4);
        EXPECT_EQ(row->getTier(), c.tier) << c.wins;
        EXPECT_EQ(text(row, "txt_count"), c.count);
        EXPECT_EQ(row->findChild<Sprite*>("s_sign")->getTextureName(),
                  "AchievementListLayer/all_sign_" + std::to_string(c.tier) + ".png");
        EXPECT_EQ(title(), "成就总进度:" + std::to_string(c.reached) + "/27") << c.wins;
    }
}

TEST_F(AchievementListLayerTest, RowsNameTheirRoleAndTheTargetOfTheirTier) {
    // Adds up to 3: 12 wins reach one tier, 0 none and 60 two, while type 0 adds nothing although
    // its 70 wins set the target in its text. Rows keep the order of the list.
    deliver({{1, 12}, {2, 0}, {9, 60}, {0, 70}});
    const auto cells = rows();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(text(cells[0], "txt_title"), "狼人胜利");
    EXPECT_EQ(text(cells[0], "txt_description"), "6人以上场次狼人胜50局");
    EXPECT_EQ(text(cells[1], "txt_title"), "村民胜利");
    EXPECT_EQ(text(cells[1], "txt_description"), "6人以上场次村民胜10局");
    EXPECT_EQ(text(cells[2], "txt_title"), "白狼王胜利");
    EXPECT_EQ(text(cells[2], "txt_description"), "6人以上场次白狼王胜100局");
    // A type the client does not know: no title or role, and it counts for nothing.
    EXPECT_EQ(text(cells[3], "txt_title"), "");
    EXPECT_EQ(text(cells[3], "txt_description"), "6人以上场次胜100局");
    EXPECT_EQ(title(), "成就总进度:3/27");
    EXPECT_EQ(cells[0]->getContentSize(), Size(1260, 134));
}

TEST_F(AchievementListLayerTest, TheTotalGoesFromNoneToAllTwentySevenAndNeverPast) {
    deliver({});
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(title(), "成就总进度:0/27");

    std::vector<std::pair<int, int>> all;
    // Nine roles with three tiers each make the 27 in the title.
    for (int type = 1; type <= 9; ++type) all.emplace_back(type, 100);
    deliver(all);
    EXPECT_EQ(rows().size(), 9u);
    EXPECT_EQ(title(), "成就总进度:27/27");

    // A list naming a role twice counts the role once, as its last entry says.
    all.emplace_back(1, 100);
    deliver(all);
    EXPECT_EQ(title(), "成就总进度:27/27");
    // The last entry for role 1 now says 5 wins, which reaches no tier, so the role's three are
    // lost: 27 - 3 = 24.
    all.back() = {1, 5};
    deliver(all);
    EXPECT_EQ(title(), "成就总进度:24/27");
    EXPECT_EQ(layer->getReachedCount(), 24);
}

TEST_F(AchievementListLayerTest, AShorterListLeavesFewerRowsAndNothingIsAskedAgain) {
    deliver({{1, 20}, {2, 30}, {3, 40}});
    ASSERT_EQ(rows().size(), 3u);
    layer->setVisible(true);
    // One entry after three: the surplus rows must go, and the row left must show the new type.
    deliver({{5, 60}});
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->getType(), 5);
    ASSERT_TRUE(testsupport::pressByName("btn_back", layer));
    EXPECT_FALSE(layer->isVisible());
    // Going back only hides the layer, so it can be shown again. The frames that follow give it
    // time to send a request, and none may come.
    layer->setVisible(true);
    runFrames(3);
    EXPECT_TRUE(lobby.expectNothingMore(0));
}

TEST_F(AchievementListLayerTest, ALayerFreedWithARedrawQueuedIsNotTouched) {
    // Frees the layer while the notification is still being handed out, so a redraw queued by it
    // runs in a later frame with the layer gone. `layer` must not be used after that point.
    NotificationCenter::getInstance()->addObserver(
        scene, [this](Ref*) { layer->removeFromParent(); }, "NND_RefreshAchievementList");
    lobby.send(0, achievementList({{1, 20}}));
    ASSERT_TRUE(runUntil([] { return UserData::achievementListVector.size() == 1; }));
    runFrames(3);
    // The observer captures the fixture, so it is taken off before the fixture ends.
    NotificationCenter::getInstance()->removeAllObservers(scene);
}

}  // namespace
