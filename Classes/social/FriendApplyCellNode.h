#pragma once

#include <string>

#include "engine/ui/Widget.h"

class FriendApplyInfoModel;

// A row of the requests list: who asked, and either the agree and refuse
// buttons (pending) or what became of it. It copies what it shows and keeps
// only the requester's id.
class FriendApplyCellNode : public engine::ui::Widget {
public:
    static FriendApplyCellNode* createWithModel(FriendApplyInfoModel* model);
    ~FriendApplyCellNode() override = default;

    bool init() override;
    void setupCellWithModel(FriendApplyInfoModel* model);
    std::string getFriendId() const { return _friendId; }

    void agreeBtnOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void refuseBtnOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    FriendApplyCellNode() = default;
    void loadSubView();

    engine::Node* _root = nullptr;
    std::string _friendId;
};
