#pragma once

#include "engine/ui/Widget.h"

class AchievementInfoModel;
namespace engine {
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

// One role's row of the achievement list: the tier's sign, wins over the
// tier's target, the title and the description. The row copies what it
// shows and keeps no reference to the record.
class AchievementCellNode : public engine::ui::Widget {
public:
    static const char* const kLayoutFile;
    static constexpr float kWidth = 1260;
    static constexpr float kHeight = 134;

    static AchievementCellNode* createWithModel(AchievementInfoModel* model);
    ~AchievementCellNode() override;

    void loadSubview();
    void setupCellWithModel(AchievementInfoModel* model);

    int getType() const { return _type; }
    int getTier() const { return _tier; }

private:
    AchievementCellNode() = default;

    engine::Node* _rootNode = nullptr;
    engine::Sprite* _sign = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::ui::Text* _titleText = nullptr;
    engine::ui::Text* _descriptionText = nullptr;
    int _type = 0;
    int _tier = 0;
};
