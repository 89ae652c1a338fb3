#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

class FriendInfoModel;
class KZImageView;
namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// One friend of the orb picker: head, name, id and the present button. The
// row copies the friend's id and keeps no reference to the record.
class PresentExpBallCellNode : public engine::ui::Widget {
public:
    using PresentCallback = std::function<void(const char* friendId)>;
    static const char* const kLayoutFile;

    static PresentExpBallCellNode* createWithModel(FriendInfoModel* friendInfo);
    void setupCellWithModel(FriendInfoModel* friendInfo);
    std::string getFriendId() const { return _friendId; }
    void setupPresentBtnClickedCallback(const PresentCallback& callback) { _presentCallback = callback; }

private:
    PresentExpBallCellNode() = default;
    void loadSubview();

    engine::Node* _rootNode = nullptr;
    KZImageView* _i_headImage = nullptr;
    engine::ui::Text* _txt_name = nullptr;
    engine::ui::Text* _txt_ID = nullptr;
    engine::ui::Button* _btn_present = nullptr;
    std::string _friendId;
    PresentCallback _presentCallback;
};
