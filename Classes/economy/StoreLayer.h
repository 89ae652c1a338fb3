#pragma once

#include <cstdint>
#include <string>

#include "KZLayer.h"
#include "PayNoticeGuard.h"
#include "engine/ui/Widget.h"

class SelectPayWayLayer;

// The diamond store of the main menu: six packages paid through the
// aggregator SDK. It also carries the order road through the lobby server and
// the phone's pay kits: the pay-way chooser asks the server for an order, the
// order goes to the kit, a kit success is confirmed to the server, and the
// server's confirmation shows the success.
class StoreLayer : public KZLayer {
public:
    static const char* const kLayoutFile;
    static constexpr int kPackageTagBase = 1100;  // the designer file's tags 1101..1106
    static constexpr int kChooserZOrder = 2;

    static StoreLayer* create();
    bool init() override;

    void loadSubview() override;
    void registerNotification();
    void viewWillAppear() override;

    // The balance text, in the big-number form.
    void setupNumberOfZuanshi(int diamonds);
    int getNumberOfZuanshi() const { return _zuanshiNumber; }

    // The package buttons' touch handler: pays on the touch's end only.
    void payClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    void getWeChatPayOrderInfoSuccess(engine::Ref* object);
    void getWeChatPayOrderInfoFail(engine::Ref* object);
    void getAliPayOrderInfoSuccess(engine::Ref* object);
    void getAliPayOrderInfoFail(engine::Ref* object);

    // The order guard's clock: the engine's frame time in milliseconds.
    static int64_t clockMillis();

    engine::Node* getRootNode() const { return _rootNode; }
    SelectPayWayLayer* getSelectPayWayLayer() const { return _selectPayWayLayer; }

private:
    StoreLayer() = default;
    void setupPackageButton(int index);
    void hideChooser();

    engine::Node* _rootNode = nullptr;
    PayNoticeGuard _lastPayNoticeTime;  // WeChat and Alipay orders alike
    SelectPayWayLayer* _selectPayWayLayer = nullptr;
    bool _isZuanshiShown = false;
    int _zuanshiNumber = 0;
};
