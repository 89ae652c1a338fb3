/*
 * Tells the players whether the bear roared, by switching the picture and two texts of one loaded
 * layout. updateGameState() decides visibility from the game state, while viewWillAppear() fills
 * in the result from PlayerData.
 */
#include "DayBearRoarReminderLayer.h"

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"
#include "GameStates.h"
#include "PhaseLayerFrame.h"
#include "PlayerData.h"

using namespace engine;

namespace {
}

DayBearRoarReminderLayer* DayBearRoarReminderLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) DayBearRoarReminderLayer());
    if (!layer) return nullptr;
    // Loaded here because this class has no init() of its own to do it.
    layer->loadSubview();
    PhaseLayerFrame::logCreated("DayBearRoarReminderLayer");
    return layer;
}

DayBearRoarReminderLayer::~DayBearRoarReminderLayer() { engine::log("DayBearRoarReminderLayer 析构"); }

void DayBearRoarReminderLayer::loadSubview() {
    _root = LayoutLoader::createNode("DayBearRoarReminderLayer/DayBearRoarReminderLayer.csb");
    // Without the layout, the node pointers stay null, which is why viewWillAppear() tests each
    // one before use.
    if (!_root) return;
    _roarSign = findNode<Sprite>(_root, "s_RoarSign");
    _roarTitle = findNode<ui::Text>(_root, "txt_RoarTitle");
    _roarReminder = findNode<ui::Text>(_root, "txt_RoarReminder");
    addChild(_root);
}

void DayBearRoarReminderLayer::updateGameState(int state) {
    _lastState = state;
    if (state == GameStates::stateBearRoar) {
        showAnimation();
    } else {
        // Leaving the state hides the layer at once, without the fade that hideAnimation() would
        // run.
        setVisible(false);
    }
}

void DayBearRoarReminderLayer::viewWillAppear() {
    // Read at each appearance, so PlayerData::isBearRoar must already hold this morning's result
    // when the layer is about to show.
    bool roared = PlayerData::isBearRoar;
    if (_roarSign) {
        _roarSign->setTexture(roared ? "DayBearRoarReminderLayer/dbrrl_RoarSign.png"
                                     : "DayBearRoarReminderLayer/dbrrl_noRoarSign.png");
    }
    if (_roarTitle) _roarTitle->setString(roared ? "熊咆哮了" : "熊没有咆哮");
    if (_roarReminder) _roarReminder->setString(roared ? "证明熊身边有狼人" : "证明熊身边都是好人");
}

void DayBearRoarReminderLayer::showAnimation() { PhaseLayerFrame::showAnimation(this, _root); }

void DayBearRoarReminderLayer::hideAnimation() { PhaseLayerFrame::hideAnimation(this, _root); }
