#include "ExchangeRecordCell.h"

#include <cstdio>
#include <new>

#include "ExchangeRecordModel.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"

const char* const ExchangeRecordCell::kLayoutFile = "ExchangeRMBLayer/ExchangeRecordCell.csb";

ExchangeRecordCell* ExchangeRecordCell::createWithModel(ExchangeRecordModel* record) {
    auto* cell = engine::initAndAutorelease(new (std::nothrow) ExchangeRecordCell());
    if (!cell) return nullptr;
    cell->loadSubview();
    cell->setupCellWithModel(record);
    return cell;
}

void ExchangeRecordCell::loadSubview() {
    setContentSize(engine::Size(890, 52));
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _txt_time = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_time");
    _txt_money = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_money");
    _txt_state = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_state");
    addChild(_rootNode);
}

void ExchangeRecordCell::setupCellWithModel(ExchangeRecordModel* record) {
    if (!record) return;
    if (_txt_time) _txt_time->setString(record->getRecordDate());
    char money[32];
    std::snprintf(money, sizeof money, "￥%d", record->getRecordMoney());
    if (_txt_money) _txt_money->setString(money);
    if (!_txt_state) return;
    if (record->getRecordState() == 0) {
        _txt_state->setString("兑换中");
        _txt_state->setTextColor(engine::Color4B(220, 0, 26, 255));
    } else {
        _txt_state->setString("已兑换");
        _txt_state->setTextColor(engine::Color4B(5, 255, 55, 255));
    }
}
