#pragma once

#include "engine/ui/Widget.h"

class ExchangeRecordModel;
namespace engine {
namespace ui {
class Text;
}
}  // namespace engine

// One past exchange: its date, the yuan paid out and whether it is done. The
// row copies what it shows and keeps no reference to the record.
class ExchangeRecordCell : public engine::ui::Widget {
public:
    static const char* const kLayoutFile;

    static ExchangeRecordCell* createWithModel(ExchangeRecordModel* record);
    void setupCellWithModel(ExchangeRecordModel* record);

private:
    ExchangeRecordCell() = default;
    void loadSubview();

    engine::Node* _rootNode = nullptr;
    engine::ui::Text* _txt_time = nullptr;
    engine::ui::Text* _txt_money = nullptr;
    engine::ui::Text* _txt_state = nullptr;
};
