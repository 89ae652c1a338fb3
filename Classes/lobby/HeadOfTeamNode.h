#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/ui/Widget.h"

class KZImageView;
class UserInfoModel;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// One member slot of the team room: the member's head and name, the owner's
// sign, and for the owner a button that removes the member. It keeps only
// the member's id.
class HeadOfTeamNode : public engine::Node {
public:
    static HeadOfTeamNode* create();
    bool init() override;

    // Shows `member`; the remove button only when this player owns the room
    // and this is not the owner's slot.
    void setUpUserInfoModel(const UserInfoModel* member, bool isOwnerSlot);
    // A free slot.
    void clearUserInfoModel();
    void removeBtnOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    const std::string& getMemberId() const { return _memberId; }

protected:
    HeadOfTeamNode() = default;

private:
    std::string _memberId;
    engine::Node* _rootNode = nullptr;
    KZImageView* _i_headImage = nullptr;
    engine::Node* _i_houseOwer = nullptr;
    engine::ui::Button* _btn_close = nullptr;
    engine::ui::Text* _txt_name = nullptr;
};
