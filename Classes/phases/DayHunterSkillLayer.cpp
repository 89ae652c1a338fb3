/*
 * Supplies the hunter's background, title and display condition to DeadSkillPromptLayer, which
 * this class builds on.
 */
#include "DayHunterSkillLayer.h"

#include <new>

#include "engine/Engine.h"
#include "GameStates.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

namespace {
}

DayHunterSkillLayer* DayHunterSkillLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) DayHunterSkillLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    PhaseLayerFrame::logCreated("DayHunterSkillLayer");
    return layer;
}

DayHunterSkillLayer::DayHunterSkillLayer() : DeadSkillPromptLayer("DeadSkillLayer/huntsmanSkillBG.png", "猎人发动技能") {}

DayHunterSkillLayer::~DayHunterSkillLayer() { engine::log("DayHunterSkillLayer 析构"); }

// All three conditions must hold: a living hunter, or a dead player with another role, sees no
// prompt even in the shooting state.
bool DayHunterSkillLayer::showsIn(int state) const {
    return state == GameStates::stateHunterShot && PlayerData::selfIdentity == PlayerData::IDENTITY_HUNTER &&
           PhaseLayerFrame::isSelfDead();
}
