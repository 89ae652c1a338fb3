#include "VariantTableScene.h"

#include "DayProgressNode.h"
#include "HeadBoxOfGameNode.h"
#include "MiMusic.h"
#include "NotificationNames.h"
#include "PlayerData.h"
#include "TableLeave.h"
#include "TableRequests.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "GameGiftShowLayer.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"

namespace {
const char* const kPollKey = "updateOfGame";
const char* const kStateTimeKey = "updateStateTime";
const char* const kReconnectKey = "reconnect";
}  // namespace

VariantTableScene::VariantTableScene(const VariantTraits& traits) : _traits(traits), _voiceRoom(traits.table) {
    engine::log("_gameRuleType = %d , _gamePlayerTotal = %d", _traits.rulesType, _traits.table.seats);
    // Bought time confirmed after the player left the last table outlives the
    // table state's reset; it belongs to no speech of this one.
    PlayerData::isUpdateAddTime = false;
    registerNotification();
    listFlags();
    initHeadsClickedCallback();  // before the heads are built: each head gets it
    loadSubview();
    initScheduler();
    enterVideoRoom();
    selectGiftAndRoleBtnWithIndex(1, false);
    MiMusic::getInstrins()->stopBgSound();
}

VariantTableScene::~VariantTableScene() {
    engine::log("%s 析构", _traits.className);
    unscheduleAllCallbacks();
    TableLeave::dropHeadTextures({_traits.table, PlayerData::selfSeatId});
    PlayerData::resetAll();
    for (engine::Timeline* timeline : _ownedTimelines) timeline->release();
}

HeadBoxOfGameNode* VariantTableScene::head(int seat) const {
    if (!_traits.table.isSeat(seat) || seat >= static_cast<int>(_headBoxes.size())) return nullptr;
    return _headBoxes.at(seat);
}

TableRules::LocalPlayer VariantTableScene::self() const { return TableRules::LocalPlayer::fromTable(_traits.table); }

void VariantTableScene::registerNotification() {
    observe(NotificationNames::kAppWillEnterForeground, [this](engine::Ref* object) { appWillEnterForeground(object); });
}

void VariantTableScene::initHeadsClickedCallback() {
    headsClickedCallback = [this](int seat) { onSeatTapped(seat); };
}

void VariantTableScene::initScheduler() {
    schedule([this](float dt) { updateOfGame(dt); }, 0.1f, kPollKey);
    schedule([this](float) { updateStateTime(); }, 1.0f, kStateTimeKey);
    schedule([this](float) { reconnectIfDown(); }, 2.0f, kReconnectKey);
}

void VariantTableScene::resetStateTime(int seconds, int warn) {
    _countdown.reset(seconds);
    if (_dayProgressNode) _dayProgressNode->setupProgressTime(seconds, seconds, warn);
}

void VariantTableScene::addStateTime(int seconds) {
    _countdown.add(seconds);
    if (_dayProgressNode) _dayProgressNode->addProgressTime(seconds);
}

void VariantTableScene::updateStateTime() {
    // The count only drives the warning; the bar runs its own timer.
    if (_countdown.tick(_gameState, false).warn) {
        showTimeEndAnimation();
    } else {
        stopTimeEndAnimation();
    }
    if (_showDay != PlayerData::dayCount) {
        _showDay = PlayerData::dayCount;
        if (_txt_day) _txt_day->setString(std::to_string(_showDay));
    }
}

void VariantTableScene::reconnectIfDown() {
    // After the game over nothing is rejoined, though the table itself
    // closed the connection.
    if (PlayerData::gameState == TableRules::stateGameOver || PlayerData::isConnecting) {
        WidgetLookup::setVisible(_reConnectNode, false);
        return;
    }
    WidgetLookup::setVisible(_reConnectNode, true);
    _traits.requests->reConnectGame();
}

void VariantTableScene::appWillEnterForeground(engine::Ref*) {
    if (engine::Director::getInstance()->getRunningScene() != this) return;
    liveness().runOnMainThread([this] {
        engine::log("_gameState == %d， PlayerData::gameState  = %d", _gameState, PlayerData::gameState);
        // A state the server moved to meanwhile is entered in full; the state
        // entered before is shown again, repeating nothing it used up.
        const TableRules::EntryPass pass = TableRules::foregroundPass(_gameState, PlayerData::gameState);
        _gameState = PlayerData::gameState;
        gameStateUpdate(pass);
    });
}

void VariantTableScene::quitGame() {
    // Every schedule goes, the run-once closures too; the menu replaces the
    // table at the next frame and frees it.
    unscheduleAllCallbacks();
    stopObserving(NotificationNames::kAppWillEnterForeground);
    MiMusic::getInstrins()->stopAllMusicAndEffect();
    TableLeave::leave(*this, {}, true, _voiceRoom, *_traits.requests, {_traits.table, PlayerData::selfSeatId});
}

void VariantTableScene::enterVideoRoom() { _voiceRoom.enter(); }

void VariantTableScene::quitVideoRoom() { _voiceRoom.quit(); }

void VariantTableScene::changeRole() { _voiceRoom.followSpeaker(); }
