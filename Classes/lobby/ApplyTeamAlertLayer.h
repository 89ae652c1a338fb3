#pragma once

#include <string>

#include "KZLayer.h"

class UserInfoModel;

// A friend's invitation into his team room, as the main menu shows it. It
// copies the inviter and the rules type; answering it comes with the alert
// itself.
class ApplyTeamAlertLayer : public KZLayer {
public:
    // Null for a null inviter.
    static ApplyTeamAlertLayer* createWithModel(const UserInfoModel* inviter, int rulesType);

    const std::string& getInviterId() const { return _inviterId; }
    const std::string& getInviterName() const { return _inviterName; }
    const std::string& getInviterHead() const { return _inviterHead; }
    int getInviterLevel() const { return _inviterLevel; }
    int getRulesType() const { return _rulesType; }

protected:
    ApplyTeamAlertLayer() = default;

private:
    std::string _inviterId;
    std::string _inviterName;
    std::string _inviterHead;
    int _inviterLevel = 0;
    int _rulesType = 0;
};
