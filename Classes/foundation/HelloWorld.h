#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

// Left from the engine's project template; nothing opens it.
class HelloWorld : public engine::Layer {
public:
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(HelloWorld)
    bool init() override;
    void setText();
    void menuCloseCallback();

private:
    engine::Label* _label = nullptr;
};
