#include "ExchangeRecordLayer.h"

#include <new>

#include "ExchangeRecordCell.h"
#include "ExchangeRecordModel.h"
#include "ListRows.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

const char* const ExchangeRecordLayer::kLayoutFile = "ExchangeRMBLayer/ExchangeRecordLayer.csb";

ExchangeRecordLayer* ExchangeRecordLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) ExchangeRecordLayer());
    if (layer) layer->loadSubview();
    return layer;
}

void ExchangeRecordLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    engine::Node* box = WidgetLookup::find(_rootNode, "i_box");
    _s_no = WidgetLookup::find(box, "s_no");
    _listView = WidgetLookup::findAs<engine::ui::ListView>(box, "listView");
    for (const char* name : {"btn_bg", "btn_close"}) {
        if (auto* button = WidgetLookup::findAs<engine::ui::Button>(_rootNode, name)) {
            button->addClickEventListener([this](engine::Ref*) { setVisible(false); });
        }
    }
    addChild(_rootNode);
}

void ExchangeRecordLayer::refreshRecordlist() {
    // A copy: the records stay alive through the redraw even if the lobby's
    // next answer empties the vector meanwhile.
    const engine::Vector<ExchangeRecordModel*> records = UserData::exchangeRecordVector;
    if (records.empty()) {
        if (_listView) _listView->removeAllItems();
        _cells.clear();
        WidgetLookup::setVisible(_s_no, true);
        return;
    }
    WidgetLookup::setVisible(_s_no, false);
    // A shorter answer than the rows shown removes the rows beyond it.
    redrawListRows(
        _listView, _cells, records.size(),
        [&](ExchangeRecordCell* cell, size_t i) { cell->setupCellWithModel(records.at(i)); },
        [&](size_t i) { return ExchangeRecordCell::createWithModel(records.at(i)); });
}
