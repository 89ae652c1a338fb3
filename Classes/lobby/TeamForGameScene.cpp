/*
 * Runs the team room: the member seats, the friends who can be invited, and the team's matching.
 * Mode 0 opens a team of the player's own, other modes show one that already exists. Taps on start
 * and back send requests, while notifications bring the results, and their handlers redraw from
 * the shared data in UserData or drive the matching flow. Leaving, by the button or by notice,
 * ends in closeScene(), which clears the team and picks the next scene by mode.
 */
#include "TeamForGameScene.h"

#include <new>

#include "ButtonClick.h"
#include "FriendInfoModel.h"
#include "FriendOfTeamCellNode.h"
#include "FriendOrder.h"
#include "HeadOfTeamNode.h"
#include "ListRows.h"
#include "MainMenuScene.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "SingleMatchScene.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "ViewParts.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

using namespace engine;
using TouchType = ui::Widget::TouchEventType;

// On failure the half-built scene is deleted here, as it has not yet been handed to the
// autorelease pool; deleting null is harmless.
TeamForGameScene* TeamForGameScene::create(int mode) {
    auto* scene = new (std::nothrow) TeamForGameScene();
    if (scene && scene->initWithMode(mode)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// Takes off the friend poll and the matching flow's poll, each by its own key.
TeamForGameScene::~TeamForGameScene() {
    unschedule(kFriendPollKey);
    unschedule(MatchingFlow::kPollKey);
}

bool TeamForGameScene::initWithMode(int mode) {
    if (!KZScene::init()) return false;
    setName("TeamForGameScene");
    _mode = mode;
    loadSubview();
    // After loadSubview(), so a handler finds the seats and the list built, and before the request
    // below, so a refresh that follows it has an observer.
    registerNotification();
    // A new team: the server makes this player its owner.
    if (_mode == 0) NetContral::sendEnterTeam();
    schedule(
        [](float) {
            // With an empty friend list there is nobody to ask about, so this round is skipped.
            if (!UserData::allFriends.empty()) NetContral::requestFriendsOnline();
        },
        kFriendPollSeconds, kFriendPollKey);
    return true;
}

void TeamForGameScene::onExit() {
    // The flow is told while the scene is still entered, before the base class takes it off stage.
    _matching.ownerExits();
    KZScene::onExit();
}

void TeamForGameScene::loadSubview() {
    log("loadSubView haha");
    _rootNode = LayoutLoader::createNode("TeamForGameScene/TeamForGameScene.csb");
    if (_rootNode) addChild(_rootNode);
    _matching.build(this, kSlotCount, kLoadingZ, kSuccessZ, MatchingFlow::Kind::Team);
    for (int i = 0; i < kSlotCount; ++i) {
        HeadOfTeamNode* slot = HeadOfTeamNode::create();
        // A seat that could not be made is stored as null too, so that the index in the vector
        // stays the seat number; setupPlayerInfo() skips it.
        _memberSlots.push_back(slot);
        // Layout names count from 1: seat 0 goes to "n_headNode_1".
        ViewParts::attach(this, slot, _rootNode, "n_headNode_" + std::to_string(i + 1));
    }
    using namespace std::placeholders;
    ButtonClick::bind(_rootNode, "btn_back", std::bind(&TeamForGameScene::backBtnOnClicked, this, _1, _2));
    _btn_startPipei = WidgetLookup::findAs<ui::Button>(_rootNode, "btn_startPipei");
    if (_btn_startPipei) {
        _btn_startPipei->addTouchEventListener(std::bind(&TeamForGameScene::startPiPeiBtnOnClicked, this, _1, _2));
    }
    _lv_friend = WidgetLookup::findAs<ui::ListView>(_rootNode, "lv_friend");
    initFriendsList();
    if (_mode == 0) {
        WidgetLookup::setVisible(_btn_startPipei, true);
        // The player takes seat 0 as owner at once, without waiting for the server; a later
        // refresh redraws the seats from UserData.
        UserData::setTeamPlayer(0, UserData::userID, UserData::userName, UserData::userHeadID, UserData::level);
        UserData::houseOwnerOfTeam = 0;
        setupPlayerInfo(0, true);
    } else {
        WidgetLookup::setVisible(_btn_startPipei, false);
    }
}

void TeamForGameScene::registerNotification() {
    log("注册 registerNotification");
    namespace N = NotificationNames;
    observe(N::kRefreshFriendsList, [this](Ref* object) { refreshFriendsList(object); });
    observe(N::kRefreshPlayerInfosOfTeam, [this](Ref* object) { refreshPlayerInfosOfTeam(object); });
    observe(N::kTeamStartPiPei, [this](Ref* object) { startMatching(object); });
    observe(N::kTeamCancelPiPei, [this](Ref* object) { cancelMatching(object); });
    observe(N::kOutTeamFromTeam, [this](Ref* object) { outTeam(object); });
}

// ---- Friends

void TeamForGameScene::initFriendsList() { redrawFriends(); }

// 0 stands for a friend with no invitation recorded in this room. The lookup adds no entry to the
// map.
int64_t TeamForGameScene::invitationTime(const std::string& friendId) const {
    auto found = _invitationTimes.find(friendId);
    return found == _invitationTimes.end() ? 0 : found->second;
}

// The index is not needed: the row is made without a model and filled afterwards by the caller.
FriendOfTeamCellNode* TeamForGameScene::makeFriendRow(size_t) {
    FriendOfTeamCellNode* row = FriendOfTeamCellNode::createWithModel(nullptr);
    if (!row) return nullptr;
    // The rows live in this room's list: the room outlives them.
    row->setupChangeApplyTimeCallback([this](std::string friendId, int64_t time) {
        log("改变时间戳的回调  uid = %s, time = %lld ", friendId.c_str(), static_cast<long long>(time));
        // A row without a friend has no id to file the time under.
        if (friendId.empty()) return;
        _invitationTimes[friendId] = time;
    });
    return row;
}

void TeamForGameScene::redrawFriends() {
    // The records are read now and not kept; the invitation times stay for
    // the room's life, so a friend invited from here still shows it.
    const std::vector<FriendInfoModel*> friends = FriendOrder::sorted(UserData::allFriends);
    // Used for rows that are reused and for new ones, so both show the same data.
    const auto show = [&](FriendOfTeamCellNode* row, size_t i) {
        row->setupCellWithModelAndApplyTime(friends[i], invitationTime(friends[i]->userId));
    };
    // The functions passed here refer to locals of this method, so they may run during this call
    // but must not be kept.
    redrawListRows(_lv_friend, _friendRows, friends.size(), show, [&](size_t i) {
        FriendOfTeamCellNode* row = makeFriendRow(i);
        if (row) show(row, i);
        return row;
    });
}

void TeamForGameScene::refreshFriendsList(Ref*) {
    // The redraw touches nodes, which belong to the main thread, so the handlers of this scene
    // pass their work there.
    liveness().runOnMainThread([this] {
        log("接收到 刷新好友列表通知");
        redrawFriends();
    });
}

// ---- Members

void TeamForGameScene::setupPlayerInfo(int slot, bool isOwner) {
    const UserInfoModel* member = UserData::teamPlayer(slot);
    // The seat may lack its data or its node, and either case leaves the screen as it is.
    if (!member || slot >= static_cast<int>(_memberSlots.size()) || !_memberSlots[slot]) return;
    // An empty id means a free seat, which is cleared so that a member who has left does not stay
    // on screen.
    if (!member->userId.empty()) {
        _memberSlots[slot]->setUpUserInfoModel(member, isOwner);
    } else {
        _memberSlots[slot]->clearUserInfoModel();
    }
}

// Ownership is read again at each redraw: with owner 2, seat 2 alone is drawn as owner, and the
// start button shows if the player owns the team.
void TeamForGameScene::redrawMembers() {
    for (int i = 0; i < kSlotCount; ++i) setupPlayerInfo(i, UserData::houseOwnerOfTeam == i);
    WidgetLookup::setVisible(_btn_startPipei, UserData::isTeamOwner());
}

void TeamForGameScene::refreshPlayerInfosOfTeam(Ref*) {
    log("刷新队伍信息");
    liveness().runOnMainThread([this] { redrawMembers(); });
}

// ---- Matching

void TeamForGameScene::startPiPeiBtnOnClicked(Ref*, TouchType type) {
    if (!ButtonClick::ended(type)) return;
    // The search starts when the server answers ("NND_TeamStartPiPei").
    if (UserData::isTeamOwner()) NetContral::sendTeamMatch();
}

// The search starts on the notification, for the owner as for the other members, so a tap alone
// does not start it.
void TeamForGameScene::startMatching(Ref*) {
    liveness().runOnMainThread([this] { _matching.startMatching(); });
}

// The counterpart of startMatching(): the server's notice ends the search, and no request is sent
// from here.
void TeamForGameScene::cancelMatching(Ref*) {
    liveness().runOnMainThread([this] { _matching.searchEnded(); });
}

void TeamForGameScene::enterMainGame() { _matching.enterMainGame(false); }

// ---- Leaving

void TeamForGameScene::backBtnOnClicked(Ref*, TouchType type) {
    if (!ButtonClick::ended(type)) return;
    // The room closes without waiting for the answer to this request.
    NetContral::sendOutTeam(UserData::userID);
    closeScene();
}

void TeamForGameScene::outTeam(Ref*) {
    liveness().runOnMainThread([this] { closeScene(); });
}

void TeamForGameScene::closeScene() {
    // The server also answers a leave with "<#OUT_TEAM#>": one close only.
    if (_closed) return;
    // The team lives in shared data that outlasts this scene, so it is emptied before the next one
    // is created and could read it.
    for (int i = 0; i < kSlotCount; ++i) {
        if (UserInfoModel* member = UserData::teamPlayer(i)) member->reset();
    }
    // -1 matches no seat, so no member counts as owner.
    UserData::houseOwnerOfTeam = -1;
    Scene* next = nullptr;
    // A team of the player's own goes back to solo matching in place of this scene; mode 1 drops
    // the whole stack for the main menu.
    if (_mode == 0) {
        next = SingleMatchScene::create();
        if (next) Director::getInstance()->replaceScene(next);
    } else if (_mode == 1) {
        next = MainMenuScene::create();
        if (next) Director::getInstance()->replaceSceneStack(next);
    }
    // Set only if a next scene was made. If its creation failed, a later tap or notice can try
    // again, and resetting the members twice does no harm.
    _closed = next != nullptr;
}
