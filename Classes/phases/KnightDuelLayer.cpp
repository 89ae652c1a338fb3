/*
 * Presents a knight's duel in two steps: first the title and both heads, then, after a delay, an
 * animated panel with the head of the loser. viewWillAppear fills both steps from the player data,
 * so the duel's seats and outcome must be known by then. viewDidAppear schedules the panel and
 * viewDidDisappear cancels it and hides it again.
 */
#include "KnightDuelLayer.h"

#include <string>

#include "engine/Engine.h"
#include "GameStates.h"
#include "KZImageView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "PhaseHeads.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"
#include "ViewParts.h"

using namespace engine;

namespace {
// Draws the panel over the duel view, which is added at the default order.
constexpr int kDeathPanelZ = 2;
}  // namespace

KnightDuelLayer* KnightDuelLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) KnightDuelLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    PhaseLayerFrame::logCreated("KnightDuelLayer");
    return layer;
}

KnightDuelLayer::~KnightDuelLayer() { engine::log("KnightDuelLayer  析构"); }

void KnightDuelLayer::loadSubview() {
    _root = LayoutLoader::createNode("DayKnightSkillLayer/DayKnightSkillLayer.csb");
    // A duel file that fails to load does not stop the death panel from being built below.
    if (_root) {
        _title = findNode<ui::Text>(_root, "txt_title");
        _reminder = findNode<ui::Text>(_root, "txt_reminder");
        _knightHead = findNode<KZImageView>(_root, "i_headImage1");
        _enemyHead = findNode<KZImageView>(_root, "i_headImage2");
        _knightNumber = findNode<Sprite>(_root, "s_seatNumber1");
        _enemyNumber = findNode<Sprite>(_root, "s_seatNumber2");
        addChild(_root);
    }

    const char* deathFile = "DeadInfoLayer/DeadInfoLayer.csb";
    _deathPanel = LayoutLoader::createNode(deathFile);
    if (!_deathPanel) return;
    _deathTimeline = LayoutLoader::createTimeline(deathFile);
    if (_deathTimeline) _deathPanel->runAction(_deathTimeline);
    _deadHead = LayoutLoader::createNode(PhaseHeads::kHeadFile);
    if (_deadHead) _deadHead->setPosition(0.f, 0.f);
    ViewParts::attach(this, _deadHead, _deathPanel, "s_deadHead");
    // The panel's file also serves announcements without a death; a duel has a loser, so that
    // picture stays hidden.
    if (Node* noDeath = findNode(_deathPanel, "i_noDeadInfo")) noDeath->setVisible(false);
    _deathPanel->setVisible(false);
    addChild(_deathPanel, kDeathPanelZ);
}

void KnightDuelLayer::updateGameState(int state) {
    _lastState = state;
    setVisible(state == GameStates::stateKnightDuel);
}

void KnightDuelLayer::viewWillAppear() {
    const int knight = PhaseLayerFrame::seatAtTable(PlayerData::knightSeatId, _seats);
    const int enemy = PhaseLayerFrame::seatAtTable(PlayerData::knightEnemySeatId, _seats);
    if (_title) {
        // Seats are 0-based and shown from 1: a knight at 2 and an enemy at 6 read as players 3
        // and 7.
        if (knight >= 0 && enemy >= 0) {
            _title->setString(std::to_string(knight + 1) + "号玩家向" + std::to_string(enemy + 1) + "号玩家发起决斗");
        } else {
            engine::log("KnightDuelLayer: duel seats %d and %d are not both at the table", PlayerData::knightSeatId,
                        PlayerData::knightEnemySeatId);
            // Clears the text so that the title of an earlier duel does not remain.
            _title->setString("");
        }
    }
    PhaseHeads::showSeat(_knightHead, _knightNumber, knight);
    PhaseHeads::showSeat(_enemyHead, _enemyNumber, enemy);
    // Exactly one of the two is shown as dead: the knight if the flag is set, otherwise the enemy.
    // The head is filled now, while its panel is still hidden.
    PhaseHeads::fillHead(_deadHead, PlayerData::isKnightDeadOfDuel ? knight : enemy);
}

void KnightDuelLayer::viewDidAppear() {
    // The key lets viewDidDisappear cancel this call.
    scheduleOnce([this](float) { showPKDeadInfo(); }, kDeathPanelDelay, kDeathPanelKey);
}

void KnightDuelLayer::showPKDeadInfo() {
    if (!_deathPanel) return;
    _deathPanel->setVisible(true);
    if (_deathTimeline) _deathTimeline->play("DeadInfoAnimation", false);
}

void KnightDuelLayer::viewDidDisappear() {
    if (_deathPanel) _deathPanel->setVisible(false);
    if (_deathTimeline) _deathTimeline->pause();
    // If the layer goes away within the two seconds, the pending call would otherwise reveal the
    // panel afterwards.
    unschedule(kDeathPanelKey);
}
