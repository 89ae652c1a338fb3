/*
 * Shows the wolves' prompt during the night action and fades it out once a notification says they
 * agree. Giving up removes just the button and calls the scene back; the prompt itself stays until
 * the agreement or the next state. Each new appearance starts with the button visible and the root
 * opaque.
 */
#include "NightWorfSkillLayer.h"

#include <new>

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "GameStates.h"
#include "NotificationNames.h"
#include "PlayerData.h"
#include "engine/ui/Button.h"

using namespace engine;

NightWorfSkillLayer* NightWorfSkillLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) NightWorfSkillLayer());
    if (!layer) return nullptr;
    // Registered after init, so the root exists by the time the handler can fade it.
    layer->observe(NotificationNames::kNightWorfsHaveASameIdea, [layer](Ref* object) { layer->getWorfsSameIdea(object); });
    PhaseLayerFrame::logCreated("NightWorfSkillLayer");
    return layer;
}

NightWorfSkillLayer::~NightWorfSkillLayer() {
    engine::log("NightWorfSkillLayer 析构");
}

bool NightWorfSkillLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

void NightWorfSkillLayer::loadSubview() {
    _root = PhaseLayerFrame::loadRoot(this, "NightWorfSkillLayer/NightWorfSkillLayer.csb");
    _giveup = engine::findNode<ui::Button>(_root, "btn_giveup");
    PhaseLayerFrame::onButtonTap(_giveup, [this] { giveupTapped(); });
}

void NightWorfSkillLayer::giveupTapped() {
    // The layer stays on screen; only the button goes.
    if (_giveup) _giveup->setVisible(false);
    if (_giveupCallback) _giveupCallback();
}

void NightWorfSkillLayer::viewWillAppear() {
    if (_giveup) _giveup->setVisible(true);
    // Undoes the opacity 0 left by a fade-out. In an animated show, PhaseLayerFrame sets the root
    // transparent again after this hook, so the fade-in still starts from 0.
    if (_root) _root->setOpacity(255);
}

void NightWorfSkillLayer::updateGameState(int state) {
    _lastState = state;
    if (state != GameStates::stateNightAction) {
        setVisible(false);
        return;
    }
    // If the prompt already shows, this just restores full opacity; the appear hook does not run,
    // so a button given up stays hidden.
    if (PlayerData::isWolfSide(PlayerData::selfIdentity) && PhaseLayerFrame::isSelfAlive()) setupVisible(true, true);
}

void NightWorfSkillLayer::setupGiveupCallback(const std::function<void()>& callback) {
    if (callback) _giveupCallback = callback;
}

void NightWorfSkillLayer::setupVisible(bool visible, bool animated) {
    PhaseLayerFrame::setupVisible(this, _root, visible, animated);
}

void NightWorfSkillLayer::showAnimation() { PhaseLayerFrame::showAnimation(this, _root); }

void NightWorfSkillLayer::hideAnimation() { PhaseLayerFrame::hideAnimation(this, _root); }

void NightWorfSkillLayer::getWorfsSameIdea(Ref*) {
    // The notification's object is not read. If the layer is already hidden when this runs,
    // hideAnimation returns without doing anything.
    liveness().runOnMainThread([this] { setupVisible(false, true); });
}
