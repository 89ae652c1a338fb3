#include "FriendApplyCellNode.h"

#include <new>

#include "FriendApplyInfoModel.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "PlayerRowFill.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/layout/LayoutLoader.h"

using namespace engine;
using W = WidgetLookup;
using TouchType = ui::Widget::TouchEventType;

namespace {
constexpr int kAgree = 2;
constexpr int kRefuse = 0;
}  // namespace

FriendApplyCellNode* FriendApplyCellNode::createWithModel(FriendApplyInfoModel* model) {
    auto* cell = initAndAutorelease(new (std::nothrow) FriendApplyCellNode());
    if (cell) cell->setupCellWithModel(model);
    return cell;
}

bool FriendApplyCellNode::init() {
    if (!Widget::init()) return false;
    loadSubView();
    return true;
}

void FriendApplyCellNode::loadSubView() {
    setContentSize(Size(1100, 120));
    _root = LayoutLoader::createNode("FriendsScene/FriendApplyCellNode.csb");
    if (!_root) return;
    addChild(_root);
    if (auto* refuse = W::findAs<ui::Widget>(_root, "btn_refuse")) {
        refuse->addTouchEventListener([this](Ref* sender, TouchType type) { refuseBtnOnClicked(sender, type); });
    }
    if (auto* agree = W::findAs<ui::Widget>(_root, "btn_agree")) {
        agree->addTouchEventListener([this](Ref* sender, TouchType type) { agreeBtnOnClicked(sender, type); });
    }
}

void FriendApplyCellNode::setupCellWithModel(FriendApplyInfoModel* model) {
    if (!model) return;
    _friendId = model->userId;
    PlayerRowFill::fill(_root, *model);
    const char* result = nullptr;
    switch (model->state) {
        case FriendApplyInfoModel::Pending: break;
        case FriendApplyInfoModel::Agreed: result = "同意"; break;
        case FriendApplyInfoModel::Refused: result = "拒绝"; break;
        default: return;  // a state it does not know: as it was
    }
    W::setVisible(_root, "btn_refuse", result == nullptr);
    W::setVisible(_root, "btn_agree", result == nullptr);
    W::setVisible(_root, "txt_doResultSign", result != nullptr);
    if (result) W::setText(_root, "txt_doResultSign", result);
}

void FriendApplyCellNode::agreeBtnOnClicked(Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    MiMusic::getInstrins()->showEffic(0);
    NetContral::sendFriendApplyAnswer(_friendId, kAgree);
    // The row changes when the server confirms the friendship.
    log("同意好友申请  id =%s", _friendId.c_str());
}

void FriendApplyCellNode::refuseBtnOnClicked(Ref*, TouchType type) {
    if (type != TouchType::ENDED) return;
    MiMusic::getInstrins()->showEffic(0);
    NetContral::sendFriendApplyAnswer(_friendId, kRefuse);
    for (FriendApplyInfoModel* request : UserData::allFriendsApply) {
        if (request->userId == _friendId) {
            request->state = FriendApplyInfoModel::Refused;
            break;
        }
    }
    log("拒绝好友申请  id =%s", _friendId.c_str());
    NotificationCenter::getInstance()->postNotification(NotificationNames::kAddFriendApply);
}
