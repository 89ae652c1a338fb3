#include "TableSceneFactory.h"

#include "LocalStateData.h"
#include "MainGameS.h"
#include "engine/Director.h"
#include "engine/Log.h"

engine::Scene* TableSceneFactory::create(int rules) {
    switch (rules) {
        case LocalStateData::RULES_STANDARD_12: return MainGameS::create();
        // The variant tables take these rules types once they exist; until
        // then the standard table plays them.
        case LocalStateData::RULES_STANDARD_6:
        case LocalStateData::RULES_BEAR_12:
        case LocalStateData::RULES_BEAR_6:
            engine::log("rules type %d: its own table is not built, the standard table opens", rules);
            return MainGameS::create();
        default: engine::log("rules type %d has no table", rules); return nullptr;
    }
}

bool TableSceneFactory::replaceRunningScene(int rules) {
    engine::Scene* table = create(rules);
    if (!table) return false;
    engine::Director::getInstance()->replaceScene(table);
    return true;
}
