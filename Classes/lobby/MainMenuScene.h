#pragma once

#include "KZScene.h"

// The main menu: where a player lands after login and after leaving a table.
class MainMenuScene : public KZScene {
public:
    static MainMenuScene* create();
    bool init() override;

protected:
    MainMenuScene() = default;
};
