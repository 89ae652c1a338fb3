/*
 * Shows the prophet's prompt and plays the card turn that reveals a checked player's side. The
 * result arrives as a notification, is copied as text, moved to the main thread, parsed and turned
 * into a card picture before the animation starts. The animation is one action sequence on the
 * back sprite, which also drives the front sprite and the root through targeted actions.
 * _checkRunning ties it to the game state: while it is set, the witch's turn does not hide the
 * layer.
 */
#include "NightProphetSkillLayer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "GameStates.h"
#include "NotificationNames.h"
#include "PlayerData.h"

using namespace engine;

namespace {

// The decimal text of an identity code; false for anything else.
bool parseIdentity(const std::string& text, int& identity) {
    // Without this test an empty text would pass as identity 0, because strtol returns 0 and
    // leaves end on the terminator.
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be used up: "3" gives 3, while "3x" stops at the x and fails. The int
    // limits matter where long is wider than int.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
    identity = static_cast<int>(value);
    return true;
}
}  // namespace

NightProphetSkillLayer* NightProphetSkillLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) NightProphetSkillLayer());
    if (!layer) return nullptr;
    // Observing starts after init has run, so the sprites have been looked up before a result can
    // come in.
    layer->observe(NotificationNames::kPerphetCheckUpResultInfo, [layer](Ref* object) { layer->getCheckUpPersonIdentity(object); });
    PhaseLayerFrame::logCreated("NightProphetSkillLayer");
    return layer;
}

NightProphetSkillLayer::~NightProphetSkillLayer() {
    engine::log("NightProphetSkillLayer 析构");
}

bool NightProphetSkillLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

void NightProphetSkillLayer::loadSubview() {
    _root = PhaseLayerFrame::loadRoot(this, "NightProphetSkillLayer/NightProphetSkillLayer.csb");
    _prompt = engine::findNode<Sprite>(_root, "s_prophetSign");
    _front = engine::findNode<Sprite>(_root, "s_identity_Sign");
    _back = engine::findNode<Sprite>(_root, "s_identity_SignBack");
    if (_front) _front->setVisible(false);
    if (_back) _back->setVisible(false);
}

void NightProphetSkillLayer::updateGameState(int state) {
    _lastState = state;
    if (state == GameStates::stateNightAction) {
        setVisible(PlayerData::selfIdentity == PlayerData::IDENTITY_PROPHET && PhaseLayerFrame::isSelfAlive());
        return;
    }
    // A running check finishes into the witch's turn.
    if (state == GameStates::stateWitchAction && _checkRunning) return;
    setVisible(false);
}

void NightProphetSkillLayer::getCheckUpPersonIdentity(Ref* object) {
    // The text is taken now: the posted object need not outlive the post.
    auto* text = dynamic_cast<String*>(object);
    if (!text) {
        engine::log("NightProphetSkillLayer: check result without an identity text, ignored");
        return;
    }
    std::string identityText = text->getString();
    liveness().runOnMainThread([this, identityText] { showCheckResult(identityText); });
}

void NightProphetSkillLayer::showCheckResult(const std::string& identityText) {
    // Tested when the main thread gets here, not when the result was posted, so a result that
    // comes through after the night action has ended is dropped. The visibility test also leaves
    // out players for whom updateGameState kept the layer hidden.
    if (PlayerData::gameState != GameStates::stateNightAction || !isVisible()) return;
    int identity = 0;
    if (!parseIdentity(identityText, identity)) {
        engine::log("NightProphetSkillLayer: check result \"%s\" is no identity code, ignored", identityText.c_str());
        return;
    }
    if (_front) {
        _front->setTexture(identity == PlayerData::IDENTITY_WOLF ? "NightProphetSkillLayer/npkl_IdCard_worf.png"
                                                                 : "NightProphetSkillLayer/npkl_IdCard_haoren.png");
    }
    playCheckUpAnimation();
}

void NightProphetSkillLayer::playCheckUpAnimation() {
    if (!_front || !_back) return;
    // A second result restarts the turn from the beginning instead of running two sequences on the
    // same sprites.
    _front->stopAllActions();
    _back->stopAllActions();
    _checkRunning = false;
    _front->setVisible(false);
    if (_prompt) _prompt->setVisible(false);

    // The back turns from 0 to -90 degrees, where it is edge-on, and is hidden there; the front
    // then turns from 90 to 0, so the two look like one card. The times add up to 0.1 + 0.5 + 0.5
    // + 2.0 + 1.0 = 4.1 s, or 3.1 s without a root to fade.
    std::vector<FiniteTimeAction*> steps = {
        CallFunc::create([this] { _checkRunning = true; }),
        OrbitCamera::create(0.1f, 1, 0, 0, 0, 0, 0),
        Show::create(),
        OrbitCamera::create(0.5f, 1, 0, 0, -90, 0, 0),
        Hide::create(),
        TargetedAction::create(_front, Sequence::create({Show::create(), OrbitCamera::create(0.5f, 1, 0, 90, -90, 0, 0)})),
        DelayTime::create(2.0f),
    };
    if (_root) steps.push_back(TargetedAction::create(_root, FadeOut::create(1.0f)));
    steps.push_back(CallFunc::create([this] {
        NotificationCenter::getInstance()->postNotification(NotificationNames::kNightActionOperateOver);
        setVisible(false);
        _checkRunning = false;
    }));
    _back->runAction(Sequence::create(steps));
}

void NightProphetSkillLayer::viewDidDisappear() {
    if (_front) _front->setVisible(false);
    if (_back) _back->setVisible(false);
    if (_prompt) _prompt->setVisible(true);
    if (_root) _root->setOpacity(255);
    _checkRunning = false;
    // When the layer is hidden in the middle of a check, stopping the back's actions also drops
    // the steps still to come, with the root's fade and the closing notification among them.
    if (_front) _front->stopAllActions();
    if (_back) _back->stopAllActions();
}
