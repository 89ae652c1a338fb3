#pragma once

#include <functional>
#include <string>

#include "KZLayer.h"
#include "PanelTimelines.h"

namespace engine {
namespace ui {
class Button;
class ImageView;
}  // namespace ui
}  // namespace engine

// The pay-way chooser of the store's order road: WeChat Pay (1) or Alipay (2)
// for one product. Its go button hands the way and the product to the pay
// callback; hiding it resets both.
class SelectPayWayLayer : public KZLayer {
public:
    using PayCallback = std::function<void(int payWay, const char* productId)>;
    static const char* const kLayoutFile;
    static constexpr int kWeChatPay = 1;
    static constexpr int kAlipay = 2;

    static SelectPayWayLayer* create();

    void loadSubview() override;
    void viewDidDisappear() override;

    void setupPayCallback(const PayCallback& callback) { _payCallback = callback; }
    const PayCallback& getPayCallback() const { return _payCallback; }
    void setupVisible(bool visible, bool animated) { _timelines.setupVisible(this, visible, animated); }
    // 1 or 2; any other way selects WeChat Pay.
    void setupSelectedPayBtn(int payWay);
    // Opens the chooser for a product.
    void showPayWayLayerGotoPay(const char* productId);

    int getPayWay() const { return _payWay; }
    const std::string& getProductId() const { return _productId; }
    engine::Node* getRootNode() const { return _rootNode; }
    const PanelTimelines& timelines() const { return _timelines; }

private:
    SelectPayWayLayer() = default;
    void gotoPay();

    engine::Node* _rootNode = nullptr;
    engine::ui::ImageView* _i_selected_1 = nullptr;
    engine::ui::ImageView* _i_selected_2 = nullptr;
    engine::ui::Button* _btn_select_1 = nullptr;
    engine::ui::Button* _btn_select_2 = nullptr;
    engine::ui::Button* _btn_gotoPay = nullptr;
    PanelTimelines _timelines;
    int _payWay = kWeChatPay;
    PayCallback _payCallback;
    std::string _productId;
};
