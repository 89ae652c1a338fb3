/*
 * Gives DeadSkillPromptLayer its picture, its text and the condition for showing; the rest of the
 * prompt's work is left to that base class.
 */
#include "PoliceShieldHandoverLayer.h"

#include <new>

#include "engine/Engine.h"
#include "GameStates.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

namespace {
}

PoliceShieldHandoverLayer* PoliceShieldHandoverLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) PoliceShieldHandoverLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    PhaseLayerFrame::logCreated("PoliceShieldHandoverLayer");
    return layer;
}

PoliceShieldHandoverLayer::PoliceShieldHandoverLayer()
    : DeadSkillPromptLayer("DeadSkillLayer/sheriffSkillBG.png", "警长飞警徽") {}

PoliceShieldHandoverLayer::~PoliceShieldHandoverLayer() { engine::log("PoliceShieldHandoverLayer 析构"); }

// PlayerData is read at each call. isSelfDead is false for a player without a seat, so a sheriffId
// and a selfSeatId that are both -1 do not count as a match.
bool PoliceShieldHandoverLayer::showsIn(int state) const {
    return state == GameStates::stateDeadSkill && PhaseLayerFrame::isSelfDead() && PlayerData::sheriffId == PlayerData::selfSeatId;
}
