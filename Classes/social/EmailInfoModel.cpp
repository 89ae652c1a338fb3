#include "EmailInfoModel.h"

#include <new>

#include "engine/Log.h"

EmailInfoModel* EmailInfoModel::create() {
    auto* mail = new (std::nothrow) EmailInfoModel();
    if (mail) mail->autorelease();
    return mail;
}

void EmailInfoModel::emailDescription() const {
    engine::log("邮件id:%d, 物品种类:%d, 物品数量:%d, 邮件状态:%d, 发件人Id:%s, 名字:%s, 头像地址:%s, 等级: %d",
                _emailId, _itemType, _itemCount, _state, _userId.c_str(), _userName.c_str(),
                _userHeadId.c_str(), _userLevel);
}
