/*
 * Manages an end-speech button and a quit button across the speech states. updateGameState stores
 * the state first, because the button code reads _lastState to tell the candidates' speeches from
 * the others. A hidden layer then resets its buttons in viewWillAppear, while a visible one is
 * rebuilt through resetUI. The scene reports the speaker through setupSelfSpeak, and taps leave
 * through the two callbacks.
 */
#include "SpeakLayer.h"

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "GameStates.h"
#include "MiMusic.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"
#include "TableRules.h"

using namespace engine;

// The centre is the midpoint of the pair: (369 + 621) / 2 = 495, so a lone button sits exactly
// between the two places.
const Vec2 SpeakLayer::kCentre(495.f, 62.5f);
const Vec2 SpeakLayer::kLeftOfPair(369.f, 62.5f);
const Vec2 SpeakLayer::kRightOfPair(621.f, 62.5f);

SpeakLayer* SpeakLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) SpeakLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    PhaseLayerFrame::logCreated("SpeakLayer");
    return layer;
}

SpeakLayer::~SpeakLayer() { engine::log("SpeakLayer 析构"); }

void SpeakLayer::loadSubview() {
    _root = LayoutLoader::createNode("ChangeSayLayer/ChangeSayLayer.csb");
    if (!_root) return;
    _sayEndButton = findNode<ui::Button>(_root, "btn_sayEnd");
    if (_sayEndButton) _sayEndButton->addClickEventListener([this](Ref*) { endSpeakClicked(); });
    _giveupButton = findNode<ui::Button>(_root, "btn_giveup");
    if (_giveupButton) _giveupButton->addClickEventListener([this](Ref*) { giveupClicked(); });
    if (_sayEndButton) _sayEndButton->setVisible(false);
    if (_giveupButton) _giveupButton->setVisible(false);
    addChild(_root);
}

bool SpeakLayer::isSelfCandidate() {
    int seat = PlayerData::selfSeatId;
    // isSeat comes first because the seat is used as an index into sheriffUp.
    return PlayerData::isSeat(seat) && PlayerData::sheriffUp[seat] == 1;
}

void SpeakLayer::endSpeakClicked() {
    MiMusic::getInstrins()->showEffic(0);
    setupSelfSpeak(false);
    if (_lastState == GameStates::stateSheriffSpeech && _giveupButton) _giveupButton->setPosition(kCentre);
    if (_endSpeakCallback) _endSpeakCallback();
}

void SpeakLayer::giveupClicked() {
    MiMusic::getInstrins()->showEffic(0);
    if (_giveupButton) _giveupButton->setVisible(false);
    // Once the quit button is gone, the end button moves from x 621 to the centre at 495.
    if (_lastState == GameStates::stateSheriffSpeech && _sayEndButton) _sayEndButton->setPosition(kCentre);
    if (_exitElectionCallback) _exitElectionCallback();
}

void SpeakLayer::updateGameState(int state) {
    _lastState = state;
    if (!TableRules::isSpeechState(state)) {
        setVisible(false);
        return;
    }
    // Going from one speech state to the next leaves the layer visible, so the buttons have to be
    // rebuilt directly.
    if (isVisible()) {
        resetUI();
    } else {
        setVisible(true);
    }
}

void SpeakLayer::resetButtons() {
    if (_sayEndButton) {
        _sayEndButton->setVisible(false);
        _sayEndButton->setPosition(kCentre);
    }
    if (_giveupButton) {
        _giveupButton->setVisible(false);
        _giveupButton->setPosition(kCentre);
        // Needs _lastState to be the new state already; in the other speech states the quit button
        // stays hidden as set above.
        if (_lastState == GameStates::stateSheriffSpeech && isSelfCandidate()) _giveupButton->setVisible(true);
    }
}

void SpeakLayer::viewWillAppear() {
    // The end-speech button waits for the scene to say the player speaks.
    resetButtons();
}

void SpeakLayer::resetUI() {
    resetButtons();
    // resetButtons has just hidden the end button, so the speaker is taken from sayId again. The
    // isSeat check keeps two equal but invalid ids from passing as the own turn.
    setupSelfSpeak(PlayerData::isSeat(PlayerData::selfSeatId) && PlayerData::sayId == PlayerData::selfSeatId);
}

void SpeakLayer::setupSelfSpeak(bool isSelf) {
    _selfSpeak = isSelf;
    // Only the candidates' speeches can show both buttons, so only there are they moved apart;
    // elsewhere the end button keeps the centre that resetButtons gave it.
    if (_lastState == GameStates::stateSheriffSpeech) {
        if (_sayEndButton) _sayEndButton->setPosition(isSelf ? kRightOfPair : kCentre);
        if (_giveupButton) _giveupButton->setPosition(isSelf ? kLeftOfPair : kCentre);
    }
    if (_sayEndButton) _sayEndButton->setVisible(isSelf);
}

void SpeakLayer::setupEndSpeakCallback(const std::function<void()>& callback) { _endSpeakCallback = callback; }

void SpeakLayer::setupExitElectionCallback(const std::function<void()>& callback) {
    _exitElectionCallback = callback;
}
