// The diamond store against the scripted lobby: the six packages through the
// aggregator stand-in, the balance, the pay-way chooser, and the order road
// through the lobby and the pay kits' bridges (the seam's recorder).
#include <gtest/gtest.h>

#include <thread>

#include "EconomyViewTest.h"
#include "KZAlipayPayKitManager.h"
#include "KZWeChatPayDataModel.h"
#include "KZWeChatPaySDKManager.h"
#include "NotificationNames.h"
#include "SelectPayWayLayer.h"
#include "StoreLayer.h"
#include "UserData.h"
#include "YJGameSDKManager.h"
#include "aggregator/SFGameNativeInterface.h"
#include "engine/ui/UI.h"
#include "jni/JavaCallRecorder.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::WireFields;
using TouchType = ui::Widget::TouchEventType;

namespace {

// JNI descriptor of a Java string; the tests join copies of it into the signature they expect a
// kit call to carry.
const std::string kS = "Ljava/lang/String;";

// Each test starts logged in, with a store that is in the scene but hidden. `store` and `chooser`
// are plain borrowed pointers. Traffic is watched at three ends: `payments()` for the aggregator,
// `lobby` for messages to the server, and `java` for calls into the pay kits.
class StoreLayerTest : public economytest::EconomyViewTest {
protected:
    void SetUp() override {
        EconomyViewTest::SetUp();
        SFGameNativeInterface::reset();
        KZAlipayPayKitManager::getInstance()->resetForTests();
        KZWeChatPaySDKManager::getInstance()->resetForTests();
        ASSERT_TRUE(logIn());
        store = addHidden(StoreLayer::create());
        // The chooser is fetched from the store, which is why `dropStore` clears both pointers
        // together.
        chooser = store->getSelectPayWayLayer();
        ASSERT_NE(chooser, nullptr);
    }
    void TearDown() override {
        KZAlipayPayKitManager::getInstance()->resetForTests();
        KZWeChatPaySDKManager::getInstance()->resetForTests();
        SFGameNativeInterface::reset();
        EconomyViewTest::TearDown();
    }

    static std::vector<std::string> payments() { return economytest::aggregatorPayments(); }
    // `i` runs from 1 to 6. Both lookups are chained without a null check, so the layout must
    // contain `scrollView`; a missing button itself comes back as null.
    Node* package(int i) const { return store->getRootNode()->findChildByName("scrollView")->findChildByName("btn_zs_" + std::to_string(i)); }
    // An absent child and a child that is no text widget both give "<missing>", so a layout
    // mistake fails as a readable mismatch. `parent` itself must not be null.
    std::string text(Node* parent, const std::string& name) const {
        auto* found = dynamic_cast<ui::Text*>(parent->findChildByName(name));
        return found ? found->getString() : "<missing>";
    }
    void postAlipayOrder(const std::string& order) {
        NotificationCenter::getInstance()->postNotification(NotificationNames::kAliPayOrderInfoSuccess,
                                                            String::create(order));
    }
    // Just one field is filled in, which is enough for tests that count kit calls and don't look
    // at the arguments.
    void postWeChatOrder() {
        KZWeChatPayDataModel* order = KZWeChatPayDataModel::createModel();
        order->orderField1 = "f1";
        NotificationCenter::getInstance()->postNotification(NotificationNames::kWeChatPayOrderInfoSuccess, order);
    }
    // Counts every recorded call on that class, whatever its method, since `java` was last
    // cleared. The comparison adds 0 or 1 to the sum.
    size_t kitCalls(const std::string& kit) const {
        size_t n = 0;
        for (const jni::JavaCallRecorder::Call& call : java.calls()) n += call.className == kit;
        return n;
    }

    void dropStore() {
        store->removeFromParent();
        store = nullptr;
        chooser = nullptr;
        // A frame of zero length lets the release happen without moving the clock that the order
        // notices are timed by.
        runFrames(1, 0);  // the pool lets it go
    }

    jni::JavaCallRecorder java;
    StoreLayer* store = nullptr;
    SelectPayWayLayer* chooser = nullptr;
};

TEST_F(StoreLayerTest, OnlyTheEndOfATouchPaysEachPackageAsTheAlertDoes) {
    store->setVisible(true);
    const std::string url = YJGameSDKManager::CP_PAY_RESULT_URL;
    struct Row {
        int diamonds;
        std::string bonusText;
        int unitPrice;
    };
    // Bonuses from ten thousand up are written in units of 万: 12500 reads "1.25万", while 4900
    // stays as it is. The diamond counts follow the same rule on the button, checked below with
    // 23800 as "2.38万".
    const Row rows[] = {{600, "250", 600},      {1800, "800", 1800},       {5000, "2400", 5000},
                        {9800, "4900", 9800},   {23800, "1.25万", 23800}, {48800, "2.75万", 48800}};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const Row& row = rows[i - 1];
        Node* button = package(i);
        ASSERT_NE(button, nullptr);
        // The tag, 1101 to 1106, is what picks the package when a button is clicked.
        EXPECT_EQ(button->getTag(), 1100 + i);
        EXPECT_EQ(text(button->findChildByName("zsKuang"), "txt"), "额外赠送 " + row.bonusText);
        // The handler is called directly here because a simulated press would also deliver the end
        // of the touch, which is the event that pays.
        for (TouchType type : {TouchType::BEGAN, TouchType::MOVED, TouchType::CANCELED}) store->payClick(button, type);
        EXPECT_TRUE(payments().empty());
        // Clearing the history first makes the count of 1 below mean one sound for this press.
        AudioEngine::getInstance()->clearHistory();
        ASSERT_TRUE(testsupport::pressByName("btn_zs_" + std::to_string(i), store));
        // For the first package this reads "pay(600,600钻石,1,p1," followed by the result URL and
        // the closing bracket.
        EXPECT_EQ(payments(), std::vector<std::string>{"pay(" + std::to_string(row.unitPrice) + "," +
                                                       std::to_string(row.diamonds) + "钻石,1,p" + std::to_string(i) +
                                                       "," + url + ")"});
        EXPECT_EQ(effects().size(), 1u);
        // Empties the recorded payments, so the next package's check that nothing was paid yet
        // starts from zero.
        SFGameNativeInterface::reset();
    }
    EXPECT_TRUE(store->isVisible());
    EXPECT_EQ(text(package(5), "txt_zs"), "2.38万");

    // A tag outside the table pays nothing.
    package(1)->setTag(1107);
    // 1107 and, below, 1100 are the neighbours on either side of the valid tags, so an off-by-one
    // in the range check would show up as a payment. A null sender must be ignored as well.
    ASSERT_TRUE(testsupport::pressByName("btn_zs_1", store));
    package(1)->setTag(1100);
    store->payClick(package(1), TouchType::ENDED);
    store->payClick(nullptr, TouchType::ENDED);
    EXPECT_TRUE(payments().empty());
}

TEST_F(StoreLayerTest, TheIconAndTheDiamondsAreCentredAsOneGroup) {
    // Icon 24 wide, diamonds 60 wide, 10 apart, centred on x = 86.
    for (int i = 1; i <= 6; ++i) {
        // The group is 24 + 10 + 60 = 94 wide, so it starts at 86 - 47 = 39. The icon's right edge
        // is then 39 + 24 = 63 and the number's left edge 63 + 10 = 73; these are the two expected
        // positions.
        EXPECT_FLOAT_EQ(package(i)->findChildByName("zs")->getPositionX(), 63.f) << i;
        EXPECT_FLOAT_EQ(package(i)->findChildByName("txt_zs")->getPositionX(), 73.f) << i;
    }
}

TEST_F(StoreLayerTest, TheStoreWritesTheBalanceOnItsFirstShowingOnly) {
    EXPECT_EQ(text(store->getRootNode(), "txt_zuanshi"), "0");
    store->setVisible(true);
    EXPECT_EQ(text(store->getRootNode(), "txt_zuanshi"), "88");
    store->setupNumberOfZuanshi(15000);  // the menu's refresh
    EXPECT_EQ(text(store->getRootNode(), "txt_zuanshi"), "1.5万");
    ASSERT_TRUE(testsupport::pressByName("btn_back", store));
    EXPECT_FALSE(store->isVisible());
    // The account's money changes while the store is hidden. Showing the store again must leave
    // the refreshed 15000 alone, in the label as well as in the stored number.
    UserData::money = 3;
    store->setVisible(true);
    EXPECT_EQ(text(store->getRootNode(), "txt_zuanshi"), "1.5万");
    EXPECT_EQ(store->getNumberOfZuanshi(), 15000);
}

TEST_F(StoreLayerTest, TheChoosersWayDecidesItsWidgets) {
    struct Case {
        int asked;
        int way;
    };
    Node* box = chooser->getRootNode()->findChildByName("s_box");
    // Ways 1 and 2 are taken as asked, while 0 and 3 fall back to 1. The button of the current way
    // is disabled and the other one enabled, so a press can only switch.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 1}}) {
        chooser->setupSelectedPayBtn(c.asked);
        EXPECT_EQ(chooser->getPayWay(), c.way) << c.asked;
        EXPECT_EQ(box->findChildByName("i_selected_1")->isVisible(), c.way == 1) << c.asked;
        EXPECT_EQ(box->findChildByName("i_selected_2")->isVisible(), c.way == 2) << c.asked;
        EXPECT_EQ(box->findChild<ui::Button*>("btn_select_1")->isEnabled(), c.way != 1) << c.asked;
        EXPECT_EQ(box->findChild<ui::Button*>("btn_select_2")->isEnabled(), c.way != 2) << c.asked;
    }
}

TEST_F(StoreLayerTest, GoingToPayAsksTheLobbyForAnOrderOfTheChosenWay) {
    store->setVisible(true);
    // Without a product the go button only hides the chooser.
    chooser->setupVisible(true, false);
    ASSERT_TRUE(testsupport::pressByName("btn_gotoPay", chooser));
    EXPECT_FALSE(chooser->isVisible());

    // The product given here is kept by the chooser and goes out with the order. No way has been
    // picked yet, so the default, 1, asks for a WeChat order.
    chooser->showPayWayLayerGotoPay("com.x.d60");
    runFrames(12);  // the show animation
    ASSERT_TRUE(testsupport::pressByName("btn_gotoPay", chooser));
    EXPECT_TRUE(expectFromMainThread({"<#WECHAT_PAY#>", "u7", "com.x.d60"}));
    // The product is also noted in `UserData` per way, because the confirmation after a successful
    // payment has to name it.
    EXPECT_EQ(UserData::wechat_productId, "com.x.d60");

    // The chooser is still open after the first order request, so the way can be changed and the
    // same product asked for again.
    ASSERT_TRUE(testsupport::pressByName("btn_select_2", chooser));
    ASSERT_TRUE(testsupport::pressByName("btn_gotoPay", chooser));
    EXPECT_TRUE(expectFromMainThread({"<#ALI_PAI#>", "u7", "com.x.d60"}));
    EXPECT_EQ(UserData::alipay_productId, "com.x.d60");

    // Any other way asks for nothing.
    UserData::wechat_productId = UserData::alipay_productId = "";
    // The callback is called directly because the chooser itself turns 3 into 1, so its buttons
    // could not produce this way.
    chooser->getPayCallback()(3, "com.x.d60");
    // Gives a wrongly sent message time to reach the lobby before its absence is checked.
    runFrames(2);
    EXPECT_EQ(lobby.unread(0), "");
    EXPECT_EQ(UserData::wechat_productId, "");
    EXPECT_EQ(UserData::alipay_productId, "");

    // Closing plays the hide animation; hidden, the chooser forgets its way and product.
    ASSERT_TRUE(testsupport::pressByName("btn_close", chooser));
    EXPECT_TRUE(chooser->isVisible());
    // The chooser stays visible until the animation has run; its way and product are reset once it
    // is hidden.
    runFrames(12);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(chooser->getPayWay(), 1);
    EXPECT_EQ(chooser->getProductId(), "");
}

TEST_F(StoreLayerTest, AWeChatOrderFromTheLobbyReachesTheKitInItsOrderAndHidesTheChooser) {
    chooser->showPayWayLayerGotoPay("p3");
    ASSERT_TRUE(sendAndWait({"<#WECHAT_PAY#>", "w1", "w2", "w3", "w4", "w5", "w6"},
                            [&] { return kitCalls("KZWeChatPayKit") == 1; }));
    // The kit takes the fields in another order than the lobby sends them: its third argument is
    // the fifth field, its fourth the third, and so on. All six are strings, so a mix-up would
    // still match the signature; the distinct values w1 to w6 are what expose it.
    EXPECT_EQ(java.callTexts().back(), "KZWeChatPayKit.pay (" + kS + kS + kS + kS + kS + kS +
                                           ")V \"w1\", \"w2\", \"w5\", \"w3\", \"w6\", \"w4\"");
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(LogSink::contains("###  获取微信支付订单成功"));
}

// Both pay ways share one time mark, which moves only when a notice is acted on. In the last case
// the notices come at 0, 600 and 1200 ms: the second is dropped, and the third passes because it
// is 1200 ms after the first. Had the dropped one moved the mark, the gap would be 600 ms and
// WeChat would get no call.
TEST_F(StoreLayerTest, OrderNoticesLessThan1001MsAfterTheLastOneActedOnAreDropped) {
    struct Step {
        float after;  // seconds since the previous notice
        bool wechat;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        size_t alipay;
        size_t wechat;
    };
    const Case cases[] = {
        {"Alipay 500 ms apart", {{0, false}, {0.5f, false}}, 1, 0},
        {"Alipay 1001 ms apart", {{0, false}, {1.001f, false}}, 2, 0},
        {"WeChat 800 ms after Alipay", {{0, false}, {0.8f, true}}, 1, 0},
        {"WeChat 1001 ms after Alipay", {{0, false}, {1.001f, true}}, 1, 1},
        {"dropped notices do not move the mark", {{0, false}, {0.6f, false}, {0.6f, true}}, 1, 1},
    };
    // The fixture's own store listens to the same notices and would add its kit calls to the
    // counts.
    dropStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case starts without a mark, so the first notice passes although no
        // time has gone by since the previous case.
        StoreLayer* fresh = addHidden(StoreLayer::create());
        java.clear();
        for (const Step& step : c.steps) {
            if (step.after > 0) runFrames(1, step.after);
            step.wechat ? postWeChatOrder() : postAlipayOrder("biz");
        }
        // The kit is called from the main queue, not while the notice is posted; a zero-length
        // frame runs that work and leaves the clock alone.
        runFrames(1, 0);
        EXPECT_EQ(kitCalls("KZAlipayKit"), c.alipay);
        EXPECT_EQ(kitCalls("KZWeChatPayKit"), c.wechat);
        fresh->removeFromParent();
        runFrames(1, 0);
    }
}

TEST_F(StoreLayerTest, TheFirstOrderNoticeIsActedOnWhateverTheClockShows) {
    dropStore();
    // A mark that started at zero would swallow a first notice while the clock is below 1001 ms.
    // The large steps carry the clock past 2^31 and then 2^32 ms, where 32-bit arithmetic would
    // wrap. The steps add up, as the clock isn't set back between passes.
    for (float clock : {0.f, 0.5f, 1.f, 2147483.648f, 5.e6f}) {
        SCOPED_TRACE(clock);
        StoreLayer* fresh = addHidden(StoreLayer::create());
        if (clock > 0) runFrames(1, clock);
        java.clear();
        postAlipayOrder("biz");
        runFrames(1, 0);
        EXPECT_EQ(kitCalls("KZAlipayKit"), 1u);
        fresh->removeFromParent();
        runFrames(1, 0);
    }
    EXPECT_GT(StoreLayer::clockMillis(), int64_t{1} << 32);
}

TEST_F(StoreLayerTest, AKitSuccessIsConfirmedAndShownOnlyWhenTheServerCreditsIt) {
    UserData::alipay_productId = "p2";
    ASSERT_TRUE(sendAndWait({"<#ALI_PAI#>", "biz=1&sign=x"}, [&] { return kitCalls("KZAlipayKit") == 1; }));
    EXPECT_EQ(java.callTexts().back(), "KZAlipayKit.pay (" + kS + ")V \"biz=1&sign=x\"");
    // The product is fixed when the order arrives: the confirmation below must still name "p2",
    // not the value written here.
    UserData::alipay_productId = "changed later";
    // The kit may report from a thread of its own. Joining before any frame runs shows that the
    // callback itself sends nothing and leaves the work to the main queue.
    std::thread phone([] { KZAlipayPayKitManager::getInstance()->alipayResponseCallback(true); });
    phone.join();
    EXPECT_EQ(lobby.unread(0), "") << "nothing before the main queue runs";
    EXPECT_TRUE(expectFromMainThread({"<#ALI_PAI_CONFIRM#>", "u7", "p2"}));
    EXPECT_TRUE(toasts().empty()) << "the kit's word alone shows nothing";

    ASSERT_TRUE(sendAndWait({"<#ALI_CONFIRM_OK#>"}, [&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{"commonImage/toast_paySuccess.png"});
    // Once the payment is credited, the store asks the lobby for the new balance.
    EXPECT_TRUE(expectFromMainThread({"<#REF_MONEY#>"}));

    // WeChat: code 0 confirms with the product of its order.
    advance(1.1);
    UserData::wechat_productId = "p5";
    ASSERT_TRUE(sendAndWait({"<#WECHAT_PAY#>", "1", "2", "3", "4", "5", "6"},
                            [&] { return kitCalls("KZWeChatPayKit") == 1; }));
    KZWeChatPaySDKManager::getInstance()->payResponseCallback(0);
    EXPECT_TRUE(expectFromMainThread({"<#WECHAT_CONFIRM#>", "u7", "p5"}));
    // Toasts add up over the test, so the second one is WeChat's.
    ASSERT_TRUE(sendAndWait({"<#WECHAT_CONFIRM_OK#>"}, [&] { return toasts().size() == 2; }));
    EXPECT_EQ(toasts().back(), "commonImage/toast_paySuccess.png");
}

TEST_F(StoreLayerTest, AKitFailureOrARefusedConfirmationShowsTheFailToast) {
    const std::string fail = "commonImage/toast_payFail.png";
    UserData::wechat_productId = "p1";
    // Codes on both sides of zero are tried, since 0 is the one that means success.
    for (int code : {-1, 1, -2}) {
        SCOPED_TRACE(code);
        // 1100 ms lets each order past the 1001 ms limit; without it the second pass would be
        // dropped and the wait for the kit call would fail.
        advance(1.1);
        java.clear();
        ASSERT_TRUE(sendAndWait({"<#WECHAT_PAY#>", "1", "2", "3", "4", "5", "6"},
                                [&] { return kitCalls("KZWeChatPayKit") == 1; }));
        const size_t before = toasts().size();
        KZWeChatPaySDKManager::getInstance()->payResponseCallback(code);
        ASSERT_TRUE(runUntil([&] { return toasts().size() == before + 1; }));
        EXPECT_EQ(toasts().back(), fail);
    }
    advance(1.1);
    postAlipayOrder("biz");
    runFrames(1, 0);
    const size_t before = toasts().size();
    KZAlipayPayKitManager::getInstance()->alipayResponseCallback(false);
    ASSERT_TRUE(runUntil([&] { return toasts().size() == before + 1; }));
    EXPECT_EQ(toasts().back(), fail);
    // These frames would carry a confirmation to the lobby if one had been queued.
    runFrames(3);
    EXPECT_EQ(lobby.unread(0), "") << "a failed payment is not confirmed";

    // A refusal by the server gives the same toast as a failure in the kit. `before` was taken
    // ahead of the kit's failure, hence two more.
    ASSERT_TRUE(sendAndWait({"<#WECHAT_CONFIRM_FAILD#>"}, [&] { return toasts().size() == before + 2; }));
    EXPECT_EQ(toasts().back(), fail);
}

TEST_F(StoreLayerTest, AnOrderRefusalHidesTheChooser) {
    for (const char* name : {NotificationNames::kWeChatPayOrderInfoFail, NotificationNames::kAliPayOrderInfoFail}) {
        chooser->setupVisible(true, false);
        // A refusal carries no payload, so the observer has to cope with a null object.
        NotificationCenter::getInstance()->postNotification(name, nullptr);
        EXPECT_TRUE(chooser->isVisible()) << "the work waits for the main queue";
        runFrames(1, 0);
        EXPECT_FALSE(chooser->isVisible()) << name;
    }
    EXPECT_TRUE(LogSink::contains("###  获取微信支付订单失败"));
    EXPECT_TRUE(LogSink::contains("###  获取支付宝支付订单失败"));
}

TEST_F(StoreLayerTest, AKitResultAfterTheStoreIsGoneDoesNothing) {
    UserData::alipay_productId = "p2";
    postAlipayOrder("biz");
    runFrames(1, 0);
    ASSERT_EQ(kitCalls("KZAlipayKit"), 1u);
    // An order noticed just before the store goes is dropped with it.
    runFrames(1, 2.f);
    // The two-second frame just before puts this notice beyond the 1001 ms limit, so the missing
    // kit call can be put down to the store's removal and not to the timing.
    postWeChatOrder();
    dropStore();
    runFrames(2, 0);
    EXPECT_EQ(kitCalls("KZWeChatPayKit"), 0u);
    // The Alipay order was really under way, so this is a late but genuine result. With the store
    // gone it must cause neither a confirmation nor a toast.
    std::thread phone([] { KZAlipayPayKitManager::getInstance()->alipayResponseCallback(true); });
    phone.join();
    runFrames(3);
    EXPECT_EQ(lobby.unread(0), "");
    EXPECT_TRUE(toasts().empty());
}

}  // namespace
