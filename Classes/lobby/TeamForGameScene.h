#pragma once

#include "engine/Scene.h"

// The team room. Mode 1: the player joined through an accepted invitation;
// mode 0: the player opened a new team.
class TeamForGameScene : public engine::Scene {
public:
    static TeamForGameScene* create(int mode);
    bool initWithMode(int mode);
    int getRoomMode() const { return _mode; }

private:
    int _mode = 0;
};
