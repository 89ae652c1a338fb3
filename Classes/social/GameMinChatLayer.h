#pragma once

#include "GameChatPanel.h"

// The narrower chat panel of the arena and the solo matching scenes.
class GameMinChatLayer : public GameChatPanel {
public:
    static GameMinChatLayer* create();

protected:
    GameMinChatLayer();
};
