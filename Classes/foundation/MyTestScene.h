#pragma once

#include "engine/Scene.h"

// Left from the engine's project template; nothing opens it.
class MyTestScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(MyTestScene)
    bool init() override;
    void menuCloseCallback();
};
