/*
 * Builds the invitation alert from its layout and turns the buttons into at most one message to
 * the server. createWithModel copies the inviter's fields into the alert, so the button handlers
 * work from those copies and do not go back to the model. The handlers act only on a finished
 * touch, and whichever answer is given ends in closeAlert.
 */
#include "ApplyTeamAlertLayer.h"

#include <new>

#include "ButtonClick.h"
#include "KZImageView.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "UserInfoModel.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"

ApplyTeamAlertLayer* ApplyTeamAlertLayer::createWithModel(const UserInfoModel* inviter, int rulesType) {
    if (!inviter) return nullptr;
    ApplyTeamAlertLayer* alert = engine::initAndAutorelease(new (std::nothrow) ApplyTeamAlertLayer());
    if (!alert) return nullptr;
    // The layout comes first, because setupAlertInfo looks up the head and the name under
    // _rootNode.
    alert->loadSubview();
    alert->setupAlertInfo(inviter, rulesType);
    return alert;
}

void ApplyTeamAlertLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode("TeamForGameScene/ApplyTeamAlertLayer.csb");
    if (_rootNode) addChild(_rootNode);
    using namespace std::placeholders;
    ButtonClick::bind(_rootNode, "btn_close", [this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (ButtonClick::ended(type)) closeAlert();
    });
    ButtonClick::bind(_rootNode, "btn_agree", std::bind(&ApplyTeamAlertLayer::agreeBtnOnClicked, this, _1, _2));
    ButtonClick::bind(_rootNode, "btn_refuse", std::bind(&ApplyTeamAlertLayer::refuseBtnOnClicked, this, _1, _2));
}

void ApplyTeamAlertLayer::setupAlertInfo(const UserInfoModel* inviter, int rulesType) {
    if (!inviter) return;
    _inviterId = inviter->userId;
    _inviterName = inviter->name;
    _inviterHead = inviter->head;
    _inviterLevel = inviter->level;
    _rulesType = rulesType;
    if (auto* head = WidgetLookup::findAs<KZImageView>(_rootNode, "i_headImage")) {
        head->loadWebImageTexture(inviter->head, "commonImage/definedHead_100.png");
    }
    WidgetLookup::setText(_rootNode, "txt_name", inviter->name);
}

void ApplyTeamAlertLayer::agreeBtnOnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (!ButtonClick::ended(type)) return;
    // With an empty id nothing is sent and the stored rules stay as they were, but the alert still
    // closes.
    if (_inviterId.empty()) {
        engine::log("申请人的id为空  id = %s", _inviterId.c_str());
    } else {
        // The room that opens next plays the inviter's rules.
        LocalStateData::setupGameRulesOfNoArena(_rulesType);
        NetContral::sendUserAcceptInvitation(_inviterId);
    }
    // Stays the last statement: _inviterId and _rulesType are members, so they go when the alert
    // does.
    closeAlert();
}

void ApplyTeamAlertLayer::refuseBtnOnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (ButtonClick::ended(type)) closeAlert();
}

// Frees the alert: nothing of it may be touched after this.
void ApplyTeamAlertLayer::closeAlert() { removeFromParent(); }
