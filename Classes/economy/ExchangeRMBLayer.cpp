#include "ExchangeRMBLayer.h"

#include <new>

#include "ExchangeRecordLayer.h"
#include "KZToastUtil.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

using engine::ui::Button;

const char* const ExchangeRMBLayer::kLayoutFile = "ExchangeRMBLayer/ExchangeRMBLayer.csb";
const char* const ExchangeRMBLayer::kBindingLayoutFile = "ExchangeRMBLayer/BindingExchangeLayer.csb";

namespace {
const int kAmounts[ExchangeRMBLayer::kAmountCount] = {500, 1000, 2000, 5000, 10000};

bool isAmountIndex(int index) { return index >= 0 && index < ExchangeRMBLayer::kAmountCount; }
}  // namespace

ExchangeRMBLayer* ExchangeRMBLayer::create() { return engine::initAndAutorelease(new (std::nothrow) ExchangeRMBLayer()); }

bool ExchangeRMBLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    registerNotification();
    return true;
}

int ExchangeRMBLayer::amountForIndex(int index) { return isAmountIndex(index) ? kAmounts[index] : kAmounts[0]; }

bool ExchangeRMBLayer::isAccountBound(const std::string& account) { return !account.empty() && account != "no"; }

bool ExchangeRMBLayer::canExchange(int selectedIndex, int balance, const std::string& account) {
    return selectedIndex != -1 && balance >= amountForIndex(selectedIndex) && isAccountBound(account);
}

void ExchangeRMBLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (_rootNode) {
        _btn_rules = WidgetLookup::findAs<Button>(_rootNode, "btn_rules");
        _btn_record = WidgetLookup::findAs<Button>(_rootNode, "btn_record");
        engine::Node* alipay = WidgetLookup::find(_rootNode, "s_alipay");
        _txt_binding = WidgetLookup::findAs<engine::ui::Text>(alipay, "txt_binding");
        _txt_tvb = WidgetLookup::findAs<engine::ui::Text>(WidgetLookup::find(_rootNode, "s_tvb"), "txt_tvb");
        _txt_uid = WidgetLookup::findAs<engine::ui::Text>(alipay, "txt_uid");
        _btn_bd = WidgetLookup::findAs<Button>(alipay, "btn_bd");
        _btn_exchange = WidgetLookup::findAs<Button>(_rootNode, "btn_exchange");
        _btn_rulesLayerBG = WidgetLookup::findAs<Button>(_rootNode, "btn_rulesLayerBG");

        WidgetLookup::setVisible(_btn_rulesLayerBG, false);
        WidgetLookup::onClick(_btn_rules, [this] { WidgetLookup::setVisible(_btn_rulesLayerBG, true); });
        WidgetLookup::onClick(_btn_rulesLayerBG, [this] { WidgetLookup::setVisible(_btn_rulesLayerBG, false); });
        WidgetLookup::onClick(_btn_record, [this] {
            if (_recordLayer) _recordLayer->setVisible(true);
        });
        WidgetLookup::onClick(_btn_bd, [this] {
            if (_textField_1) _textField_1->setString("");
            if (_textField_2) _textField_2->setString("");
            if (_bindingButton) _bindingButton->setEnabled(false);
            WidgetLookup::setVisible(_bindingLayer, true);
        });
        for (int i = 0; i < kAmountCount; ++i) {
            auto* button = WidgetLookup::findAs<Button>(_rootNode, "btn_rmb_" + std::to_string(i + 1));
            if (!button) continue;
            button->setTag(kAmountTagBase + i);
            button->addClickEventListener([this](engine::Ref* sender) {
                selectedBtnClicked(static_cast<Button*>(sender)->getTag() - kAmountTagBase);
            });
            _amountButtons.pushBack(button);
        }
        WidgetLookup::onClick(_btn_exchange, [this] { exchange(); });
        WidgetLookup::onClick(WidgetLookup::findAs<Button>(_rootNode, "btn_back"), [this] { setVisible(false); });
    }
    loadBindingLayer();
    _recordLayer = ExchangeRecordLayer::create();
    if (_recordLayer) {
        _recordLayer->setVisible(false);
        // Without the panel's layout the list still belongs to the panel.
        (_rootNode ? _rootNode : static_cast<engine::Node*>(this))->addChild(_recordLayer);
    }
    if (_rootNode) addChild(_rootNode);
}

void ExchangeRMBLayer::loadBindingLayer() {
    _bindingLayer = engine::LayoutLoader::createNode(kBindingLayoutFile);
    if (!_bindingLayer) return;
    _bindingLayer->setVisible(false);
    engine::Node* box = WidgetLookup::find(_bindingLayer, "i_box");
    for (const char* name : {"btn_bg", "btn_close"}) {
        WidgetLookup::onClick(WidgetLookup::findAs<Button>(_bindingLayer, name), [this] { _bindingLayer->setVisible(false); });
    }
    _textField_1 = WidgetLookup::findAs<engine::ui::TextField>(WidgetLookup::find(box, "s_txtbg_1"), "textField");
    _textField_2 = WidgetLookup::findAs<engine::ui::TextField>(WidgetLookup::find(box, "s_txtbg_2"), "textField");
    for (engine::ui::TextField* field : {_textField_1, _textField_2}) {
        if (field) field->addEventListener([this](engine::Ref*, engine::ui::TextField::EventType) { updateBindButton(); });
    }
    _bindingButton = WidgetLookup::findAs<Button>(box, "btn_bd");
    WidgetLookup::onClick(_bindingButton, [this] { bind(); });
    // Without the panel's layout the binding panel still belongs to the panel.
    (_rootNode ? _rootNode : static_cast<engine::Node*>(this))->addChild(_bindingLayer);
}

void ExchangeRMBLayer::updateBindButton() {
    const bool filled = _textField_1 && _textField_2 && !_textField_1->getString().empty() &&
                        !_textField_2->getString().empty();
    if (_bindingButton) _bindingButton->setEnabled(filled);
}

void ExchangeRMBLayer::registerNotification() {
    observe(NotificationNames::kRefreshTolvaBiNumberAndAlipayAccount,
            [this](engine::Ref* object) { refreshUserTolvaBiInfo(object); });
}

void ExchangeRMBLayer::refreshUserTolvaBiInfo(engine::Ref*) {
    engine::log("====refreshUserTolvaBiInfo");
    liveness().runOnMainThread([this] { refreshUI(); });
}

void ExchangeRMBLayer::viewWillAppear() {
    NetContral::requestTolvaBiInfo();
    NetContral::requestExchangeRecord();
    refreshUI();
}

void ExchangeRMBLayer::viewDidDisappear() { selectedBtnClicked(-1); }

void ExchangeRMBLayer::refreshUI() {
    if (_txt_tvb) _txt_tvb->setString(std::to_string(UserData::tolvaBiCount));
    if (_txt_uid) _txt_uid->setString(UserData::userID);
    const bool bound = isAccountBound(UserData::tradingAliAccount);
    if (_txt_binding) _txt_binding->setString(bound ? "绑定账号:" + UserData::tradingAliAccount : "暂未绑定");
    WidgetLookup::setVisible(_btn_bd, !bound);
    selectedBtnClicked(_selectedIndex);
}

void ExchangeRMBLayer::selectedBtnClicked(int index) {
    if (index != _selectedIndex) {
        _selectedIndex = index;
        for (int k = 0; k < static_cast<int>(_amountButtons.size()); ++k) {
            WidgetLookup::setVisible(_amountButtons.at(k), "i_selected", k == index);
        }
    }
    if (_btn_exchange) {
        _btn_exchange->setEnabled(canExchange(_selectedIndex, UserData::tolvaBiCount, UserData::tradingAliAccount));
    }
}

void ExchangeRMBLayer::exchange() {
    if (!isAmountIndex(_selectedIndex)) return;
    const int amount = amountForIndex(_selectedIndex);
    if (UserData::tolvaBiCount < amount) return;
    NetContral::requestExchangeRMB(amount);
    // Shown at once; the server's answer replaces it.
    UserData::tolvaBiCount -= amount;
    NetContral::requestExchangeRecord();
    NetContral::requestTolvaBiInfo();
    selectedBtnClicked(-1);
    refreshUI();
    KZToastUtil::makeToast(this, "commonImage/toast_exchangeSuccess.png");
}

void ExchangeRMBLayer::bind() {
    engine::log("绑定");
    const std::string first = _textField_1 ? _textField_1->getString() : "";
    const std::string second = _textField_2 ? _textField_2->getString() : "";
    if (!first.empty() && !second.empty()) {
        engine::log("发送绑定信息");
        NetContral::bindingAlipayAccount(first, second);
        NetContral::requestTolvaBiInfo();
        KZToastUtil::makeToast(this, "commonImage/toast_bindingSuccess.png");
    }
    if (_bindingLayer) _bindingLayer->setVisible(false);
}
