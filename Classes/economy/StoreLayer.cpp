#include "StoreLayer.h"

#include <cmath>
#include <functional>
#include <memory>
#include <new>

#include "DiamondPackages.h"
#include "KZAlipayPayKitManager.h"
#include "KZHelpTool.h"
#include "KZToastUtil.h"
#include "KZWeChatPayDataModel.h"
#include "KZWeChatPaySDKManager.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "SelectPayWayLayer.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "YJGameSDKManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Values.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::ui::Widget;

const char* const StoreLayer::kLayoutFile = "StoreLayer/StoreLayer.csb";

namespace {
const char* const kPaySuccessToast = "commonImage/toast_paySuccess.png";
const char* const kPayFailToast = "commonImage/toast_payFail.png";

// A payment's outcome outlives the store's panels: it shows on whatever scene runs.
void toastOnRunningScene(const char* picture) {
    KZToastUtil::makeToast(engine::Director::getInstance()->getRunningScene(), picture);
}

// A kit's answer, which the kit's bridge delivers on the main thread, acted on
// only while the store still exists.
template <class Arg>
std::function<void(Arg)> whileAlive(const Liveness& owner, std::function<void(Arg)> work) {
    auto argument = std::make_shared<Arg>();
    std::function<void()> run = owner.guard([argument, work] { work(*argument); });
    return [argument, run](Arg value) {
        *argument = value;
        run();
    };
}

}  // namespace

StoreLayer* StoreLayer::create() { return engine::initAndAutorelease(new (std::nothrow) StoreLayer()); }

bool StoreLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    registerNotification();
    return true;
}

int64_t StoreLayer::clockMillis() {
    return static_cast<int64_t>(std::llround(engine::Director::getInstance()->getTotalTime() * 1000.0));
}

void StoreLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (_rootNode) {
        for (int i = 1; i <= DiamondPackages::kCount; ++i) setupPackageButton(i);
        if (auto* back = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_back")) {
            back->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
                if (type != Widget::TouchEventType::ENDED) return;
                MiMusic::getInstrins()->showEffic(0);
                setVisible(false);
            });
        }
        addChild(_rootNode);
    }
    _selectPayWayLayer = SelectPayWayLayer::create();
    if (!_selectPayWayLayer) return;
    _selectPayWayLayer->setVisible(false);
    // Holds nothing of the store: it only asks the lobby for an order.
    _selectPayWayLayer->setupPayCallback([](int payWay, const char* productId) {
        const std::string product = productId ? productId : "";
        if (payWay == SelectPayWayLayer::kWeChatPay) {
            NetContral::requestWeChatPayOrderInfo(product);
            UserData::wechat_productId = product;
        } else if (payWay == SelectPayWayLayer::kAlipay) {
            NetContral::requestAlipayOrderInfo(product);
            UserData::alipay_productId = product;
        }
    });
    addChild(_selectPayWayLayer, kChooserZOrder);
}

void StoreLayer::setupPackageButton(int index) {
    engine::Node* scrollView = WidgetLookup::find(_rootNode, "scrollView");
    auto* button = WidgetLookup::findAs<engine::ui::Button>(scrollView, "btn_zs_" + std::to_string(index));
    if (!button) return;
    button->addTouchEventListener([this](engine::Ref* sender, Widget::TouchEventType type) { payClick(sender, type); });
    const DiamondPackage package = DiamondPackages::package(index);
    auto* amount = WidgetLookup::findAs<engine::ui::Text>(button, "txt_zs");
    if (amount) amount->setString(KZHelpTool::conversionBigUnit(package.diamonds));
    WidgetLookup::setText(WidgetLookup::find(button, "zsKuang"), "txt",
                          "额外赠送 " + KZHelpTool::conversionBigUnit(package.bonus));
    // The icon and the diamonds centred together on x = 86 of the button, 10 apart.
    DiamondPackages::centreIconAndAmount(WidgetLookup::find(button, "zs"), amount, 86, 10);
}

void StoreLayer::registerNotification() {
    namespace N = NotificationNames;
    observe(N::kWeChatPayOrderInfoSuccess, [this](engine::Ref* object) { getWeChatPayOrderInfoSuccess(object); });
    observe(N::kWeChatPayOrderInfoFail, [this](engine::Ref* object) { getWeChatPayOrderInfoFail(object); });
    observe(N::kAliPayOrderInfoSuccess, [this](engine::Ref* object) { getAliPayOrderInfoSuccess(object); });
    observe(N::kAliPayOrderInfoFail, [this](engine::Ref* object) { getAliPayOrderInfoFail(object); });
    // The server's word on a kit payment, after the store sent the kit's success.
    observe(N::kPayConfirmSuccess, [this](engine::Ref*) {
        liveness().runOnMainThread([] { toastOnRunningScene(kPaySuccessToast); });
    });
    observe(N::kPayConfirmFail, [this](engine::Ref*) {
        liveness().runOnMainThread([] { toastOnRunningScene(kPayFailToast); });
    });
}

void StoreLayer::viewWillAppear() {
    // Later showings keep what the menu wrote since.
    if (_isZuanshiShown) return;
    _isZuanshiShown = true;
    setupNumberOfZuanshi(UserData::money);
}

void StoreLayer::setupNumberOfZuanshi(int diamonds) {
    _zuanshiNumber = diamonds;
    WidgetLookup::setText(_rootNode, "txt_zuanshi", KZHelpTool::conversionBigUnit(diamonds));
}

void StoreLayer::payClick(engine::Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int index = node ? node->getTag() - kPackageTagBase : 0;
    if (!DiamondPackages::isPackage(index)) {
        engine::log("StoreLayer: no package for tag %d", node ? node->getTag() : -1);
        return;
    }
    const DiamondPackage package = DiamondPackages::package(index);
    MiMusic::getInstrins()->showEffic(0);
    engine::log("productID = %s", package.productId.c_str());
    const std::string itemName = std::to_string(package.diamonds) + "钻石";
    YJGameSDKManager::getManager()->pay(package.unitPrice, itemName.c_str(), 1, package.productId.c_str());
}

void StoreLayer::hideChooser() {
    if (_selectPayWayLayer) _selectPayWayLayer->setupVisible(false, false);
}

void StoreLayer::getWeChatPayOrderInfoSuccess(engine::Ref* object) {
    auto* order = dynamic_cast<KZWeChatPayDataModel*>(object);
    if (!order) {
        engine::log("StoreLayer: WeChat Pay order without its record");
        return;
    }
    if (!_lastPayNoticeTime.accept(clockMillis())) return;
    liveness().runOnMainThread([this, f1 = order->orderField1, f2 = order->orderField2, f3 = order->orderField3,
                                f4 = order->orderField4, f5 = order->orderField5, f6 = order->orderField6] {
        engine::log("###  获取微信支付订单成功");
        const std::string productId = UserData::wechat_productId;
        KZWeChatPaySDKManager::getInstance()->pay(
            f1.c_str(), f2.c_str(), f3.c_str(), f4.c_str(), f5.c_str(), f6.c_str(),
            whileAlive<int>(liveness(), [productId](int code) {
                engine::log("微信支付code = %d", code);
                if (code == 0) {
                    NetContral::requestWeChatPaySuccessToGetZuanShi(productId);
                } else {
                    toastOnRunningScene(kPayFailToast);
                }
            }));
        hideChooser();
    });
}

void StoreLayer::getAliPayOrderInfoSuccess(engine::Ref* object) {
    auto* order = dynamic_cast<engine::String*>(object);
    if (!order) {
        engine::log("StoreLayer: Alipay order without its text");
        return;
    }
    if (!_lastPayNoticeTime.accept(clockMillis())) return;
    liveness().runOnMainThread([this, orderText = order->getString()] {
        engine::log("###  获取支付宝支付订单成功");
        const std::string productId = UserData::alipay_productId;
        KZAlipayPayKitManager::getInstance()->pay(orderText.c_str(), whileAlive<bool>(liveness(), [productId](bool ok) {
            engine::log("支付宝支付 issuccess = %d", ok ? 1 : 0);
            if (ok) {
                NetContral::requestAlipaySuccessToGetZuanShi(productId);
            } else {
                toastOnRunningScene(kPayFailToast);
            }
        }));
        hideChooser();
    });
}

void StoreLayer::getWeChatPayOrderInfoFail(engine::Ref*) {
    liveness().runOnMainThread([this] {
        engine::log("###  获取微信支付订单失败");
        hideChooser();
    });
}

void StoreLayer::getAliPayOrderInfoFail(engine::Ref*) {
    liveness().runOnMainThread([this] {
        engine::log("###  获取支付宝支付订单失败");
        hideChooser();
    });
}
