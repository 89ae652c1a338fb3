/*
 * Shows one friend in a row and sends the invitation when its button is tapped. init looks the
 * widgets up once; setupCellWithModelAndApplyTime can then refill the same row for another friend.
 * A tap that passes the time guard sends the invitation, records the second and reports it through
 * the callback, so that the time can outlive the row's current content.
 */
#include "FriendOfTeamCellNode.h"

#include <new>

#include "ButtonClick.h"
#include "FriendInfoModel.h"
#include "FriendStateText.h"
#include "KZHelpTool.h"
#include "KZImageView.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "Tools.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kHeadPlaceholder = "commonImage/definedHead_100.png";
constexpr const char* kInvited = "已邀请";
}  // namespace

FriendOfTeamCellNode* FriendOfTeamCellNode::createWithModel(const FriendInfoModel* model) {
    auto* cell = engine::initAndAutorelease(new (std::nothrow) FriendOfTeamCellNode());
    // Time 0 stands for no invitation yet. A null model still yields a cell, but one without a
    // friend id, whose button sends nothing.
    if (cell) cell->setupCellWithModelAndApplyTime(model, 0);
    return cell;
}

bool FriendOfTeamCellNode::init() {
    if (!Widget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    _rootNode = engine::LayoutLoader::createNode("TeamForGameScene/FriendOfTeamCellNode.csb");
    if (_rootNode) addChild(_rootNode);
    _i_headImage = WidgetLookup::findAs<KZImageView>(_rootNode, "i_headImage");
    _txt_name = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_name");
    _txt_state = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_state");
    _btn_apply = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_apply");
    using namespace std::placeholders;
    if (_btn_apply) {
        _btn_apply->addTouchEventListener(std::bind(&FriendOfTeamCellNode::applyBtnOnClicked, this, _1, _2));
    }
    return true;
}

void FriendOfTeamCellNode::setupCellWithModelAndApplyTime(const FriendInfoModel* model, int64_t time) {
    if (!model) return;
    // Time and id are taken over before the state is checked, so even a row with an unknown state
    // belongs to the new friend.
    _applyTime = time;
    _friendId = model->userId;
    if (_i_headImage) _i_headImage->loadWebImageTexture(model->head, kHeadPlaceholder);
    if (_txt_name) _txt_name->setString(model->name);
    // A state the row does not know leaves the text and the button as they were.
    if (!FriendStateText::apply(_txt_state, model->state)) return;
    const bool online = model->state == FriendInfoModel::Online;
    // Has to follow FriendStateText::apply, which writes the plain state into the same text.
    if (online && _applyTime > 0 && _txt_state) _txt_state->setString(Tools::f_UTF8(kInvited));
    WidgetLookup::setVisible(_btn_apply, online);
}

void FriendOfTeamCellNode::applyBtnOnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (!ButtonClick::ended(type)) return;
    const int64_t now = KZHelpTool::getCurrentTime();
    // With the last invitation at second 100, a tap at 105 is still ignored (100 + 5 >= 105) and
    // one at 106 goes out.
    if (_friendId.empty() || _applyTime + kInviteGuardSeconds >= now) return;
    NetContral::inviteFriendIntoTeam(_friendId, LocalStateData::gameRulesType);
    // Set before the callback runs, so getApplyTime already agrees with the reported time.
    _applyTime = now;
    if (_txt_state) _txt_state->setString(Tools::f_UTF8(kInvited));
    if (_timeChanged) _timeChanged(_friendId, _applyTime);
    engine::log("邀请好友一起玩耍  id =%s", _friendId.c_str());
}
