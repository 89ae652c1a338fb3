#pragma once

#include <string>

#include "KZLayer.h"
#include "engine/ui/Widget.h"

class UserInfoModel;

// A friend's invitation into his team room, as the main menu shows it: the
// inviter's head and name with agree, refuse and close. Agreeing takes on
// the inviter's rules type (outside the arena) and tells the server, which
// then opens the room; refusing and closing send nothing. Every answer
// removes the alert.
class ApplyTeamAlertLayer : public KZLayer {
public:
    // Null for a null inviter.
    static ApplyTeamAlertLayer* createWithModel(const UserInfoModel* inviter, int rulesType);

    void loadSubview() override;
    void setupAlertInfo(const UserInfoModel* inviter, int rulesType);
    void closeAlert();
    void agreeBtnOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void refuseBtnOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    const std::string& getInviterId() const { return _inviterId; }
    const std::string& getInviterName() const { return _inviterName; }
    const std::string& getInviterHead() const { return _inviterHead; }
    int getInviterLevel() const { return _inviterLevel; }
    int getRulesType() const { return _rulesType; }

protected:
    ApplyTeamAlertLayer() = default;

private:
    engine::Node* _rootNode = nullptr;
    std::string _inviterId;
    std::string _inviterName;
    std::string _inviterHead;
    int _inviterLevel = 0;
    int _rulesType = 0;
};
