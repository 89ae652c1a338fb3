#pragma once

#include <string>

#include "engine/Ref.h"

// One mail: its sender and a count of one item type. Reference-counted; kept
// in UserData::gameEmailMap under its id.
class EmailInfoModel : public engine::Ref {
public:
    static EmailInfoModel* create();
    ~EmailInfoModel() override = default;

    void setEmailId(int emailId) { _emailId = emailId; }
    int getEmailId() const { return _emailId; }
    void setItemType(int itemType) { _itemType = itemType; }
    int getItemType() const { return _itemType; }
    void setItemCount(int itemCount) { _itemCount = itemCount; }
    int getItemCount() const { return _itemCount; }
    // 0 not yet received (counts as unread), 1 received.
    void setState(int state) { _state = state; }
    int getState() const { return _state; }
    void setUserId(const std::string& userId) { _userId = userId; }
    std::string getUserId() const { return _userId; }
    void setUserName(const std::string& userName) { _userName = userName; }
    std::string getUserName() const { return _userName; }
    void setUserHeadId(const std::string& userHeadId) { _userHeadId = userHeadId; }
    std::string getUserHeadId() const { return _userHeadId; }
    void setUserLevel(int userLevel) { _userLevel = userLevel; }
    int getUserLevel() const { return _userLevel; }

    // Logs every field on one line.
    void emailDescription() const;

private:
    EmailInfoModel() = default;

    int _emailId = 0;
    int _itemType = 0;
    int _itemCount = 0;
    int _state = 0;
    std::string _userId;
    std::string _userName;
    std::string _userHeadId;
    int _userLevel = 0;
};
