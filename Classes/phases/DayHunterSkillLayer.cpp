#include "DayHunterSkillLayer.h"

#include <new>

#include "Engine.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

namespace {
constexpr int kHunterShot = 17;
}

DayHunterSkillLayer* DayHunterSkillLayer::create() {
    auto* layer = new (std::nothrow) DayHunterSkillLayer();
    if (layer && layer->init()) {
        layer->loadSubview();
        layer->autorelease();
        PhaseLayerFrame::logCreated("DayHunterSkillLayer");
        return layer;
    }
    delete layer;
    return nullptr;
}

DayHunterSkillLayer::DayHunterSkillLayer() : DeadSkillPromptLayer("DeadSkillLayer/huntsmanSkillBG.png", "猎人发动技能") {}

DayHunterSkillLayer::~DayHunterSkillLayer() { engine::log("DayHunterSkillLayer 析构"); }

bool DayHunterSkillLayer::showsIn(int state) const {
    return state == kHunterShot && PlayerData::selfIdentity == PlayerData::IDENTITY_HUNTER &&
           PhaseLayerFrame::isSelfDead();
}
