/*
 * Puts the shared matching flags in PlayerData back to their starting values, alone or on the way
 * to a new main menu.
 */
#include "MatchingReset.h"

#include "MainMenuScene.h"
#include "PlayerData.h"
#include "engine/Director.h"
#include "engine/Log.h"

// Not everything goes to false: matchingNumber restarts at 1 and the snatchRemainder entries at
// true.
void MatchingReset::clearMatchingState() {
    PlayerData::isMatching = false;
    PlayerData::isReLoad = false;
    PlayerData::isGotoGame = false;
    PlayerData::isEnterSnatchIdStage = false;
    PlayerData::isEnterGame = false;
    PlayerData::playerReadyFail = false;
    PlayerData::matchingNumber = 1;
    PlayerData::snatchResult = SnatchResult{};
    for (bool& ready : PlayerData::playerReady) ready = false;
    for (bool& card : PlayerData::snatchRemainder) card = true;
}

// The flags are cleared even when no menu can be created; the current scene then stays.
void MatchingReset::backToMenu(const char* why) {
    engine::log("%s: back to the menu", why);
    clearMatchingState();
    if (auto* menu = MainMenuScene::create()) engine::Director::getInstance()->replaceSceneStack(menu);
}
