/*
 * Shows the guard's prompt when the game state and the player's own data allow it, and passes a
 * tap on the give-up button to a callback. State changes enter through updateGameState, which
 * fades the prompt in through PhaseLayerFrame or hides it without a fade. The button may vanish
 * during a showing, after a tap or after setupActionComplete, and the disappear hook brings it
 * back for the next one.
 */
#include "NightGuardSkillLayer.h"

#include <new>

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "GameStates.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {
}

NightGuardSkillLayer* NightGuardSkillLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) NightGuardSkillLayer());
    if (!layer) return nullptr;
    PhaseLayerFrame::logCreated("NightGuardSkillLayer");
    return layer;
}

bool NightGuardSkillLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

void NightGuardSkillLayer::loadSubview() {
    _root = PhaseLayerFrame::loadRoot(this, "NightPladinSkillLayer/NightPladinSkillLayer.csb");
    _giveup = engine::findNode<ui::Button>(_root, "btn_giveup");
    PhaseLayerFrame::onButtonTap(_giveup, [this] { giveupTapped(); });
}

void NightGuardSkillLayer::giveupTapped() {
    // Hidden before the callback runs, so the button is already gone whatever the callback does.
    if (_giveup) _giveup->setVisible(false);
    if (_giveupCallback) _giveupCallback();
}

void NightGuardSkillLayer::viewDidDisappear() {
    if (_giveup) _giveup->setVisible(true);
    // A finished fade-out leaves the root at opacity 0, so a later plain setVisible(true) would
    // show nothing without this.
    if (_root) _root->setOpacity(255);
}

void NightGuardSkillLayer::updateGameState(int state) {
    _lastState = state;
    if (state == GameStates::stateNightAction && PlayerData::selfIdentity == PlayerData::IDENTITY_GUARD &&
        PhaseLayerFrame::isSelfAlive()) {
        setupVisible(true, true);
    } else {
        setVisible(false);
    }
}

// An empty callback replaces the one set before; a tap then just hides the button.
void NightGuardSkillLayer::setupGiveupCallback(const std::function<void()>& callback) { _giveupCallback = callback; }

void NightGuardSkillLayer::setupActionComplete() {
    if (_giveup) _giveup->setVisible(false);
}

void NightGuardSkillLayer::setupVisible(bool visible, bool animated) {
    PhaseLayerFrame::setupVisible(this, _root, visible, animated);
}

void NightGuardSkillLayer::showAnimation() { PhaseLayerFrame::showAnimation(this, _root); }

void NightGuardSkillLayer::hideAnimation() { PhaseLayerFrame::hideAnimation(this, _root); }
