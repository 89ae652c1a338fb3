// The profile, its head chooser and the game record, fed by the lobby
// server's account, experience and stage messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ChangePlayerHeadLayer.h"
#include "ExperienceBar.h"
#include "GamePerformanceLayer.h"
#include "KZImageView.h"
#include "PersonalInfoLayer.h"
#include "RoleRecord.h"
#include "SocialViewTest.h"
#include "UserData.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::LobbyScript;

namespace {

// Games and wins in the order of the account data: overall, werewolf,
// villager, hunter, prophet, witch, guard.
LobbyScript::Account accountWithRecord() {
    // Member by member, the values that the expectations below are worked out from: level 5 with
    // 250 experience gives a quarter bar.
    LobbyScript::Account account;
    account.userId = "10086";
    account.userName = "预言家小王";
    account.level = 5;
    account.exp = 250;
    account.head = "nopic";
    // Each pair is games, then wins, so hunter sits at indexes 6 and 7 (4 games, 3 wins). The
    // seven pairs give seven different rates (12.5, 33.33, 50, 75, 0, 66.67 and 14.29 percent), so
    // a row that reads another role's pair shows a wrong text.
    account.counters = {8, 1, 3, 1, 4, 2, 4, 3, 0, 0, 3, 2, 7, 1};
    return account;
}

// A texture rectangle as "x y w h".
std::string shape(const Rect& r) {
    // %g keeps six significant digits and drops trailing zeros, so rectangles compare as readable
    // text and a rounding difference in the last float bits does not fail a test.
    char out[96];
    std::snprintf(out, sizeof out, "%g %g %g %g", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return out;
}

// A null root or an absent widget gives a marker text instead of a crash, so the failed comparison
// names the widget that was not found.
std::string text(Node* root, const std::string& name) {
    auto* widget = root ? root->findChild<ui::Text*>(name) : nullptr;
    return widget ? widget->getString() : "<missing " + name + ">";
}

TEST(WinRateTexts, TheProfileAndTheRecordShowTheOneWinRate) {
    // Wins come first here, the reverse of the account counters. No games must give "0%" rather
    // than a division by zero. Rates are rounded to two decimals, not cut (2 of 3 is 66.666...,
    // shown as 66.67), and trailing zeros go, so 9 of 125 is 7.2%.
    const struct {
        int wins, games;
        const char* text;
    } cases[] = {{0, 0, "0%"}, {1, 2, "50%"}, {1, 8, "12.5%"}, {1, 3, "33.33%"}, {2, 3, "66.67%"}, {1, 7, "14.29%"},
                 {2, 4, "50%"}, {3, 4, "75%"}, {9, 125, "7.2%"}, {53, 100, "53%"}};
    for (const auto& c : cases) {
        EXPECT_EQ(getUserWinRate(c.wins, c.games), c.text) << c.wins << "/" << c.games;
        EXPECT_EQ(getPerformanceWinRate(c.wins, c.games), c.text) << c.wins << "/" << c.games;
    }
}

TEST(ExperienceBarWidth, ScalesFromTheWholeBarClampedAndFullWithoutANextLevel) {
    // The result is full * exp / need, cut to a whole number: 401 * 1 / 3 is 133.67 and gives 133.
    // The last row needs a product wider than 32 bits, as 400 * 2000000000 is 8e11; its exact
    // result of 380.95 gives 380. A need of 0 or below means there is no next level and fills the
    // bar.
    const struct {
        int full, exp, need, width;
    } cases[] = {{400, 150, 600, 100}, {400, 0, 600, 0},    {400, 600, 600, 400}, {400, 900, 600, 400},
                 {400, -5, 600, 0},    {400, 10, 0, 400},   {400, 10, -1, 400},   {401, 1, 3, 133},
                 {0, 10, 20, 0},       {400, 2000000000, 2100000000, 380}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExperienceBar::filledWidth(c.full, c.exp, c.need), c.width)
            << c.full << " " << c.exp << "/" << c.need;
    }
}

class PersonalInfoLayerTest : public socialtest::SocialViewTest {
protected:
    void SetUp() override {
        SocialViewTest::SetUp();
        // The login comes before the panel is created, so the account data is already in place
        // when a test first shows the panel.
        ASSERT_TRUE(logIn(accountWithRecord()));
        panel = addHidden(PersonalInfoLayer::create());
        ASSERT_NE(panel, nullptr);
        chooser = panel->getChangeHeadLayer();
        ASSERT_NE(chooser, nullptr);
    }
    Node* info() const { return panel->getInformationPage(); }
    Sprite* bar() const { return info()->findChild<Sprite*>("s_progress1"); }
    // A head without a node counts as not framed.
    bool framed(int head) const {
        Node* node = chooser->findChildByName("n_head_" + std::to_string(head));
        return node && node->getChildByName("s_headKuang_1")->isVisible();
    }
    // Looks at all ten heads rather than just the chosen one, so a frame left behind on an earlier
    // choice appears in the list as well.
    std::vector<int> framedHeads() const {
        std::vector<int> heads;
        for (int h = 1; h <= 10; ++h) {
            if (framed(h)) heads.push_back(h);
        }
        return heads;
    }
    // The button in each head has the same name, and so does the one on the information page, so
    // the search has to start at the node of the wanted head.
    bool pressHead(int head) {
        return testsupport::pressByName("btn_head", chooser->findChildByName("n_head_" + std::to_string(head)));
    }
    // What the main menu does when the user's data changed.
    void menuRefresh() { panel->updateUserInfo(); }

    PersonalInfoLayer* panel = nullptr;
    ChangePlayerHeadLayer* chooser = nullptr;
};

TEST_F(PersonalInfoLayerTest, TheFirstAppearanceDrawsTheAccountAndItsRecordPerRole) {
    EXPECT_EQ(text(info(), "txt_count"), "0") << "nothing is drawn before the first appearance";
    panel->setVisible(true);
    EXPECT_EQ(text(info(), "txt_name"), "预言家小王");
    EXPECT_EQ(text(info(), "txt_idNumber"), "ID:10086");
    EXPECT_EQ(text(info(), "txt_level"), "Lv.5");
    EXPECT_EQ(text(info(), "txt_count"), "8");
    EXPECT_EQ(text(info(), "txt_winRate"), "12.5%");
    EXPECT_EQ(info()->findChild<KZImageView*>("I_headImage")->getTextureName(), "commonImage/definedHead_100.png");

    // The expected values are the counter pairs of the account: "worf" shows 3 games with 1 win,
    // "min" 4 with 2. The prophet has no games and must still show a rate.
    const struct {
        const char* role;
        const char* count;
        const char* rate;
    } rows[] = {{"prophet", "0", "0%"},     {"witch", "3", "66.67%"}, {"hunter", "4", "75%"},
                {"guard", "7", "14.29%"},   {"worf", "3", "33.33%"},  {"min", "4", "50%"}};
    // This page is filled by the same first appearance, although the information page is the one
    // selected.
    Node* ratePage = panel->getWinRatePage()->findChildByName("scrollView");
    for (const auto& row : rows) {
        EXPECT_EQ(text(ratePage, std::string("txt_count_") + row.role), row.count) << row.role;
        EXPECT_EQ(text(ratePage, std::string("txt_winRate_") + row.role), row.rate) << row.role;
    }

    // Later appearances leave the drawing to the menu's refresh.
    panel->setVisible(false);
    lobby.send(0, {"<#GET_EXP#>", 10, 6});
    // Waits until the new level is stored; otherwise the old "Lv.5" expected next could merely
    // mean that the message had not arrived yet.
    ASSERT_TRUE(runUntil([] { return UserData::level == 6; }));
    panel->setVisible(true);
    EXPECT_EQ(text(info(), "txt_level"), "Lv.5");
    menuRefresh();
    EXPECT_EQ(text(info(), "txt_level"), "Lv.6");
}

TEST_F(PersonalInfoLayerTest, TheExperienceBarShowsThePartGatheredWithinTheLevel) {
    // The whole size has to be read before the first appearance, because drawing narrows the bar's
    // texture rectangle.
    const float fullWidth = bar()->getContentSize().width;
    const float fullHeight = bar()->getContentSize().height;
    panel->setVisible(true);  // level 5: 250 of the 1000 that fill the bar
    EXPECT_EQ(shape(bar()->getTextureRect()), shape(Rect(0, 0, fullWidth / 4, fullHeight)));
    // Were the second drawing to scale from the already narrowed bar, it would show a quarter of a
    // quarter, a sixteenth of the full width.
    menuRefresh();
    EXPECT_EQ(shape(bar()->getTextureRect()), shape(Rect(0, 0, fullWidth / 4, fullHeight))) << "a redraw scales from the whole bar";

    // Level 0 asks for 100, so 60 fills 60 percent of the bar. The cases run on one panel, so the
    // bar must be able to grow again after it was drawn empty.
    const struct {
        int exp, level;
        float width;
    } cases[] = {
        {0, 5, 0},
        {1500, 5, fullWidth},  // more than the level asks for: full, not wider
        {10, 61, fullWidth},   // the last level has no next row
        {60, 0, fullWidth * 60 / 100},
    };
    for (const auto& c : cases) {
        lobby.send(0, {"<#GET_EXP#>", c.exp, c.level});
        // Both values are compared, since the first two cases share level 5 and the level alone
        // would already match before the message arrives.
        ASSERT_TRUE(runUntil([&] { return UserData::exp == c.exp && UserData::level == c.level; }));
        menuRefresh();
        EXPECT_EQ(shape(bar()->getTextureRect()), shape(Rect(0, 0, c.width, fullHeight))) << c.exp << " at level " << c.level;
    }
}

TEST_F(PersonalInfoLayerTest, StagesShowTheirNameAndTheStarsWhereTheyCount) {
    // Stars appear in the current stage's name just at stage 22: 3 stars there give "传奇3", while 4
    // stars at stage 21 are not shown. The best is one number: 23 is 2 past 21 and gives "传奇2", 25
    // gives "传奇4". An unknown stage leaves an empty text.
    const struct {
        int stage, stars, best;
        const char* now;
        const char* max;
    } cases[] = {
        {5, 2, 10, "白银二", "铂金三"},
        {22, 3, 23, "传奇3", "传奇2"},  // a best above 21 is stage 22 with the stars past 21
        {21, 4, 25, "王者一", "传奇4"},
        {30, 1, 1, "", "青铜三"},  // a stage the table does not know
    };
    panel->setVisible(true);
    for (const auto& c : cases) {
        // No case uses -1, so the wait below ends only when this case's message has been stored.
        UserData::stageLv = -1;
        lobby.send(0, {"<#GET_PJ#>", c.stage, c.stars, c.best});
        ASSERT_TRUE(runUntil([] { return UserData::stageLv != -1; }));
        menuRefresh();
        EXPECT_EQ(text(info(), "txt_nowDuan"), c.now) << c.stage;
        EXPECT_EQ(text(info(), "txt_maxDuan"), c.max) << c.best;
    }
}

TEST_F(PersonalInfoLayerTest, ChoosingHeadSevenSendsItStoresItTellsTheViewsAndShowsTheLocalPicture) {
    testsupport::NotificationLog posts({"NND_RefreshUserInfo"});
    posts.clear();
    // Plays the menu's part: choosing a head posts the notification, and this observer answers
    // with the panel's refresh, which puts the new picture on the profile.
    NotificationCenter::getInstance()->addObserver(
        scene, [this](Ref*) { menuRefresh(); }, "NND_RefreshUserInfo");
    panel->setVisible(true);
    ASSERT_TRUE(testsupport::pressByName("btn_head", info()));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/btnclick.mp3"}));

    ASSERT_TRUE(pressHead(7));
    EXPECT_EQ(framedHeads(), (std::vector<int>{7}));
    ASSERT_TRUE(testsupport::pressByName("btn_use", chooser));
    // The bare file name is what is sent and stored; the folder is added when the picture is
    // shown. The lobby sends no reply here, so the new head is stored and drawn without waiting
    // for one.
    EXPECT_TRUE(lobby.expect(0, {"<#CHANGE_HEADIMG#>", "cph_head_7.png"}));
    EXPECT_EQ(UserData::userHeadID, "cph_head_7.png");
    EXPECT_EQ(posts.posts, (std::vector<std::string>{"NND_RefreshUserInfo"}));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(info()->findChild<KZImageView*>("I_headImage")->getTextureName(), "PersonalInfoLayer/cph_head_7.png");
    EXPECT_EQ(effects().size(), 1u) << "the chooser plays no click";
    // The notification center outlives the test, and the lambda holds this fixture, so the
    // observer has to go before the fixture does.
    NotificationCenter::getInstance()->removeAllObservers(scene);
}

TEST_F(PersonalInfoLayerTest, TheFrameFollowsTheChoiceAndTheChooserOpensWithoutOne) {
    panel->setVisible(true);
    chooser->setVisible(true);
    ASSERT_TRUE(pressHead(3));
    // A second press on the same head keeps it chosen; it is not a toggle.
    ASSERT_TRUE(pressHead(3));
    EXPECT_EQ(framedHeads(), (std::vector<int>{3}));
    ASSERT_TRUE(pressHead(5));
    EXPECT_EQ(framedHeads(), (std::vector<int>{5}));
    EXPECT_EQ(chooser->getSelectedHead(), 5);

    ASSERT_TRUE(testsupport::pressByName("btn_close", chooser));
    EXPECT_FALSE(chooser->isVisible());
    // Opening the chooser again drops the earlier choice of head 5, and -1 then stands for no
    // choice.
    chooser->setVisible(true);
    EXPECT_TRUE(framedHeads().empty());
    EXPECT_EQ(chooser->getSelectedHead(), -1);

    // Without a choice, "btn_use" only closes.
    ASSERT_TRUE(testsupport::pressByName("btn_use", chooser));
    EXPECT_FALSE(chooser->isVisible());
    // Gives a message sent by mistake the frames to go out before the lobby is asked whether
    // anything came.
    runFrames(2);
    EXPECT_TRUE(lobby.expectNothingMore(0));
    EXPECT_EQ(UserData::userHeadID, "nopic");
}

TEST_F(PersonalInfoLayerTest, PagesSwitchWithTheirButtonsAndBackHides) {
    panel->setVisible(true);
    auto* infoButton = panel->findChild<ui::Button*>("btn_Info");
    auto* rateButton = panel->findChild<ui::Button*>("btn_winRate");
    EXPECT_EQ(panel->getSelectedPage(), 0);
    // The button of the page being shown is disabled and the other one enabled, so the pair also
    // tells which page is selected.
    EXPECT_FALSE(infoButton->isEnabled());
    EXPECT_FALSE(rateButton->isVisible()) << "the win-rate page is not offered";
    // The win-rate button is hidden, so the test selects its page by number instead of by a press.
    panel->setSelectedBtnID(1);
    EXPECT_TRUE(panel->getWinRatePage()->isVisible());
    EXPECT_FALSE(info()->isVisible());
    EXPECT_TRUE(infoButton->isEnabled());
    EXPECT_FALSE(rateButton->isEnabled());
    // There is no page 7; the call is ignored and page 1 stays selected.
    panel->setSelectedBtnID(7);
    EXPECT_EQ(panel->getSelectedPage(), 1);
    ASSERT_TRUE(testsupport::pressByName("btn_Info", panel));
    EXPECT_EQ(panel->getSelectedPage(), 0);
    EXPECT_TRUE(info()->isVisible());

    ASSERT_TRUE(testsupport::pressByName("btn_back", panel));
    EXPECT_FALSE(panel->isVisible());
    // Two sounds for two presses, "btn_Info" and "btn_back"; selecting a page by number plays
    // none.
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/btnclick.mp3", "sound/btnclick.mp3"}));
}

// ---- The game record

class GamePerformanceLayerTest : public socialtest::SocialViewTest {
protected:
    void SetUp() override {
        SocialViewTest::SetUp();
        ASSERT_TRUE(logIn(accountWithRecord()));
        record = addHidden(GamePerformanceLayer::create());
        ASSERT_NE(record, nullptr);
    }
    // Joins the count and the rate, so one comparison shows whether the hunter row was redrawn as
    // a whole.
    std::string hunter() const {
        Node* rows = record->findChildByName("scrollView");
        return text(rows, "txt_count_hunter") + " " + text(rows, "txt_winRate_hunter");
    }
    GamePerformanceLayer* record = nullptr;
};

TEST_F(GamePerformanceLayerTest, DrawsOnItsFirstShowAndAgainOnlyAfterItWasMarkedStale) {
    EXPECT_TRUE(LogSink::contains("GamePerformanceLayer create success"));
    EXPECT_EQ(hunter(), "0 0%") << "nothing drawn while hidden";
    record->setVisible(true);
    EXPECT_EQ(hunter(), "4 75%");
    Node* rows = record->findChildByName("scrollView");
    EXPECT_EQ(text(rows, "txt_count_prophet") + " " + text(rows, "txt_winRate_prophet"), "0 0%");
    EXPECT_EQ(text(rows, "txt_winRate_guard"), "14.29%");

    // New counters (a new login's account data) without the menu's mark.
    LobbyScript::Account next = accountWithRecord();
    // Indexes 6 and 7 are the hunter's games and wins: 2 of 8 will read 25% once the record is
    // redrawn.
    next.counters[6] = 8;  // hunter games
    next.counters[7] = 2;
    record->setVisible(false);
    ASSERT_TRUE(logIn(next));
    record->setVisible(true);
    // The second login has replaced the counters, yet showing the record again draws nothing,
    // because nobody marked it stale.
    EXPECT_EQ(hunter(), "4 75%");

    record->setVisible(false);
    record->updatePerformanceInfo();
    EXPECT_EQ(hunter(), "4 75%") << "marking draws nothing";
    record->setVisible(true);
    EXPECT_EQ(hunter(), "8 25%");
    // Drawing clears the mark, so the next show will not draw again until updatePerformanceInfo is
    // called once more.
    EXPECT_FALSE(record->isStale());

    ASSERT_TRUE(testsupport::pressByName("btn_back", record));
    EXPECT_FALSE(record->isVisible());
}

}  // namespace
