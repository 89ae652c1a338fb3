#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

class FriendInfoModel;
class KZImageView;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// A friend in the team room's list (360 x 120): head, name, online state and,
// for an online friend, the invite button. It copies what it shows; of the
// friend it keeps the id and the second of the last invitation from this
// room (0: none), which it reports to the room through its callback.
class FriendOfTeamCellNode : public engine::ui::Widget {
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 120;
    // An invitation goes out again only once this many whole seconds have
    // passed since the last one, and then some.
    static constexpr int64_t kInviteGuardSeconds = 5;

    using TimeChanged = std::function<void(std::string friendId, int64_t time)>;

    static FriendOfTeamCellNode* createWithModel(const FriendInfoModel* model);
    bool init() override;

    void setupCellWithModelAndApplyTime(const FriendInfoModel* model, int64_t time);
    void setupApplyTime(int64_t time) { _applyTime = time; }
    void setupChangeApplyTimeCallback(const TimeChanged& callback) { _timeChanged = callback; }
    std::string getFriendId() const { return _friendId; }
    int64_t getApplyTime() const { return _applyTime; }

    void applyBtnOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    FriendOfTeamCellNode() = default;

private:
    std::string _friendId;
    int64_t _applyTime = 0;
    TimeChanged _timeChanged;
    engine::Node* _rootNode = nullptr;
    KZImageView* _i_headImage = nullptr;
    engine::ui::Text* _txt_name = nullptr;
    engine::ui::Text* _txt_state = nullptr;
    engine::ui::Button* _btn_apply = nullptr;
};
