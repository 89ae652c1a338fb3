/*
 * Switches one slot of a team room between taken and free. init() finds the widgets,
 * setUpUserInfoModel() and clearUserInfoModel() fill or empty them, and the stored member id tells
 * the remove button whether anybody is there. A click only sends a request; the slot keeps its
 * look until one of those two methods is called again.
 */
#include "HeadOfTeamNode.h"

#include <new>

#include "ButtonClick.h"
#include "KZImageView.h"
#include "NetContral.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kWebHeadPlaceholder = "commonImage/definedHead_100.png";
constexpr const char* kNoPictureHead = "commonImage/definedHead_124.png";
constexpr const char* kFreeSlotPicture = "TeamForGameScene/tfgs_headBJ.png";
}  // namespace

HeadOfTeamNode* HeadOfTeamNode::create() { return engine::initAndAutorelease(new (std::nothrow) HeadOfTeamNode()); }

bool HeadOfTeamNode::init() {
    if (!Node::init()) return false;
    _rootNode = engine::LayoutLoader::createNode("TeamForGameScene/HeadOfTeamNode.csb");
    if (_rootNode) addChild(_rootNode);
    _i_headImage = WidgetLookup::findAs<KZImageView>(_rootNode, "i_headImage");
    _i_houseOwer = WidgetLookup::find(_rootNode, "i_houseOwer");
    _btn_close = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_close");
    _txt_name = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_name");
    using namespace std::placeholders;
    if (_btn_close) _btn_close->addTouchEventListener(std::bind(&HeadOfTeamNode::removeBtnOnClicked, this, _1, _2));
    return true;
}

void HeadOfTeamNode::setUpUserInfoModel(const UserInfoModel* member, bool isOwnerSlot) {
    // A null member leaves the slot as it was, earlier id included; freeing it takes
    // clearUserInfoModel().
    if (!member) return;
    _memberId = member->userId;
    engine::log("组队中 头像id =%s", member->head.c_str());
    if (_i_headImage) {
        // The head "nopic" marks a member without a picture, so a local file is loaded and no web
        // address is tried.
        if (member->head == "nopic") {
            _i_headImage->loadTexture(kNoPictureHead);
        } else {
            _i_headImage->loadWebImageTexture(member->head, kWebHeadPlaceholder);
        }
    }
    // Both are set outright and not just switched on, because the node is reused: a slot that held
    // the owner must lose the sign for its next member.
    WidgetLookup::setVisible(_i_houseOwer, isOwnerSlot);
    WidgetLookup::setVisible(_btn_close, !isOwnerSlot && UserData::isTeamOwner());
    if (_txt_name) _txt_name->setString(member->name);
}

void HeadOfTeamNode::clearUserInfoModel() {
    // The empty id is also what makes removeBtnOnClicked() send nothing for a free slot.
    _memberId.clear();
    if (_i_headImage) _i_headImage->loadTexture(kFreeSlotPicture);
    WidgetLookup::setVisible(_i_houseOwer, false);
    WidgetLookup::setVisible(_btn_close, false);
    if (_txt_name) _txt_name->setString("");
}

void HeadOfTeamNode::removeBtnOnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (!ButtonClick::ended(type)) return;
    // A free slot has nobody to remove. The slots change when the server
    // sends the room again.
    if (_memberId.empty()) return;
    NetContral::sendOutTeam(_memberId);
}
