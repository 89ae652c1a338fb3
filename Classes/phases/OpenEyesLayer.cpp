/*
 * Translates game states into the dawn picture's fades, using the restarting variants of
 * PhaseLayerFrame, which skip the visibility test that the night prompts rely on.
 */
#include "OpenEyesLayer.h"

#include <new>

#include "engine/Engine.h"
#include "GameStates.h"
#include "PhaseLayerFrame.h"

namespace {
}

OpenEyesLayer* OpenEyesLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) OpenEyesLayer());
    if (!layer) return nullptr;
    PhaseLayerFrame::logCreated("OpenEyesLayer");
    return layer;
}

OpenEyesLayer::~OpenEyesLayer() { engine::log("OpenEyesLayer 析构函数"); }

bool OpenEyesLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

// The root stays null if the layout cannot be loaded; the fades then switch the layer's visibility
// at once.
void OpenEyesLayer::loadSubview() { _root = PhaseLayerFrame::loadRoot(this, "OpenEyesLayer/OpenEyesLayer.csb"); }

void OpenEyesLayer::updateGameState(int state) {
    _lastState = state;
    if (state == GameStates::stateOpenEyes) {
        showAnimation();
    } else {
        hideAnimation();
    }
}

void OpenEyesLayer::showAnimation() { PhaseLayerFrame::restartShowAnimation(this, _root); }

void OpenEyesLayer::hideAnimation() { PhaseLayerFrame::restartHideAnimation(this, _root); }
