#pragma once

#include "engine/Scene.h"

// The main menu: where a player lands after login and after leaving a table.
class MainMenuScene : public engine::Scene {
public:
    static MainMenuScene* create();
    bool init() override;

protected:
    MainMenuScene() = default;
};
