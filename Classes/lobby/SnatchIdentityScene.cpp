/*
 * Shows the role cards with their prices and lets the player claim one while a countdown runs. A
 * tap sends a claim and blocks further taps; the answer is not delivered by a call but left in
 * PlayerData, where a check every 0.2 s picks it up. The same check marks cards that have run out,
 * opens the table when the game begins, and returns to the menu if the table connection stays
 * closed too long.
 */
#include "SnatchIdentityScene.h"

#include <new>
#include <string>

#include "KZToastUtil.h"
#include "LocalStateData.h"
#include "MatchNetControl.h"
#include "MatchingReset.h"
#include "PayData.h"
#include "PlayerData.h"
#include "SnatchIdCardNode.h"
#include "TableSceneFactory.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"

using namespace engine;

SnatchIdentityScene* SnatchIdentityScene::create() {
    return initAndAutorelease(new (std::nothrow) SnatchIdentityScene());
}

bool SnatchIdentityScene::init() {
    if (!Scene::init()) return false;
    _countDown = 15;
    loadSubview();
    return true;
}

void SnatchIdentityScene::loadSubview() {
    _rootNode = LayoutLoader::createNode("SnatchIdentityScene/SnatchIdentityScene.csb");
    _txt_time = WidgetLookup::findAs<ui::Text>(_rootNode, "txt_time");
    const int rules = LocalStateData::gameRulesType;
    // Rules types 0, 1 and 2 get the first wolf picture, others the second; the remaining two
    // cards look the same in all of them.
    const bool standard = rules == 0 || rules == 1 || rules == 2;
    const std::string pictures[PlayerData::SNATCH_CARD_COUNT] = {
        standard ? "SnatchIdentityScene/sis_card_lang0.png" : "SnatchIdentityScene/sis_card_lang1.png",
        "SnatchIdentityScene/sis_card_min.png", "SnatchIdentityScene/sis_card_shen.png"};
    const int prices[PlayerData::SNATCH_CARD_COUNT] = {PayData::paySnatchID_wolf, PayData::paySnatchID_min,
                                                       PayData::paySnatchID_god};
    for (int i = 0; i < PlayerData::SNATCH_CARD_COUNT; ++i) {
        SnatchIdCardNode* card = SnatchIdCardNode::create();
        if (!card) continue;
        card->setupCardTexture(pictures[i]);
        card->setupMoney(prices[i]);
        // The tag carries the card's index to the click handler: the third card has tag 102, and
        // 102 - 100 gives index 2.
        card->setTag(100 + i);
        card->setupClickCallback([this](SnatchIdCardNode* clicked) { snatchIdClicked(clicked->getTag() - 100); });
        Node* box = WidgetLookup::find(_rootNode, "n_idBox_" + std::to_string(i + 1));
        (box ? box : static_cast<Node*>(this))->addChild(card);
        _cards.push_back(card);
    }
    if (_rootNode) addChild(_rootNode);
}

// Entering starts the timers but does not reset the countdown, which goes on from where it stood.
void SnatchIdentityScene::onEnter() {
    Scene::onEnter();
    schedule([this](float dt) { checkIdentity(dt); }, 0.2f, kCheckKey);
    schedule([this](float) { updateTime(); }, 1.0f, kTimeKey);
}

void SnatchIdentityScene::onExit() {
    Scene::onExit();
    unscheduleAllCallbacks();
}

// Stops at 0 and starts nothing there: leaving the stage is up to checkIdentity(). The first tick
// turns 15 into "14s".
void SnatchIdentityScene::updateTime() {
    if (_countDown > 0) --_countDown;
    if (_txt_time) _txt_time->setString(std::to_string(_countDown) + "s");
}

void SnatchIdentityScene::snatchIdClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_cards.size())) return;
    SnatchIdCardNode* card = _cards[index];
    // Needed even for a greyed card, whose top button still reports clicks.
    if (card->getCardState() != SnatchIdCardNode::Available || _claimPending) return;
    // A balance equal to the price is enough. Nothing is deducted here.
    if (UserData::money < card->getMoney()) {
        KZToastUtil::makeToast(this, "commonImage/toast_zuanShiBuZu.png");
        return;
    }
    if (!MatchNetControl::hasTable(LocalStateData::gameRulesType)) return;
    MatchNetControl::sendSnatchIdentity(LocalStateData::gameRulesType, index);
    // Set after the claim is sent, so a tap refused above does not block the next one.
    _claimPending = true;
}

void SnatchIdentityScene::checkIdentity(float dt) {
    SnatchResult& result = PlayerData::snatchResult;
    if (result.received) {
        // Cleared at once, so one answer is handled once and not again 0.2 s later. Success or
        // failure, the pending claim ends here.
        result.received = false;
        _claimPending = false;
        if (result.success) {
            log("抢身份成功");
            // With card index 1, card 1 becomes Claimed and cards 0 and 2 Closed. An index that is
            // no card leaves the states alone.
            if (PlayerData::isSnatchCard(result.cardIndex)) {
                for (int k = 0; k < static_cast<int>(_cards.size()); ++k) {
                    _cards[k]->setupCardState(k == result.cardIndex ? SnatchIdCardNode::Claimed
                                                                    : SnatchIdCardNode::Closed);
                }
            }
        } else {
            log("抢身份失败");
        }
    }
    for (int k = 0; k < static_cast<int>(_cards.size()); ++k) {
        // Runs after the answer is handled, so a card the player has just claimed keeps its sign
        // even if it was the last one. A Closed card can still turn Gone.
        if (!PlayerData::snatchRemainder[k] && _cards[k]->getCardState() != SnatchIdCardNode::Claimed) {
            _cards[k]->setupCardState(SnatchIdCardNode::Gone);
        }
    }
    if (PlayerData::isEnterGame) {
        // If no table can be opened, the timers keep running and the next check tries again.
        if (TableSceneFactory::replaceRunningScene(LocalStateData::gameRulesType)) unscheduleAllCallbacks();
        return;
    }
    // The game can only start on an open table connection.
    if (!MatchNetControl::isClosed(LocalStateData::gameRulesType, LocalStateData::gameArenaType)) {
        // Only an unbroken closure counts: 4 s closed, then one check that finds it open, and the
        // count starts again from 0.
        _closedFor = 0;
        return;
    }
    _closedFor += dt;
    if (_closedFor >= kGiveUpSeconds) {
        // Stopped first, so that no later check asks for the menu a second time.
        unscheduleAllCallbacks();
        MatchingReset::backToMenu("snatch stage: the table connection closed before the game");
    }
}
