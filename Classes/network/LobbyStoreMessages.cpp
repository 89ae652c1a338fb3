// The lobby messages of store and payment: store receipts, WeChat Pay and Alipay orders and confirmations.
#include "LobbyMessages.h"

#include <utility>

#include "KZWeChatPayDataModel.h"
#include "LobbyMessageHelpers.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "engine/Log.h"
#include "engine/Values.h"

namespace {

using namespace LobbyMessageHelpers;
using Self = LobbyMessages;

void storeReceiptChecked(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int bought = in.readInt();
    out.apply = [bought] {
        engine::log("验证IOS支付账单成功 购买了 == %d 钻石", bought);
        // A figure of 0 or less is logged but not announced. A figure of 60 is posted with 60 as
        // the notification's object.
        if (bought > 0) post(NotificationNames::kRefreshBuyZuanShiNumber, numberText(bought));
    };
}

void storeReceiptRefused(WireReader&, const SessionInfo&, DecodedMessage& out) {
    logOnly(out, " 验证IOS支付账单失败");
}

void wechatOrder(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::string w[6];
    // Six texts are read one after another, and their position is all that tells them apart.
    for (std::string& text : w) text = in.readString();
    out.apply = [w1 = w[0], w2 = w[1], w3 = w[2], w4 = w[3], w5 = w[4], w6 = w[5]] {
        engine::log(" 微信支付返回支付账单");
        KZWeChatPayDataModel* order = KZWeChatPayDataModel::createModel();
        // Without a model there is nothing to hand to the kit, so no notification goes out,
        // neither success nor failure.
        if (!order) return;
        // The kit takes the received texts in the order 1, 2, 5, 3, 6, 4.
        order->orderField1 = w1;
        order->orderField2 = w2;
        // From here the numbers of text and field part: text 3 fills field 4, text 4 field 6, text
        // 5 field 3 and text 6 field 5. Putting these lines in numeric order by field is harmless,
        // but pairing equal numbers would mix up the order data.
        order->orderField4 = w3;
        order->orderField6 = w4;
        order->orderField3 = w5;
        order->orderField5 = w6;
        post(NotificationNames::kWeChatPayOrderInfoSuccess, order);
    };
}

void wechatOrderRefused(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log(" 微信支付获取订单失败");
        post(NotificationNames::kWeChatPayOrderInfoFail);
    };
}

// The confirmation names no amount, so after the notification the diamonds are asked for again,
// and the balance changes when the diamonds handler gets the answer.
void wechatConfirmed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log(" 微信支付成功后发放钻石成功");
        post(NotificationNames::kPayConfirmSuccess);
        NetContral::requestZuanshiNumber();
    };
}

void wechatNotConfirmed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log(" 微信支付成功后发放钻石失败");
        post(NotificationNames::kPayConfirmFail);
    };
}

void alipayOrder(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::string order = in.readString();
    // The text stays a std::string until the main thread runs the step; only there does it become
    // an engine string, the notification's object.
    out.apply = [order = std::move(order)] { post(NotificationNames::kAliPayOrderInfoSuccess, engine::String::create(order)); };
}

// Posts the same notification as the WeChat confirmation, so an observer handles both ways of
// paying alike and cannot tell them apart by its name.
void alipayConfirmed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log(" 支付宝发放钻石成功");
        post(NotificationNames::kPayConfirmSuccess);
        NetContral::requestZuanshiNumber();
    };
}

}  // namespace

// "<#WECHAT_PAY#>" and "<#ALI_PAI#>" name both the order request and its answer, while the
// confirmations are answered under tags other than those of their requests.
void LobbyMessages::addStoreTags(TableMessageDecoder& d) {
    d.set("<#IAP_BUY_OK#>", storeReceiptChecked);
    d.set("<#IAP_BUY_ERR#>", storeReceiptRefused);
    d.set("<#WECHAT_PAY#>", wechatOrder);
    d.set("<#WECHAT_PAY_ERROR#>", wechatOrderRefused);
    d.set("<#WECHAT_CONFIRM_OK#>", wechatConfirmed);
    d.set("<#WECHAT_CONFIRM_FAILD#>", wechatNotConfirmed);
    d.set("<#ALI_PAI#>", alipayOrder);
    d.set("<#ALI_CONFIRM_OK#>", alipayConfirmed);
}
