#pragma once

#include <string>

#include "engine/ui/Widget.h"

class FriendInfoModel;

// A row of the friends list: head, name, level and online state. It copies
// what it shows and keeps only the friend's id.
class FriendCellNode : public engine::ui::Widget {
public:
    static FriendCellNode* createWithModel(FriendInfoModel* model);
    ~FriendCellNode() override = default;

    bool init() override;
    void setupCellWithModel(FriendInfoModel* model);
    std::string getFriendId() const { return _friendId; }

private:
    FriendCellNode() = default;

    engine::Node* _root = nullptr;
    std::string _friendId;
};
