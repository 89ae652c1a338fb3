#pragma once

#include "GameChatPanel.h"

// The full-width chat panel of the main menu, the rule-set choice and the
// match-loading overlay.
class GameChatLayer : public GameChatPanel {
public:
    static GameChatLayer* create();

protected:
    GameChatLayer();
};
