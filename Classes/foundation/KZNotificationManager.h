#pragma once

#include "engine/Ref.h"

// Application-wide observer started at launch: when the lobby server confirms
// that the player accepted a team invitation, it leaves whatever scene runs
// and opens the team room.
class KZNotificationManager : public engine::Ref {
public:
    static KZNotificationManager* getManager();
    static const char* const kAgreeApplyOfTeam;

    void start();
    void registerNotification();
    void gotoTeamSceneWhenAgreeApply(engine::Ref* object);

    ~KZNotificationManager() override;

private:
    KZNotificationManager() = default;
    bool _started = false;
};
