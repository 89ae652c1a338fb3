// The shipped layouts hold every widget the social views look up, and every
// view survives a missing layout.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "GameEmailCellNode.h"
#include "GameEmailLayer.h"
#include "AchievementCellNode.h"
#include "AchievementListLayer.h"
#include "GamePerformanceLayer.h"
#include "PersonalInfoLayer.h"
#include "RoleRecord.h"
#include "ShareSignInLayer.h"
#include "GameAnnouncementLayer.h"
#include "GameNoticeInfoLayer.h"
#include "GameNoticeLayer.h"
#include "NotificationNames.h"
#include "FriendApplyCellNode.h"
#include "FriendCellNode.h"
#include "FriendScene.h"
#include "FriendsRankingHeadNode.h"
#include "GameChatLayer.h"
#include "GameChatMsgCell.h"
#include "GameMinChatLayer.h"
#include "InformAgainstLayer.h"
#include "RankingCellNode.h"
#include "RankingListLayer.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// One shipped layout with what is expected in it. socialLayouts() fills the table and the first
// test walks it.
struct LayoutNames {
    const char* file;
    // Each path is a chain of names, each found under the one before.
    std::vector<std::vector<std::string>> paths;
    // Names the layout's timeline must know. With an empty list the timeline itself must still
    // load.
    std::vector<std::string> animations;
};

// Builds two-step paths for siblings: under("s_boxBg", {"i_announcement", "btn_close"}) gives
// {"s_boxBg", "i_announcement"} and {"s_boxBg", "btn_close"}. A widget deeper than that has to be
// pushed by hand.
std::vector<std::vector<std::string>> under(const std::string& parent, const std::vector<std::string>& names) {
    std::vector<std::vector<std::string>> paths;
    for (const std::string& name : names) paths.push_back({parent, name});
    return paths;
}

// The per-role texts of the win-rate page and the record, in "scrollView".
std::vector<std::vector<std::string>> roleRows() {
    std::vector<std::vector<std::string>> paths;
    // The names come from RoleRecord itself, so the check follows its row table: each row adds a
    // count text and a rate text, 2 * kRowCount paths in all.
    for (int i = 0; i < RoleRecord::kRowCount; ++i) {
        paths.push_back({"scrollView", RoleRecord::countTextName(RoleRecord::rows()[i])});
        paths.push_back({"scrollView", RoleRecord::rateTextName(RoleRecord::rows()[i])});
    }
    return paths;
}

// Both chat panels: the closed bar, the background and the open box.
std::vector<std::vector<std::string>> chatPanel() {
    // A path is a chain, not a list of siblings: txt_msg is looked for under txt_name, which
    // itself sits under box_min.
    return {{"box_min", "txt_name", "txt_msg"}, {"box_min", "btn_down"}, {"box_min", "s_down"}, {"backgroundBtn"},
            {"box", "listView"}, {"box", "btn_close"}, {"box", "i_chat", "textField"}, {"box", "i_chat", "sendBtn"}};
}

// The table is built on the first call and kept. Where an entry needs a helper or a loop plus some
// extra paths, a lambda called on the spot puts the list together inside the initializer.
const std::vector<LayoutNames>& socialLayouts() {
    static const std::vector<LayoutNames> layouts = {
        {"GameEmailLayer/GameEmailLayer.csb", {{"s_noEmail"}, {"listView"}, {"btn_back"}}, {}},
        {"GameEmailLayer/GameEmailCellNode.csb",
         [] {
             auto paths = under("box", {"i_headImage", "txt_name", "btn_receive", "btn_delete", "s_received",
                                        "s_itemIcon"});
             // These two texts sit one level deeper than under() reaches, each inside a widget the
             // call above already lists or that is checked on the way.
             paths.push_back({"box", "i_levelBG", "txt_level"});
             paths.push_back({"box", "s_itemIcon", "txt_num"});
             return paths;
         }(),
         {}},
        {"GameNoticeLayer/GameNoticeLayer.csb", under("s_boxBg", {"i_announcement", "btn_close"}),
         {"showAnimation", "hideAnimation"}},
        {"GameNoticeLayer/GameNoticeInfoLayer.csb", {{"s_boxBg"}, {"btn_close"}}, {"showAnimation", "hideAnimation"}},
        {"GameAnnouncementLayer/GameAnnouncementLayer.csb", under("s_boxBg", {"i_announcement", "btn_close"}), {}},
        {"PersonalInfoLayer/PersonalInfoLayer.csb", {{"btn_back"}, {"btn_Info"}, {"btn_winRate"}}, {}},
        {"PersonalInfoLayer/InformationLayer.csb",
         {{"txt_name"}, {"txt_idNumber"}, {"I_headImage"}, {"txt_level"}, {"s_progress1"}, {"txt_nowDuan"},
          {"txt_maxDuan"}, {"txt_count"}, {"txt_winRate"}, {"btn_head"}},
         {}},
        {"PersonalInfoLayer/ProfessionWinRateLayer.csb", roleRows(), {}},
        {"GamePerformanceLayer/GamePerformanceLayer.csb",
         [] {
             auto paths = roleRows();
             paths.push_back({"btn_back"});
             return paths;
         }(),
         {}},
        {"PersonalInfoLayer/ChangePlayerHeadLayer.csb",
         [] {
             std::vector<std::vector<std::string>> paths = {{"box", "btn_close"}, {"box", "btn_use"}};
             // Gives n_head_1 to n_head_10. Only the parent's number changes: the frame is named
             // s_headKuang_1 under each head, so the list ends with 2 + 10 * 2 = 22 paths.
             for (int i = 1; i <= 10; ++i) {
                 const std::string head = "n_head_" + std::to_string(i);
                 paths.push_back({"box", head, "btn_head"});
                 paths.push_back({"box", head, "s_headKuang_1"});
             }
             return paths;
         }(),
         {}},
        {"AchievementListLayer/AchievementListLayer.csb", {{"listView"}, {"txt_title"}, {"btn_back"}}, {}},
        {"AchievementListLayer/AchievementCellNode.csb",
         {{"s_sign"}, {"txt_count"}, {"txt_title"}, {"txt_description"}},
         {}},
        {"GameChatLayer/GameChatLayer.csb", chatPanel(), {}},
        {"GameChatLayer/GameMinChatLayer.csb", chatPanel(), {}},
        {"GameChatLayer/GameChatMsgCell.csb", {{"s_laba", "txt_name", "txt_msg"}}, {}},
        {"FriendsScene/FriendsScene.csb",
         {{"btn_friend"}, {"btn_apply"}, {"btn_back"}, {"btn_addFriend"}, {"lv_myFriends"}, {"lv_applyList"}},
         {}},
        {"FriendsScene/AddFriendLayer.csb", {{"txt_friendid"}, {"btn_close"}, {"btn_apply"}}, {}},
        {"FriendsScene/FriendCellNode.csb", {{"i_headImage"}, {"txt_name"}, {"txt_level"}, {"txt_state"}}, {}},
        {"FriendsScene/FriendApplyCellNode.csb",
         {{"i_headImage"}, {"txt_name"}, {"txt_level"}, {"txt_doResultSign"}, {"btn_refuse"}, {"btn_agree"}},
         {}},
        {"RankingListLayer/RankingListLayer.csb", {{"listView"}, {"btn_back"}}, {}},
        {"RankingListLayer/RankingCellNode.csb",
         {{"i_headImage"}, {"txt_name"}, {"txt_level"}, {"btn_addFriend"}, {"n_number"}},
         {}},
        {"MainMenuScene/FriendsRankingHeadNode.csb", {{"i_headImage"}, {"s_sign"}, {"i_addSign"}, {"btn_addFriend"}}, {}},
        {"InformAgainstLayer/InformAgainstLayer.csb",
         {{"backgroundBtn"}, {"informBtn"}, {"friend_Btn"}, {"head_Image"}, {"txt_name"}, {"number_jushu"},
          {"number_shenglv"}},
         {}},
        {"InformAgainstLayer/InformAgainstInfoLayer.csb",
         {{"backgroundBtn"}, {"Btn_1"}, {"Btn_2"}, {"Btn_3"}, {"Btn_4"}, {"Btn_5"}, {"Btn_Cancel"}},
         {}},
        {"ShareSignInLayer/ShareSignInLayer.csb",
         [] {
             std::vector<std::vector<std::string>> paths = {{"btn_close"}, {"s_box", "btn_day_over"}};
             // Adds btn_day_1 to btn_day_7 beside btn_day_over, so the list holds nine paths.
             for (int d = 1; d <= 7; ++d) paths.push_back({"s_box", "btn_day_" + std::to_string(d)});
             return paths;
         }(),
         {"showAnimation", "hideAnimation"}},
    };
    return layouts;
}

// One of each social view, held.
engine::Vector<KZLayer*> allViews() {
    // The returned Vector lives as long as the loop that walks it, so a view taken out of the
    // scene inside that loop is still held.
    return {
        GameEmailLayer::create(),
        GameNoticeLayer::createWithImageUrl(""),
        GameNoticeInfoLayer::createWithImage("GameNoticeLayer/gnil_watchGame.png"),
        GameAnnouncementLayer::createWithTexture(nullptr),
        PersonalInfoLayer::create(),
        GamePerformanceLayer::create(),
        AchievementListLayer::create(),
        ShareSignInLayer::create(),
        GameChatLayer::create(),
        GameMinChatLayer::create(),
        RankingListLayer::create(),
    };
}

// The views that are no KZLayer and the rows, each made without a record.
engine::Vector<Node*> otherViews() {
    // Held as plain nodes because the list mixes kinds: the callers test each entry for being a
    // Scene before they add it to their own scene.
    return {
        InformAgainstLayer::create(),     FriendScene::create(),
        GameChatMsgCell::createWithModel(nullptr), FriendCellNode::createWithModel(nullptr),
        FriendApplyCellNode::createWithModel(nullptr), RankingCellNode::createWithModel(nullptr, 1),
        FriendsRankingHeadNode::createWithHeadPath(1, ""),
    };
}

class SocialLayoutsTest : public testsupport::EngineTest {};

// Loads the layout files directly, without building a view, so a failure points at the layout and
// the name and not at a view's reaction to it.
TEST_F(SocialLayoutsTest, EveryNameTheSocialViewsLookUpIsInTheShippedLayouts) {
    for (const LayoutNames& layout : socialLayouts()) {
        Node* root = LayoutLoader::createNode(layout.file);
        // A layout that does not load ends the whole test, as there is nothing to search. A
        // missing name below is only an EXPECT, so one run reports all the names missing from the
        // layouts it reaches.
        ASSERT_NE(root, nullptr) << layout.file;
        for (const auto& path : layout.paths) {
            Node* node = root;
            std::string walked;
            for (const std::string& name : path) {
                walked += "/" + name;
                // Once a step fails, node stays null for the remaining names, while walked keeps
                // growing. The message therefore shows the full path, such as
                // /box/i_chat/textField, and not the step at which it broke.
                node = node ? node->findChildByName(name) : nullptr;
            }
            EXPECT_NE(node, nullptr) << layout.file << ": " << walked;
        }
        // The timeline is a second load from the same file and is required of each layout in the
        // table, also of those that list no animation.
        Timeline* timeline = LayoutLoader::createTimeline(layout.file);
        ASSERT_NE(timeline, nullptr) << layout.file;
        for (const std::string& animation : layout.animations) {
            EXPECT_TRUE(timeline->hasAnimation(animation)) << layout.file << ": " << animation;
        }
    }
}

// Built, shown and hidden from the shipped layouts, the views look up no name
// that is missing.
TEST_F(SocialLayoutsTest, BuildingAndShowingTheViewsMissesNoName) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    runFrames(1);
    // The misses are kept outside the fixture and resetEngine() does not clear them. Without this
    // call, names missed by an earlier test in the same process would fail this one.
    WidgetLookup::clearMisses();
    for (KZLayer* view : allViews()) {
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        // A hide goes first so that the show after it starts from a hidden view.
        view->setVisible(false);
        view->setVisible(true);
    }
    // These two cells are only built, not added to the scene, so just the lookups made while
    // building with a null record are covered.
    ASSERT_NE(GameEmailCellNode::createWithModel(nullptr), nullptr);
    ASSERT_NE(AchievementCellNode::createWithModel(nullptr), nullptr);
    for (Node* view : otherViews()) {
        ASSERT_NE(view, nullptr);
        // A Scene cannot sensibly be a child of the running scene, so it is shown and hidden on
        // its own.
        if (!dynamic_cast<Scene*>(view)) scene->addChild(view);
        view->setVisible(false);
        view->setVisible(true);
    }
    // At 1/30 s a frame this is about 0.67 s of game time, in which work the views put off can
    // still make lookups before the misses are read.
    runFrames(20);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(WidgetLookup::misses().empty()) << WidgetLookup::misses().front();
}

// Points the file search at a directory that is not created here, so the views get no layout from
// disk.
class SocialViewsWithoutLayouts : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved after the base SetUp(), which is also what gives writablePath() its value.
        // TearDown() has to put the paths back, since resetEngine() does not touch them and later
        // tests would otherwise find no resources.
        _paths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({writablePath() + "no-resources/"});
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(_paths);
        EngineTest::TearDown();
    }
    std::vector<std::string> _paths;
};

// Takes each view through its whole life alone: added, shown, hidden and removed before the next
// one starts. The test has passed its purpose when nothing crashes and no create call returns
// null.
TEST_F(SocialViewsWithoutLayouts, EachViewBuildsShowsAndHidesWithoutItsLayout) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    runFrames(1);
    for (KZLayer* view : allViews()) {
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        view->setVisible(false);
        view->setVisible(true);
        // Frames run after the show and again after the hide, about 0.67 s each, so that delayed
        // work runs in both states while the view is still in the scene.
        runFrames(20);
        view->setVisible(false);
        runFrames(20);
        view->removeFromParent();
    }
    ASSERT_NE(GameEmailCellNode::createWithModel(nullptr), nullptr);
    ASSERT_NE(AchievementCellNode::createWithModel(nullptr), nullptr);
    for (Node* view : otherViews()) {
        ASSERT_NE(view, nullptr);
        if (!dynamic_cast<Scene*>(view)) scene->addChild(view);
        view->setVisible(false);
        view->setVisible(true);
        // Two frames let a shown view be updated at least once before it is hidden and removed.
        runFrames(2);
        view->setVisible(false);
        view->removeFromParent();
    }
    // Without their layouts the views still redraw and answer nothing.
    engine::NotificationCenter::getInstance()->postNotification(NotificationNames::kRefreshRankingList);
    runFrames(2);
}

}  // namespace
