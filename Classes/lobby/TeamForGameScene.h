#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "KZScene.h"
#include "MatchingFlow.h"
#include "engine/Vector.h"
#include "engine/ui/Widget.h"

class FriendOfTeamCellNode;
class HeadOfTeamNode;
namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

// The team room: twelve member slots, the player's friends with an invite
// button, and for the room's owner the start of a team match. Mode 0: the
// player opened a new team and owns it; mode 1: the player joined through an
// accepted invitation. Membership, ownership and the search are the lobby
// server's: the room sends requests and redraws on its notifications, each
// step queued through the room's liveness.
//
// Closing a mode-0 room puts a new solo matching scene in its place; closing
// a mode-1 room leaves a new menu as the only scene.
class TeamForGameScene : public KZScene {
public:
    static constexpr int kSlotCount = 12;
    static constexpr const char* kFriendPollKey = "updateFriendOnLine";
    static constexpr float kFriendPollSeconds = 5.f;
    static constexpr int kLoadingZ = 1;
    static constexpr int kSuccessZ = 2;

    static TeamForGameScene* create(int mode);
    ~TeamForGameScene() override;
    bool initWithMode(int mode);
    void onExit() override;

    void loadSubview();
    void registerNotification();
    void initFriendsList();
    void setupPlayerInfo(int slot, bool isOwner);
    void closeScene();
    void enterMainGame();

    // Notification handlers: each queues its step on the main thread.
    void refreshFriendsList(engine::Ref* object);
    void refreshPlayerInfosOfTeam(engine::Ref* object);
    void startMatching(engine::Ref* object);
    void cancelMatching(engine::Ref* object);
    void outTeam(engine::Ref* object);

    void startPiPeiBtnOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void backBtnOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int getRoomMode() const { return _mode; }
    engine::Node* getRootNode() const { return _rootNode; }
    const MatchingFlow& matching() const { return _matching; }
    const std::vector<HeadOfTeamNode*>& memberSlots() const { return _memberSlots; }
    const engine::Vector<FriendOfTeamCellNode*>& friendRows() const { return _friendRows; }
    // The second of the last invitation to `friendId` from this room; 0 none.
    int64_t invitationTime(const std::string& friendId) const;

protected:
    TeamForGameScene() = default;

private:
    FriendOfTeamCellNode* makeFriendRow(size_t index);
    void redrawFriends();
    void redrawMembers();

    engine::Node* _rootNode = nullptr;
    engine::ui::Button* _btn_startPipei = nullptr;
    engine::ui::ListView* _lv_friend = nullptr;
    MatchingFlow _matching;
    int _mode = 0;
    bool _closed = false;
    std::map<std::string, int64_t> _invitationTimes;
    engine::Vector<FriendOfTeamCellNode*> _friendRows;
    std::vector<HeadOfTeamNode*> _memberSlots;
};
