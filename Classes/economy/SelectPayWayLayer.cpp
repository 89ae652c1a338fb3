#include "SelectPayWayLayer.h"

#include <new>

#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

const char* const SelectPayWayLayer::kLayoutFile = "StoreLayer/SelectPayWayLayer.csb";

SelectPayWayLayer* SelectPayWayLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) SelectPayWayLayer());
    if (layer) layer->loadSubview();
    return layer;
}

void SelectPayWayLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _timelines.load(this, _rootNode, kLayoutFile);
    engine::Node* box = WidgetLookup::find(_rootNode, "s_box");
    _i_selected_1 = WidgetLookup::findAs<engine::ui::ImageView>(box, "i_selected_1");
    _i_selected_2 = WidgetLookup::findAs<engine::ui::ImageView>(box, "i_selected_2");
    _btn_select_1 = WidgetLookup::findAs<engine::ui::Button>(box, "btn_select_1");
    _btn_select_2 = WidgetLookup::findAs<engine::ui::Button>(box, "btn_select_2");
    _btn_gotoPay = WidgetLookup::findAs<engine::ui::Button>(box, "btn_gotoPay");
    if (auto* close = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_close")) {
        close->addClickEventListener([this](engine::Ref*) { setupVisible(false, true); });
    }
    if (_btn_select_1) _btn_select_1->addClickEventListener([this](engine::Ref*) { setupSelectedPayBtn(kWeChatPay); });
    if (_btn_select_2) _btn_select_2->addClickEventListener([this](engine::Ref*) { setupSelectedPayBtn(kAlipay); });
    if (_btn_gotoPay) _btn_gotoPay->addClickEventListener([this](engine::Ref*) { gotoPay(); });
    setupSelectedPayBtn(_payWay);
    addChild(_rootNode);
}

void SelectPayWayLayer::gotoPay() {
    if (!_payCallback) return;
    if (_productId.empty()) {
        setupVisible(false, false);
        return;
    }
    // The callback may hide the chooser, which empties the product id.
    const std::string productId = _productId;
    _payCallback(_payWay, productId.c_str());
}

void SelectPayWayLayer::setupSelectedPayBtn(int payWay) {
    _payWay = (payWay == kWeChatPay || payWay == kAlipay) ? payWay : kWeChatPay;
    const bool wechat = _payWay == kWeChatPay;
    WidgetLookup::setVisible(_i_selected_1, wechat);
    WidgetLookup::setVisible(_i_selected_2, !wechat);
    if (_btn_select_1) _btn_select_1->setEnabled(!wechat);
    if (_btn_select_2) _btn_select_2->setEnabled(wechat);
}

void SelectPayWayLayer::showPayWayLayerGotoPay(const char* productId) {
    setupVisible(true, true);
    _productId = productId ? productId : "";
}

void SelectPayWayLayer::viewDidDisappear() {
    setupSelectedPayBtn(kWeChatPay);
    _productId.clear();
}
