/*
 * Shows the night picture while the game is in the close-eyes state and hides it in any other,
 * leaving layout loading and the fades to PhaseLayerFrame.
 */
#include "CloseEyesLayer.h"

#include <new>

#include "engine/Engine.h"
#include "GameStates.h"
#include "PhaseLayerFrame.h"

namespace {
}

CloseEyesLayer* CloseEyesLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) CloseEyesLayer());
    if (!layer) return nullptr;
    PhaseLayerFrame::logCreated("CloseEyesLayer");
    return layer;
}

CloseEyesLayer::~CloseEyesLayer() { engine::log("CloseEyesLayer 析构函数"); }

bool CloseEyesLayer::init() {
    if (!KZLayer::init()) return false;
    // Loading happens here, not in create(), and only after the base layer has initialised.
    loadSubview();
    return true;
}

void CloseEyesLayer::loadSubview() { _root = PhaseLayerFrame::loadRoot(this, "CloseEyesLayer/CloseEyesLayer.csb"); }

void CloseEyesLayer::updateGameState(int state) {
    // Recorded for every state, including those that hide the layer.
    _lastState = state;
    if (state == GameStates::stateCloseEyes) {
        showAnimation();
    } else {
        hideAnimation();
    }
}

void CloseEyesLayer::showAnimation() { PhaseLayerFrame::showAnimation(this, _root); }

void CloseEyesLayer::hideAnimation() { PhaseLayerFrame::hideAnimation(this, _root); }
