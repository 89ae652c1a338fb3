#pragma once

#include "engine/Scene.h"

// The first scene: the player logs in here.
class LoginScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(LoginScene)
    bool init() override;
};
