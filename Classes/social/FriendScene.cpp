#include "FriendScene.h"

#include <new>
#include <string>

#include "FriendApplyCellNode.h"
#include "FriendApplyInfoModel.h"
#include "FriendCellNode.h"
#include "FriendInfoModel.h"
#include "FriendOrder.h"
#include "KZToastUtil.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"

using namespace engine;
using W = WidgetLookup;
using TouchType = ui::Widget::TouchEventType;

namespace {
constexpr int kDialogZ = 3;
// Ids shorter than this are no ids the server gives out.
constexpr size_t kShortestId = 7;

// A button acting when the touch ends, without the click sound.
void onTouchEnded(Node* root, const std::string& name, std::function<void()> action) {
    auto* button = W::findAs<ui::Widget>(root, name);
    if (!button) return;
    button->addTouchEventListener([action = std::move(action)](Ref*, TouchType type) {
        if (type == TouchType::ENDED) action();
    });
}

// Makes `rows` show `count` records through `fill`, reusing the rows it has,
// appending what is missing and dropping the surplus from the end.
template <class Row, class Make, class Fill>
void reconcile(ui::ListView* list, Vector<Row*>& rows, size_t count, Make make, Fill fill) {
    for (size_t i = 0; i < count && i < rows.size(); ++i) fill(rows.at(i), i);
    for (size_t i = rows.size(); i < count; ++i) {
        Row* row = make(i);
        if (!row) continue;
        rows.pushBack(row);
        if (list) list->pushBackCustomItem(row);
    }
    while (rows.size() > count) {
        if (list) list->removeLastItem();
        rows.popBack();
    }
}
}  // namespace

FriendScene* FriendScene::create() { return initAndAutorelease(new (std::nothrow) FriendScene()); }

FriendScene::~FriendScene() { unschedule(kPollKey); }

bool FriendScene::init() {
    if (!KZScene::init()) return false;
    loadSubview();
    registerNotification();
    NetContral::requestFriendsOnline();
    schedule(
        [](float) {
            if (!UserData::allFriends.empty()) NetContral::requestFriendsOnline();
        },
        kPollSeconds, kPollKey);
    return true;
}

void FriendScene::loadSubview() {
    _root = LayoutLoader::createNode("FriendsScene/FriendsScene.csb");
    if (_root) {
        addChild(_root);
        _friendList = W::findAs<ui::ListView>(_root, "lv_myFriends");
        _applyList = W::findAs<ui::ListView>(_root, "lv_applyList");
        showFriendsTab(true);
        onTouchEnded(_root, "btn_friend", [this] { showFriendsTab(true); });
        onTouchEnded(_root, "btn_apply", [this] { showFriendsTab(false); });
        onTouchEnded(_root, "btn_back", [this] {
            unschedule(kPollKey);
            Director::getInstance()->popScene();
        });
        onTouchEnded(_root, "btn_addFriend", [this] {
            if (auto* field = W::findAs<ui::TextField>(_addFriendDialog, "txt_friendid")) field->setString("");
            W::setVisible(_addFriendDialog, true);
        });
    }
    _addFriendDialog = LayoutLoader::createNode("FriendsScene/AddFriendLayer.csb");
    if (_addFriendDialog) {
        addChild(_addFriendDialog, kDialogZ);
        _addFriendDialog->setVisible(false);
        onTouchEnded(_addFriendDialog, "btn_close", [this] { W::setVisible(_addFriendDialog, false); });
        onTouchEnded(_addFriendDialog, "btn_apply", [this] { addFriendApplied(); });
    }
    initFriendsList();
    initApplyList();
}

void FriendScene::showFriendsTab(bool friends) {
    // The shown tab's button is the disabled one.
    W::setEnabled(_root, "btn_friend", !friends);
    W::setEnabled(_root, "btn_apply", friends);
    W::setVisible(_friendList, friends);
    W::setVisible(_applyList, !friends);
}

void FriendScene::addFriendApplied() {
    auto* field = W::findAs<ui::TextField>(_addFriendDialog, "txt_friendid");
    const std::string id = field ? field->getString() : std::string();
    // The own id is never asked (the server would drop it anyway); the toast
    // tells only of a request that was written.
    if (id.size() >= kShortestId && id != UserData::userID && NetContral::sendAddFriend(id)) {
        KZToastUtil::makeToast(this, "commonImage/toast_sendSuccess.png");
    }
    W::setVisible(_addFriendDialog, false);
}

void FriendScene::registerNotification() {
    observe(NotificationNames::kRefreshFriendsList, [this](Ref* object) { refreshFriendsList(object); });
    observe(NotificationNames::kAddFriendApply, [this](Ref* object) { refreshApplyList(object); });
}

void FriendScene::initFriendsList() { redrawFriends(); }

void FriendScene::initApplyList() { redrawRequests(); }

void FriendScene::refreshFriendsList(Ref*) {
    liveness().runOnMainThread([this] {
        log("接收到 刷新好友列表通知");
        redrawFriends();
    });
}

void FriendScene::refreshApplyList(Ref*) {
    log("接收到 刷新申请列表通知");
    liveness().runOnMainThread([this] { redrawRequests(); });
}

void FriendScene::redrawFriends() {
    // Records are read now and not kept: a new login replaces them.
    const std::vector<FriendInfoModel*> friends = FriendOrder::sorted(UserData::allFriends);
    reconcile(
        _friendList, _friendRows, friends.size(), [&](size_t i) { return FriendCellNode::createWithModel(friends[i]); },
        [&](FriendCellNode* row, size_t i) { row->setupCellWithModel(friends[i]); });
}

void FriendScene::redrawRequests() {
    const std::vector<FriendApplyInfoModel*>& requests = UserData::allFriendsApply;
    const size_t n = requests.size();
    reconcile(
        _applyList, _applyRows, n, [&](size_t i) { return FriendApplyCellNode::createWithModel(requests[n - 1 - i]); },
        [&](FriendApplyCellNode* row, size_t i) { row->setupCellWithModel(requests[n - 1 - i]); });
}
