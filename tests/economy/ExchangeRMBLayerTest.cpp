// The premium-currency exchange against the scripted lobby: the balance and
// account from "<#GET_TOLVABI#>", the amounts and the exchange, the binding
// panel, and the record list from "<#TIXIAN_CHA#>".
#include <gtest/gtest.h>

#include "EconomyViewTest.h"
#include "ExchangeRMBLayer.h"
#include "ExchangeRecordCell.h"
#include "ExchangeRecordLayer.h"
#include "UserData.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::WireFields;

namespace {

// One row of the server's record list, with its fields in wire order. In the rows checked below,
// state 0 reads as pending in red, while 1 and 2 both read as done in green.
struct Record {
    int id;
    std::string date;
    int money;
    int state;
};

// Flattens the records into one message: the command, the number of records, then four fields per
// record with nothing between them. Two records give 2 + 2 * 4 = 10 fields.
WireFields recordList(const std::vector<Record>& records) {
    WireFields fields = {"<#TIXIAN_CHA#>", static_cast<int>(records.size())};
    for (const Record& r : records) {
        WireFields one = {r.id, r.date, r.money, r.state};
        fields.insert(fields.end(), one.begin(), one.end());
    }
    return fields;
}

class ExchangeRMBLayerTest : public economytest::EconomyViewTest {
protected:
    // The panel is added hidden after the login, so its requests are not sent until open() shows
    // it.
    void SetUp() override {
        EconomyViewTest::SetUp();
        ASSERT_TRUE(logIn());
        panel = addHidden(ExchangeRMBLayer::create());
    }
    // Shows the panel: its two requests, then the server's balance and account.
    void open(int balance, const std::string& account) {
        panel->setVisible(true);
        ASSERT_TRUE(expectFromMainThread({"<#GET_TOLVABI#>"}));
        ASSERT_TRUE(expectFromMainThread({"<#TIXIAN_CHA#>"}));
        // On the wire the account comes before the balance, the reverse of this method's
        // parameters. The wait covers both the label and the stored account, so a test goes on
        // with the two of them in place.
        ASSERT_TRUE(sendAndWait({"<#GET_TOLVABI#>", account, balance}, [&] {
            return text("txt_tvb") == std::to_string(balance) && UserData::tradingAliAccount == account;
        }));
    }
    // A label that is not found gives a text no test expects, so the comparison fails with a
    // readable value instead of a null pointer being followed.
    std::string text(const std::string& name) const {
        auto* found = dynamic_cast<ui::Text*>(panel->getRootNode()->findChildByName(name));
        return found ? found->getString() : "<missing>";
    }
    ui::Button* button(Node* root, const std::string& name) const { return root->findChild<ui::Button*>(name); }
    bool exchangeEnabled() const { return button(panel->getRootNode(), "btn_exchange")->isEnabled(); }
    // Returns zero-based indexes, as getSelectedIndex() does, while the buttons are named from 1:
    // a mark on "btn_rmb_2" is reported as 1. A list lets a test see a second mark left on by
    // mistake.
    std::vector<int> selectedMarks() const {
        std::vector<int> shown;
        for (int i = 1; i <= 5; ++i) {
            Node* amount = panel->getRootNode()->findChildByName("btn_rmb_" + std::to_string(i));
            if (amount->findChildByName("i_selected")->isVisible()) shown.push_back(i - 1);
        }
        return shown;
    }
    // Both input boxes name their field "textField", so the field is reached through its numbered
    // background: 1 holds the account, 2 the name.
    ui::TextField* field(int i) const {
        return panel->getBindingLayer()->findChildByName("s_txtbg_" + std::to_string(i))->findChild<ui::TextField*>("textField");
    }

    ExchangeRMBLayer* panel = nullptr;
};

TEST_F(ExchangeRMBLayerTest, TheExchangeButtonNeedsAnAmountTheBalanceCoversAndABoundAccount) {
    struct Case {
        int selected;
        int balance;
        const char* account;
        bool enabled;
    };
    // Each row is index, balance, account and expected answer. The balance may equal the amount:
    // index 4 passes with 10000 and fails with 9999, and index 0 passes with exactly 500. An empty
    // account and the text "no" both count as unbound, and index -1 means that nothing is chosen.
    const Case cases[] = {
        {2, 1999, "a@x.cn", false}, {1, 1999, "a@x.cn", true}, {1, 1999, "", false},  {1, 1999, "no", false},
        {2, 1999, "", false},       {2, 1999, "no", false},    {-1, 1999, "a@x.cn", false},
        {0, 500, "x", true},        {4, 10000, "x", true},     {4, 9999, "x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExchangeRMBLayer::canExchange(c.selected, c.balance, c.account), c.enabled)
            << c.selected << " " << c.balance << " " << c.account;
    }
    EXPECT_EQ(ExchangeRMBLayer::amountForIndex(3), 5000);
    // An index past the five amounts falls back to 500, the first amount.
    EXPECT_EQ(ExchangeRMBLayer::amountForIndex(7), 500);

    // The same rule through the panel, with the server's figures.
    open(1999, "no");
    EXPECT_EQ(text("txt_binding"), "暂未绑定");
    EXPECT_TRUE(panel->getRootNode()->findChildByName("s_alipay")->findChildByName("btn_bd")->isVisible());
    EXPECT_EQ(text("txt_uid"), "u7");
    ASSERT_TRUE(testsupport::pressByName("btn_rmb_2", panel));
    EXPECT_EQ(selectedMarks(), std::vector<int>{1});
    // The balance of 1999 covers index 1, so the missing account is what keeps the button
    // disabled.
    EXPECT_FALSE(exchangeEnabled());
    // The choice stays as it was; the server's new account alone must enable the button, with no
    // further press.
    ASSERT_TRUE(sendAndWait({"<#GET_TOLVABI#>", "a@x.cn", 1999}, [&] { return exchangeEnabled(); }));
    EXPECT_EQ(text("txt_binding"), "绑定账号:a@x.cn");
    EXPECT_FALSE(panel->getRootNode()->findChildByName("s_alipay")->findChildByName("btn_bd")->isVisible());
    // Choosing another amount moves the single mark and checks the balance again: 1999 does not
    // cover index 2, so the button goes back to disabled although the account is bound.
    ASSERT_TRUE(testsupport::pressByName("btn_rmb_3", panel));
    EXPECT_EQ(selectedMarks(), std::vector<int>{2});
    EXPECT_FALSE(exchangeEnabled());
}

TEST_F(ExchangeRMBLayerTest, AnExchangeSendsItsRequestsInOrderAndLowersTheBalanceAtOnce) {
    open(2600, "a@x.cn");
    // No amount chosen: the button is disabled and a press sends nothing.
    EXPECT_FALSE(testsupport::pressByName("btn_exchange", panel));
    runFrames(2);
    // The requests sent by open() were already consumed there, so anything unread now would come
    // from the press.
    EXPECT_EQ(lobby.unread(0), "");

    ASSERT_TRUE(testsupport::pressByName("btn_rmb_1", panel));
    ASSERT_TRUE(testsupport::pressByName("btn_exchange", panel));
    // 2600 - 500 = 2100, shown and stored before the server has answered. The choice is cleared in
    // the same step, so a second press cannot repeat the exchange without a new amount being
    // chosen.
    EXPECT_EQ(text("txt_tvb"), "2100");
    EXPECT_EQ(UserData::tolvaBiCount, 2100);
    EXPECT_EQ(panel->getSelectedIndex(), -1);
    EXPECT_TRUE(selectedMarks().empty());
    EXPECT_FALSE(exchangeEnabled());
    EXPECT_EQ(toasts(panel), std::vector<std::string>{"commonImage/toast_exchangeSuccess.png"});
    // The expectations consume the stream in order: the exchange first, then the record list and
    // the balance, so that both are asked for after the server has received the exchange.
    EXPECT_TRUE(lobby.expect(0, {"<#TIXIAN#>", 500}));
    EXPECT_TRUE(lobby.expect(0, {"<#TIXIAN_CHA#>"}));
    EXPECT_TRUE(lobby.expect(0, {"<#GET_TOLVABI#>"}));

    // Hiding clears the choice.
    ASSERT_TRUE(testsupport::pressByName("btn_rmb_2", panel));
    EXPECT_EQ(panel->getSelectedIndex(), 1);
    // The back button hides the panel, and the choice must not survive until the next show.
    ASSERT_TRUE(testsupport::pressByName("btn_back", panel));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getSelectedIndex(), -1);
    EXPECT_TRUE(selectedMarks().empty());
}

TEST_F(ExchangeRMBLayerTest, BindingSendsBothFieldsOnlyWhenBothAreFilledAndAlwaysCloses) {
    open(0, "no");
    Node* binding = panel->getBindingLayer();
    ui::Button* bind = button(binding, "btn_bd");
    struct Case {
        const char* first;
        const char* second;
        bool sends;
    };
    // Either field alone is not enough; the third case fills both and is the one that sends.
    for (const Case& c : {Case{"", "张三", false}, Case{"a@x.cn", "", false}, Case{"a@x.cn", "张三", true}}) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second);
        // Text left in the hidden field shows that opening the binding panel empties it. Without
        // that, the first case would start with a filled account.
        field(1)->setString("stale");
        ASSERT_TRUE(testsupport::pressByName("btn_bd", panel->getRootNode()->findChildByName("s_alipay")));
        EXPECT_TRUE(binding->isVisible());
        EXPECT_EQ(field(1)->getString(), "");
        EXPECT_FALSE(bind->isEnabled());
        field(1)->insertText(c.first);
        field(2)->insertText(c.second);
        // The button follows the text as it is entered and is enabled once both fields hold
        // something.
        EXPECT_EQ(bind->isEnabled(), c.sends);
        // Toasts can stay on the panel from before, so the check below compares counts instead of
        // expecting none.
        const size_t toastsBefore = toasts(panel).size();
        // A disabled button takes no touch; its handler closes all the same.
        if (c.sends) {
            ASSERT_TRUE(testsupport::pressByName("btn_bd", binding));
        } else {
            // Enabling the button by force lets the touch reach the handler, whose own check on
            // the fields must then hold the request back while the panel still closes.
            bind->setEnabled(true);
            ASSERT_TRUE(testsupport::pressByName("btn_bd", binding));
        }
        EXPECT_FALSE(binding->isVisible());
        if (c.sends) {
            EXPECT_TRUE(lobby.expect(0, {"<#BAND_ZFB#>", "a@x.cn", "张三"}));
            // After the binding the panel asks for the account again, so the shown account comes
            // from the server's answer.
            EXPECT_TRUE(lobby.expect(0, {"<#GET_TOLVABI#>"}));
            EXPECT_EQ(toasts(panel).back(), "commonImage/toast_bindingSuccess.png");
        } else {
            runFrames(2);
            EXPECT_EQ(lobby.unread(0), "");
            EXPECT_EQ(toasts(panel).size(), toastsBefore);
        }
    }
    // Deleting a character disables it again; the background closes the panel.
    ASSERT_TRUE(testsupport::pressByName("btn_bd", panel->getRootNode()->findChildByName("s_alipay")));
    field(1)->insertText("a");
    field(2)->insertText("b");
    EXPECT_TRUE(bind->isEnabled());
    // The second field held the single letter "b", so one deletion empties it and the button must
    // follow.
    field(2)->deleteBackward();
    EXPECT_FALSE(bind->isEnabled());
    ASSERT_TRUE(testsupport::pressByName("btn_close", binding));
    EXPECT_FALSE(binding->isVisible());
}

TEST_F(ExchangeRMBLayerTest, TheRulesPanelOpensAndClosesItself) {
    open(0, "no");
    Node* rules = panel->getRootNode()->findChildByName("btn_rulesLayerBG");
    EXPECT_FALSE(rules->isVisible());
    // One button opens the rules. The rules background is itself a button, and pressing it hides
    // it again.
    ASSERT_TRUE(testsupport::pressByName("btn_rules", panel));
    EXPECT_TRUE(rules->isVisible());
    ASSERT_TRUE(testsupport::pressByName("btn_rulesLayerBG", panel));
    EXPECT_FALSE(rules->isVisible());
}

class ExchangeRecordListTest : public ExchangeRMBLayerTest {
protected:
    ExchangeRecordLayer* list() const { return panel->getRecordLayer(); }
    // The wait goes by the number of records alone, so a list as long as the one already held
    // would pass before it arrives; give successive lists different lengths. An empty list meets
    // the wait at once if none are held, hence the extra frames.
    void deliver(const std::vector<Record>& records) {
        ASSERT_TRUE(sendAndWait(recordList(records), [&] { return UserData::exchangeRecordVector.size() == records.size(); }));
        if (records.empty()) runFrames(2);
    }
    // The rows are redrawn on show, so a list that is already open has to be hidden before the
    // button can bring up new records.
    void reopenList() {
        list()->setVisible(false);
        ASSERT_TRUE(testsupport::pressByName("btn_record", panel));
    }
    struct Row {
        std::string time, money, state;
        Color4B colour;
    };
    // Reads the rows back from the cells' labels, so the tests compare what a player would see and
    // not the stored records.
    std::vector<Row> rows() const {
        std::vector<Row> found;
        for (ExchangeRecordCell* cell : list()->getCells()) {
            auto* state = cell->findChild<ui::Text*>("txt_state");
            found.push_back({cell->findChild<ui::Text*>("txt_time")->getString(),
                             cell->findChild<ui::Text*>("txt_money")->getString(), state->getString(),
                             state->getTextColor()});
        }
        return found;
    }
    // Counted from the list view and not from getCells(), so a row dropped from one but left in
    // the other is noticed.
    size_t listItems() const { return list()->findChild<ui::ListView*>("listView")->getItems().size(); }
    bool noRecordShown() const { return list()->findChildByName("s_no")->isVisible(); }
};

TEST_F(ExchangeRecordListTest, RowsFollowTheRecordsWhenTheListIsShown) {
    open(0, "no");
    // The states 0, 2 and 1 cover the pending look and both values that show as done.
    deliver({{1, "2026-12-01 10:00", 50, 0}, {2, "2026-12-02 11:30", 100, 2}, {3, "2026-12-03 09:15", 5, 1}});
    EXPECT_TRUE(list()->getCells().empty()) << "the list redraws only when shown";
    ASSERT_TRUE(testsupport::pressByName("btn_record", panel));
    ASSERT_EQ(rows().size(), 3u);
    const Color4B red(220, 0, 26, 255), green(5, 255, 55, 255);
    EXPECT_EQ(rows()[0].time, "2026-12-01 10:00");
    EXPECT_EQ(rows()[0].money, "￥50");
    EXPECT_EQ(rows()[0].state, "兑换中");
    EXPECT_TRUE(rows()[0].colour == red);
    EXPECT_EQ(rows()[1].state, "已兑换");
    EXPECT_TRUE(rows()[1].colour == green);
    EXPECT_EQ(rows()[2].state, "已兑换");
    EXPECT_FALSE(noRecordShown());
    EXPECT_EQ(list()->getCells().at(0)->getContentSize().width, 890);

    // A shorter answer keeps one row per record; the first row is set up again.
    ExchangeRecordCell* first = list()->getCells().at(0);
    deliver({{4, "2026-12-04 08:00", 20, 2}});
    reopenList();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(list()->getCells().at(0), first);
    EXPECT_EQ(rows()[0].money, "￥20");
    EXPECT_TRUE(rows()[0].colour == green);
    EXPECT_EQ(listItems(), 1u);

    // With no records the last row goes as well, and the "s_no" notice takes its place.
    deliver({});
    reopenList();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(listItems(), 0u);
    EXPECT_TRUE(noRecordShown());

    ASSERT_TRUE(testsupport::pressByName("btn_close", list()));
    EXPECT_FALSE(list()->isVisible());
}

}  // namespace
