/*
 * Shows the local player's role as a card that turns from its back to its front. Creation loads
 * the two sprites and paints the front by identity code, the game state controls visibility, and
 * viewDidAppear starts the flip. The flip is one action sequence run by the back sprite, which
 * also drives the front.
 */
#include "IdentityShowLayer.h"

#include <new>

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "GameStates.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

using namespace engine;

namespace {
constexpr float kRestSeconds = 0.8f;
}  // namespace

IdentityShowLayer* IdentityShowLayer::create(int identity) {
    auto* layer = new (std::nothrow) IdentityShowLayer();
    if (layer && layer->init()) {
        // Has to follow init, which finds the front sprite that this call paints.
        layer->setupRoleIdentity(identity);
        layer->autorelease();
        PhaseLayerFrame::logCreated("IdentityShowLayer");
        return layer;
    }
    delete layer;
    return nullptr;
}

IdentityShowLayer::~IdentityShowLayer() { engine::log("IdentityShowLayer  析构"); }

bool IdentityShowLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

void IdentityShowLayer::loadSubview() {
    _root = PhaseLayerFrame::loadRoot(this, "IdentityShowLayer/IdentityShowLayer.csb");
    _front = engine::findNode<Sprite>(_root, "s_identity");
    _back = engine::findNode<Sprite>(_root, "s_identity_back");
}

std::string IdentityShowLayer::rolePicture(int identity) {
    switch (identity) {
        case PlayerData::IDENTITY_WOLF: return "IdentityShowLayer/isl_id_killing.png";
        case PlayerData::IDENTITY_VILLAGER: return "IdentityShowLayer/isl_id_min.png";
        case PlayerData::IDENTITY_HUNTER: return "IdentityShowLayer/isl_id_hunter.png";
        case PlayerData::IDENTITY_PROPHET: return "IdentityShowLayer/isl_id_prophet.png";
        case PlayerData::IDENTITY_WITCH: return "IdentityShowLayer/isl_id_warlock.png";
        case PlayerData::IDENTITY_GUARD: return "IdentityShowLayer/isl_id_guard.png";
        case PlayerData::IDENTITY_BEAR: return "IdentityShowLayer/isl_id_bear.png";
        case PlayerData::IDENTITY_KNIGHT: return "IdentityShowLayer/isl_id_qiShi.png";
        case PlayerData::IDENTITY_WHITE_WOLF_KING: return "IdentityShowLayer/isl_id_worfking.png";
        default: return "";
    }
}

void IdentityShowLayer::setupRoleIdentity(int identity) {
    if (identity < 0) return;
    _identity = identity;
    std::string picture = rolePicture(identity);
    if (_front && !picture.empty()) _front->setTexture(picture);
}

void IdentityShowLayer::updateGameState(int state) {
    _lastState = state;
    setVisible(state == GameStates::stateShowIdentity);
}

// A duration of 1 gives two half turns of 0.5 s; with the rest before them the flip takes 1.8 s.
void IdentityShowLayer::viewDidAppear() { openCard(1.0f); }

void IdentityShowLayer::openCard(float duration) {
    if (!_front || !_back) return;
    // Stops a flip still under way, so that two sequences don't turn the same sprites at once.
    _front->stopAllActions();
    _back->stopAllActions();
    _front->setVisible(false);
    float half = duration / 2;
    // The first orbit has no change of angle: it serves as the rest and also sets the back to
    // angle 0, which an earlier flip left at -90. The back then goes from 0 to -90 and the front
    // from 90 to 0, so the swap happens while both are edge-on. The front's half is part of this
    // sequence, so stopping the back's actions ends it too.
    _back->runAction(Sequence::create({
        Show::create(),
        OrbitCamera::create(kRestSeconds, 1, 0, 0, 0, 0, 0),
        OrbitCamera::create(half, 1, 0, 0, -90, 0, 0),
        Hide::create(),
        TargetedAction::create(_front, Sequence::create({Show::create(), OrbitCamera::create(half, 1, 0, 90, -90, 0, 0)})),
    }));
}
