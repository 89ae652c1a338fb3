/*
 * Shows two answer buttons during the sign-up state and passes the player's choice to a callback
 * as a bool. updateGameState switches the visibility; the appear hook plays the animation and the
 * disappear hook brings the buttons back. The callback must be set before the player taps, since a
 * tap hides the buttons even when nobody listens.
 */
#include "SheriffElectedLayer.h"

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "GameStates.h"
#include "MiMusic.h"
#include "PhaseLayerFrame.h"

using namespace engine;

SheriffElectedLayer* SheriffElectedLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) SheriffElectedLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    PhaseLayerFrame::logCreated("SheriffElectedLayer");
    return layer;
}

SheriffElectedLayer::~SheriffElectedLayer() { engine::log("SheriffElectedLayer 析构"); }

void SheriffElectedLayer::loadSubview() {
    const char* file = "PoliceElectionLayer/PoliceElectionLayer.csb";
    _root = LayoutLoader::createNode(file);
    // With no root the button and timeline pointers stay null, which is why the other methods
    // check them before each use.
    if (!_root) return;
    _timeline = LayoutLoader::createTimeline(file);
    // Attached to the root once here, so viewDidAppear only has to start the named animation.
    if (_timeline) _root->runAction(_timeline);
    _runButton = findNode<ui::Button>(_root, "btn_electionOk");
    if (_runButton) _runButton->addClickEventListener([this](Ref*) { answer(true); });
    _cancelButton = findNode<ui::Button>(_root, "btn_electionCancel");
    if (_cancelButton) _cancelButton->addClickEventListener([this](Ref*) { answer(false); });
    addChild(_root);
}

void SheriffElectedLayer::answer(bool run) {
    MiMusic::getInstrins()->showEffic(0);
    if (_electionResultCallback) _electionResultCallback(run);
    // Both buttons go, whichever was tapped, so one showing yields one answer.
    if (_runButton) _runButton->setVisible(false);
    if (_cancelButton) _cancelButton->setVisible(false);
}

void SheriffElectedLayer::viewDidAppear() {
    if (_timeline) _timeline->play("policeElectionAnimation", false);
}

void SheriffElectedLayer::viewDidDisappear() {
    // The next election starts with both answers offered again.
    if (_runButton) _runButton->setVisible(true);
    if (_cancelButton) _cancelButton->setVisible(true);
}

void SheriffElectedLayer::updateGameState(int state) {
    _lastState = state;
    setVisible(state == GameStates::stateSheriffSignUp);
}

void SheriffElectedLayer::setupElectionResultCallback(const std::function<void(bool)>& callback) {
    if (callback) _electionResultCallback = callback;
}
