#include "PoliceShieldHandoverLayer.h"

#include <new>

#include "Engine.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

namespace {
constexpr int kDeadSkill = 10;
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

bool PoliceShieldHandoverLayer::showsIn(int state) const {
    return state == kDeadSkill && PhaseLayerFrame::isSelfDead() && PlayerData::sheriffId == PlayerData::selfSeatId;
}
