#include "DayHunterSkillLayer.h"

#include "Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "MiMusic.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

using namespace engine;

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

DayHunterSkillLayer::~DayHunterSkillLayer() { engine::log("DayHunterSkillLayer 析构"); }

void DayHunterSkillLayer::loadSubview() {
    _root = LayoutLoader::createNode("DeadSkillLayer/DeadSkillLayer.csb");
    if (!_root) return;
    // The badge hand-over shares the file: the hunter's prompt gets its own
    // background and words.
    if (auto* background = findNode<Sprite>(_root, "s_skillBG")) {
        background->setTexture("DeadSkillLayer/huntsmanSkillBG.png");
    }
    if (auto* text = findNode<ui::Text>(_root, "txt_skill")) text->setString("猎人发动技能");
    _giveupButton = findNode<ui::Button>(_root, "btn_giveup");
    if (_giveupButton) _giveupButton->addClickEventListener([this](Ref*) { giveupClicked(); });
    addChild(_root);
}

void DayHunterSkillLayer::giveupClicked() {
    MiMusic::getInstrins()->showEffic(0);
    if (_giveupCallback) _giveupCallback();
    setVisible(false);
}

void DayHunterSkillLayer::updateGameState(int state) {
    _lastState = state;
    setVisible(state == kHunterShot && PlayerData::selfIdentity == PlayerData::IDENTITY_HUNTER &&
               PhaseLayerFrame::isSelfDead());
}

void DayHunterSkillLayer::setupGiveupClickedCallback(const std::function<void()>& callback) {
    if (callback) _giveupCallback = callback;
}
