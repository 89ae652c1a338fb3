#pragma once

#include "KZScene.h"
#include "engine/Vector.h"

namespace engine {
class Node;
namespace ui {
class ListView;
}
}  // namespace engine

class FriendApplyCellNode;
class FriendCellNode;

// The friends scene: the friends (by online state) and the requests (newest
// first) in two tabs, answers to requests, a dialog asking a new friend by
// id, and the friends' online states asked every 5 s while it is open. Pushed
// by the main menu, popped by its back button.
class FriendScene : public KZScene {
public:
    static FriendScene* create();
    ~FriendScene() override;

    bool init() override;

    void loadSubview();
    void registerNotification();
    void initFriendsList();
    void initApplyList();
    void refreshFriendsList(engine::Ref* object);
    void refreshApplyList(engine::Ref* object);

    static constexpr const char* kPollKey = "updateFriendOnLine";
    static constexpr float kPollSeconds = 5.0f;

private:
    FriendScene() = default;
    void showFriendsTab(bool friends);
    void addFriendApplied();
    void redrawFriends();
    void redrawRequests();

    engine::Node* _root = nullptr;
    engine::Node* _addFriendDialog = nullptr;
    engine::ui::ListView* _friendList = nullptr;
    engine::ui::ListView* _applyList = nullptr;
    engine::Vector<FriendCellNode*> _friendRows;
    engine::Vector<FriendApplyCellNode*> _applyRows;
};
