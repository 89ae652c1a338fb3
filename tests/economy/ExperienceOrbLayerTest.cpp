// The orb panel and its friend picker against the scripted lobby: the
// guards before any request, the four results' toasts, the picker's search
// and order, rows kept across refreshes, and the count written only when shown.
#include <gtest/gtest.h>

#include "EconomyViewTest.h"
#include "ExperienceOrbLayer.h"
#include "PresentExpBallAlertLayer.h"
#include "PresentExpBallCellNode.h"
#include "UserData.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::LobbyScript;

namespace {

// Logs in with friends chosen for the picker's rules. Their ids arrive unsorted and include an
// empty one, letters and a 20-digit number. Two names contain "狼" and two contain "号", so searches
// give small known results.
class ExperienceOrbLayerTest : public economytest::EconomyViewTest {
protected:
    void SetUp() override {
        EconomyViewTest::SetUp();
        LobbyScript::Account account;
        account.friends = {{"12", "阿狼", "nopic", 3}, {"3", "小明友", "nopic", 4}, {"100", "狼王", "nopic", 9},
                           {"", "无号", "nopic", 1},   {"abc", "字母", "nopic", 1},  {"12345678901234567890", "长号", "nopic", 1}};
        ASSERT_TRUE(logIn(account));
        panel = addHidden(ExperienceOrbLayer::create());
        picker = panel->getPresentLayer();
        ASSERT_NE(picker, nullptr);
    }
    // The wait compares values, so setting the number already held passes at once; the message
    // still on its way then carries the same number and changes nothing.
    void setOrbs(int orbs) {
        ASSERT_TRUE(sendAndWait({"<#EXPBALL_NUM#>", orbs}, [&] { return UserData::experienceOrbNumber == orbs; }));
    }
    std::string shownCount() const {
        return panel->getRootNode()->findChild<ui::Text*>("txt_number")->getString();
    }
    // The friend ids in the order of the picker's rows, so one comparison checks both the filter
    // and the sorting.
    std::vector<std::string> listedIds() const {
        std::vector<std::string> ids;
        for (PresentExpBallCellNode* cell : picker->getCells()) ids.push_back(cell->getFriendId());
        return ids;
    }
    size_t listItems() const { return picker->findChild<ui::ListView*>("listView")->getItems().size(); }
    // Setting the text does not filter by itself in these tests; the press on the search button
    // applies it.
    void search(const std::string& text) {
        auto* field = picker->findChild<ui::TextField*>("txt_search");
        field->setString(text);
        ASSERT_TRUE(testsupport::pressByName("btn_search", picker));
    }

    ExperienceOrbLayer* panel = nullptr;
    PresentExpBallAlertLayer* picker = nullptr;
};

TEST_F(ExperienceOrbLayerTest, UsingBuyingAndPresentingAreGuardedBeforeAnyRequest) {
    struct Case {
        int orbs;
        int money;
        const char* useSends;  // the request, or "" with the shortage toast
        bool buySends;
    };
    // The cases sit on both sides of each limit. Using needs at least one orb, buying needs at
    // least the price of 5000 diamonds, and neither depends on the other.
    const Case cases[] = {{0, 4999, "", false}, {0, 5000, "", true}, {1, 4999, "<#USE_EXPBALL#>", false},
                          {1, 5000, "<#USE_EXPBALL#>", true}};
    panel->setVisible(true);
    EXPECT_EQ(panel->getRootNode()->findChild<ui::Text*>("txt_price")->getString(), "5000");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.orbs) + " orbs, " + std::to_string(c.money) + " diamonds");
        setOrbs(c.orbs);
        UserData::money = c.money;
        // Toasts from earlier cases may still be on the panel, so the ones past this count are
        // compared.
        const size_t before = toasts(panel).size();

        ASSERT_TRUE(testsupport::pressByName("btn_use", panel));
        ASSERT_TRUE(testsupport::pressByName("btn_buy", panel));
        ASSERT_TRUE(testsupport::pressByName("btn_present", panel));
        // The toasts follow the order of the presses: use, buy, present. With 0 orbs and 4999
        // diamonds that gives orb shortage, diamond shortage and orb shortage again.
        std::vector<std::string> expectedToasts;
        if (c.orbs == 0) expectedToasts.push_back("commonImage/toast_daojubuzu.png");
        if (!c.buySends) expectedToasts.push_back("commonImage/toast_zuanShiBuZu.png");
        if (c.orbs == 0) expectedToasts.push_back("commonImage/toast_daojubuzu.png");
        const std::vector<std::string> all = toasts(panel);
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), expectedToasts);
        // Presenting with an orb in hand opens the picker and sends nothing yet, which the empty
        // unread check below confirms.
        EXPECT_EQ(picker->isVisible(), c.orbs > 0);
        if (c.orbs > 0) {
            EXPECT_TRUE(lobby.expect(0, {c.useSends}));
        }
        if (c.buySends) {
            EXPECT_TRUE(lobby.expect(0, {"<#BUY_EXPBALL#>", 1}));
        }
        runFrames(2);
        EXPECT_EQ(lobby.unread(0), "");
        // Closed by hand, so the next case's check of the picker's visibility starts from hidden.
        picker->setVisible(false);
    }
}

TEST_F(ExperienceOrbLayerTest, TheServersFourAnswersShowTheirToastsOnThePanel) {
    panel->setVisible(true);
    struct Case {
        testsupport::WireFields message;
        const char* toast;
    };
    const Case cases[] = {
        {{"<#BUY_EXPBALL_OK#>"}, "commonImage/toast_buySuccess.png"},
        {{"<#BUY_EXPBALL_FALSE#>"}, "commonImage/toast_buyFail.png"},
        {{"<#SEND_MAIL_OK#>"}, "commonImage/toast_presentExpBallSuccess.png"},
        {{"<#SEND_MAIL_FAILD#>"}, "commonImage/toast_presentExpBallFail.png"},
    };
    size_t shown = 0;
    for (const Case& c : cases) {
        // Each answer must add exactly one toast. The count relies on the earlier toasts staying
        // on the panel until the loop ends.
        ASSERT_TRUE(sendAndWait(c.message, [&] { return toasts(panel).size() == shown + 1; })) << c.toast;
        EXPECT_EQ(toasts(panel).back(), c.toast);
        ++shown;
    }
}

TEST_F(ExperienceOrbLayerTest, TheCountIsWrittenOnlyWhileThePanelIsShown) {
    setOrbs(4);
    // The panel is still hidden, so the label keeps its 0 although 4 orbs are stored; showing the
    // panel writes the 4.
    panel->updateUserExpBallNumber();
    EXPECT_EQ(shownCount(), "剩余:0");
    panel->setVisible(true);
    EXPECT_EQ(shownCount(), "剩余:4");
    setOrbs(9);
    panel->updateUserExpBallNumber();
    EXPECT_EQ(shownCount(), "剩余:9");
    EXPECT_EQ(panel->getShownOrbNumber(), 9);

    // The rules panel shows on demand and goes with the panel.
    Node* rules = panel->getRootNode()->findChildByName("btn_ruleBackground");
    ASSERT_TRUE(testsupport::pressByName("btn_useRule", panel));
    EXPECT_TRUE(rules->isVisible());
    ASSERT_FALSE(testsupport::pressByName("btn_back", panel)) << "the rules cover the panel";
    // The back button is covered, so the panel is hidden directly, and the rules must go with it.
    panel->setVisible(false);
    EXPECT_FALSE(rules->isVisible());
    setOrbs(2);
    panel->updateUserExpBallNumber();
    // The stored number is 2 by now, but the hidden panel keeps the 9 it last wrote.
    EXPECT_EQ(shownCount(), "剩余:9");
}

TEST_F(ExperienceOrbLayerTest, ThePickerListsFriendsByIdAndFindsThemByName) {
    // Presenting is refused without an orb, so one is needed to open the picker.
    setOrbs(1);
    panel->setVisible(true);
    ASSERT_TRUE(testsupport::pressByName("btn_present", panel));
    // Numbers by value; the empty id, letters and an id beyond 64 bits last, by text.
    EXPECT_EQ(listedIds(), (std::vector<std::string>{"3", "12", "100", "", "12345678901234567890", "abc"}));
    EXPECT_EQ(listItems(), 6u);
    PresentExpBallCellNode* first = picker->getCells().at(0);
    EXPECT_EQ(first->findChild<ui::Text*>("txt_name")->getString(), "小明友");
    EXPECT_EQ(first->findChild<ui::Text*>("txt_ID")->getString(), "3");

    search("狼");
    EXPECT_EQ(listedIds(), (std::vector<std::string>{"12", "100"}));
    // The rows left over from the full list must leave the list view too, not just the picker's
    // own cells.
    EXPECT_EQ(listItems(), 2u);
    EXPECT_EQ(picker->getCells().at(0), first) << "rows are reused";
    search("没有这个人");
    EXPECT_TRUE(listedIds().empty());
    EXPECT_EQ(listItems(), 0u);
    search("");
    EXPECT_EQ(listedIds().size(), 6u);

    struct Order {
        const char* a;
        const char* b;
        bool before;
    };
    // Ids that read as signed 64-bit numbers come before the rest. 9223372036854775807 still fits,
    // one more does not and sorts as text. "012" and "12" are equal in value, so their text
    // decides. "12a" is not a number and so comes after "13", while "-1" counts as a number below
    // 0.
    for (const Order& o : {Order{"3", "12", true}, Order{"12", "3", false}, Order{"100", "", true}, Order{"", "abc", true},
                           Order{"9223372036854775807", "9223372036854775808", true}, Order{"012", "12", true},
                           Order{"12a", "13", false}, Order{"-1", "0", true}}) {
        EXPECT_EQ(PresentExpBallAlertLayer::listsBefore(o.a, o.b), o.before) << o.a << " / " << o.b;
    }
}

TEST_F(ExperienceOrbLayerTest, FiveRowsRefreshedToTwoFriendsKeepTwoAndPresentingMailsTheFriend) {
    setOrbs(1);
    panel->setVisible(true);
    ASSERT_TRUE(testsupport::pressByName("btn_present", panel));
    // The list goes from two rows to six and back to two, so rows added for the full list must be
    // gone again at the end.
    search("号");  // "无号", "长号"
    search("");
    search("狼");
    EXPECT_EQ(picker->getCells().size(), 2u);
    EXPECT_EQ(listItems(), 2u);

    // The sound history is cleared so that the single effect counted below belongs to this press.
    AudioEngine::getInstance()->clearHistory();
    // The search leaves ids 12 and 100 in that order, so the second row is friend 100, whose id
    // goes into the request as text.
    Node* row = picker->getCells().at(1);
    ASSERT_TRUE(testsupport::pressByName("btn_present", row));
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_TRUE(lobby.expect(0, {"<#GIVE_EXP_BALL#>", "100"}));
    EXPECT_FALSE(picker->isVisible());

    // Shown again, the search is emptied and every friend listed.
    ASSERT_TRUE(testsupport::pressByName("btn_present", panel));
    EXPECT_EQ(picker->findChild<ui::TextField*>("txt_search")->getString(), "");
    EXPECT_EQ(listedIds().size(), 6u);
    ASSERT_TRUE(testsupport::pressByName("btn_close", picker));
    EXPECT_FALSE(picker->isVisible());
}

}  // namespace
