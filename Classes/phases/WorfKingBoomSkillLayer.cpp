/*
 * Shows a static designer layout, with visibility as the only thing it controls; taps are not
 * handled here.
 */
#include "WorfKingBoomSkillLayer.h"

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "GameStates.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

using namespace engine;

namespace {
}

WorfKingBoomSkillLayer* WorfKingBoomSkillLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) WorfKingBoomSkillLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    PhaseLayerFrame::logCreated("WorfKingBoomSkillLayer");
    return layer;
}

WorfKingBoomSkillLayer::~WorfKingBoomSkillLayer() { engine::log("WorfKingBoomSkillLayer 析构函数"); }

void WorfKingBoomSkillLayer::loadSubview() {
    _root = LayoutLoader::createNode("WorfKingBoomSkillLayer/WorfKingBoomSkillLayer.csb");
    // Without the file the layer stays empty, but its visibility still follows the state.
    if (_root) addChild(_root);
}

void WorfKingBoomSkillLayer::updateGameState(int state) {
    _lastState = state;
    // Evaluated only when a state arrives, so the own identity and death must be in PlayerData
    // before this call; a later change counts from the next one.
    setVisible(state == GameStates::stateWhiteWolfKingKill && PlayerData::selfIdentity == PlayerData::IDENTITY_WHITE_WOLF_KING &&
               PhaseLayerFrame::isSelfDead());
}
