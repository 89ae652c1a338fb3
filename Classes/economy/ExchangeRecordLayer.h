#pragma once

#include "KZLayer.h"
#include "engine/Vector.h"

class ExchangeRecordCell;
namespace engine {
namespace ui {
class ListView;
}
}  // namespace engine

// The list of past exchanges, one row per record of
// UserData::exchangeRecordVector, redrawn each time it is shown.
class ExchangeRecordLayer : public KZLayer {
public:
    static const char* const kLayoutFile;

    static ExchangeRecordLayer* create();

    void loadSubview() override;
    void viewWillAppear() override { refreshRecordlist(); }
    void refreshRecordlist();

    const engine::Vector<ExchangeRecordCell*>& getCells() const { return _cells; }

private:
    ExchangeRecordLayer() = default;

    engine::Node* _rootNode = nullptr;
    engine::Node* _s_no = nullptr;
    engine::ui::ListView* _listView = nullptr;
    engine::Vector<ExchangeRecordCell*> _cells;
};
