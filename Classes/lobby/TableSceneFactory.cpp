/*
 * Maps a rules type to a new table scene and, on request, puts that scene in place of the running
 * one.
 */
#include "TableSceneFactory.h"

#include "LocalStateData.h"
#include "MainGameOfBearModeScene.h"
#include "MainGameOfBearScene.h"
#include "MainGameOfProphetScene.h"
#include "MainGameS.h"
#include "engine/Director.h"
#include "engine/Log.h"

engine::Scene* TableSceneFactory::create(int rules) {
    switch (rules) {
        case LocalStateData::RULES_STANDARD_12: return MainGameS::create();
        // This scene and the six-seat bear one are told their rules type; the two twelve-seat
        // scenes take no argument.
        case LocalStateData::RULES_STANDARD_6: return MainGameOfProphetScene::create(LocalStateData::RULES_STANDARD_6);
        case LocalStateData::RULES_BEAR_12: return MainGameOfBearScene::create();
        case LocalStateData::RULES_BEAR_6: return MainGameOfBearModeScene::create(LocalStateData::RULES_BEAR_6);
        default: engine::log("rules type %d has no table", rules); return nullptr;
    }
}

bool TableSceneFactory::replaceRunningScene(int rules) {
    // The table is made before the director is touched, so an unknown type or a failed creation
    // leaves the running scene in place.
    engine::Scene* table = create(rules);
    if (!table) return false;
    engine::Director::getInstance()->replaceScene(table);
    return true;
}
