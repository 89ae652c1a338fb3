/*
 * Asks for the reconnect once, in init(), then polls PlayerData::isGotoGame every 0.1 s. The flag
 * leads to the table, a long enough closed connection leads to the menu, and both ways out stop
 * the poll first or on leaving.
 */
#include "LoadingScene.h"

#include <new>

#include "LocalStateData.h"
#include "MatchNetControl.h"
#include "MatchingReset.h"
#include "PlayerData.h"
#include "TableSceneFactory.h"
#include "engine/Sprite.h"

LoadingScene* LoadingScene::create() { return engine::initAndAutorelease(new (std::nothrow) LoadingScene()); }

bool LoadingScene::init() {
    if (!Scene::init()) return false;
    schedule([this](float dt) { updateLoad(dt); }, 0.1f, "updateLoad");
    if (auto* waiting = engine::Sprite::create("commonImage/confirm_mate_btn_ready.png")) {
        waiting->setPosition(engine::Vec2(640, 360));
        waiting->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(waiting, 2);
    }
    MatchNetControl::reConnect(LocalStateData::gameRulesType, LocalStateData::gameArenaType);
    return true;
}

void LoadingScene::updateLoad(float dt) {
    // Tested before the connection, so a game that is ready wins even if the connection has closed
    // since.
    if (PlayerData::isGotoGame) {
        TableSceneFactory::replaceRunningScene(LocalStateData::gameRulesType);
        PlayerData::isGotoGame = false;
        unschedule("updateLoad");
        return;
    }
    // An open connection may still bring the snapshot; a closed one never will.
    if (!MatchNetControl::isClosed(LocalStateData::gameRulesType, LocalStateData::gameArenaType)) {
        // Only an unbroken closed spell counts: 3 s closed, one open tick, and the full 5 s start
        // again.
        _closedFor = 0;
        return;
    }
    _closedFor += dt;
    if (_closedFor >= kGiveUpSeconds) {
        unschedule("updateLoad");
        MatchingReset::backToMenu("reconnect loading: the table connection closed without the game");
    }
}
