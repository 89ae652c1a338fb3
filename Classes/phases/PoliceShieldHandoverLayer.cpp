#include "PoliceShieldHandoverLayer.h"

#include "Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "MiMusic.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

using namespace engine;

namespace {
constexpr int kDeadSkill = 10;
}

PoliceShieldHandoverLayer* PoliceShieldHandoverLayer::create() {
    auto* layer = new (std::nothrow) PoliceShieldHandoverLayer();
    if (layer && layer->init()) {
        layer->loadSubview();
        layer->autorelease();
        PhaseLayerFrame::logCreated("PoliceShieldHandoverLayer");
        return layer;
    }
    delete layer;
    return nullptr;
}

PoliceShieldHandoverLayer::~PoliceShieldHandoverLayer() { engine::log("PoliceShieldHandoverLayer 析构"); }

void PoliceShieldHandoverLayer::loadSubview() {
    _root = LayoutLoader::createNode("DeadSkillLayer/DeadSkillLayer.csb");
    if (!_root) return;
    // The hunter's shot shares the file: the badge prompt gets its own
    // background and words, whatever the file was last drawn for.
    if (auto* background = findNode<Sprite>(_root, "s_skillBG")) {
        background->setTexture("DeadSkillLayer/sheriffSkillBG.png");
    }
    if (auto* text = findNode<ui::Text>(_root, "txt_skill")) text->setString("警长飞警徽");
    _giveupButton = findNode<ui::Button>(_root, "btn_giveup");
    if (_giveupButton) _giveupButton->addClickEventListener([this](Ref*) { giveupClicked(); });
    addChild(_root);
}

void PoliceShieldHandoverLayer::giveupClicked() {
    MiMusic::getInstrins()->showEffic(0);
    if (_giveupCallback) _giveupCallback();
    setVisible(false);
}

void PoliceShieldHandoverLayer::updateGameState(int state) {
    _lastState = state;
    setVisible(state == kDeadSkill && PhaseLayerFrame::isSelfDead() &&
               PlayerData::sheriffId == PlayerData::selfSeatId);
}

void PoliceShieldHandoverLayer::setupGiveupClickedCallback(const std::function<void()>& callback) {
    if (callback) _giveupCallback = callback;
}
