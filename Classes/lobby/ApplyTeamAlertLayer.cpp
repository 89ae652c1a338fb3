#include "ApplyTeamAlertLayer.h"

#include <new>

#include "UserInfoModel.h"

ApplyTeamAlertLayer* ApplyTeamAlertLayer::createWithModel(const UserInfoModel* inviter, int rulesType) {
    if (!inviter) return nullptr;
    ApplyTeamAlertLayer* alert = engine::initAndAutorelease(new (std::nothrow) ApplyTeamAlertLayer());
    if (!alert) return nullptr;
    alert->_inviterId = inviter->userId;
    alert->_inviterName = inviter->name;
    alert->_inviterHead = inviter->head;
    alert->_inviterLevel = inviter->level;
    alert->_rulesType = rulesType;
    return alert;
}
