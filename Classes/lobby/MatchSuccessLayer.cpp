/*
 * Draws the ready check and drives it with two timers that showing starts and hiding stops. The
 * 0.3 s poll reads the flags in PlayerData, redraws the seats, and hides the overlay when the
 * check fails or the next stage begins; the 1 s countdown hides it when time is up. Hiding also
 * puts heads, button and countdown back for the next use. On a start or a timeout the overlay is
 * hidden before the owner's callback runs, so the callback finds it already reset.
 */
#include "MatchSuccessLayer.h"

#include <algorithm>
#include <new>
#include <string>

#include "KZImageView.h"
#include "MatchHeadNode.h"
#include "MiMusic.h"
#include "PlayerData.h"
#include "Tools.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchListener.h"

using namespace engine;

namespace {
const Color3B kReadyTint(255, 255, 255);
const Color3B kWaitingTint(111, 111, 111);

// With 3 of 12 seats ready this gives "3/12已经就绪".
std::string readyText(int ready, int seats) {
    return Tools::f_UTF8(std::to_string(ready) + "/" + std::to_string(seats) + "已经就绪");
}
}  // namespace

MatchSuccessLayer* MatchSuccessLayer::create(MatchPlayerNumberType seats, const std::function<void()>& ready,
                                             const std::function<void()>& allReady) {
    auto* layer = initAndAutorelease(new (std::nothrow) MatchSuccessLayer(seats));
    if (!layer) return nullptr;
    layer->setReadyBtnClickedCallback(ready);
    layer->setAllPlayerReadyCallback(allReady);
    return layer;
}

// The seat count is capped at SEAT_COUNT because seat numbers index PlayerData::allPlayerImg and
// playerReady directly.
MatchSuccessLayer::MatchSuccessLayer(MatchPlayerNumberType seats)
    : _numberType(seats), _seats(std::min(static_cast<int>(seats), PlayerData::SEAT_COUNT)) {
    loadSubview();
    log("匹配成功界面的人数 %d", _seats);
}

MatchSuccessLayer::~MatchSuccessLayer() { unscheduleAllCallbacks(); }

void MatchSuccessLayer::loadSubview() {
    addChild(TouchListener::createSwallowingAll(), -1);
    _rootNode = LayoutLoader::createNode("PipeiLayer/MatchSuccessLayer.csb");
    _btn_enterGame = WidgetLookup::findAs<ui::Button>(_rootNode, "btn_enterGame");
    if (_btn_enterGame) {
        _btn_enterGame->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::ENDED) readyToPlayBtnOnClicked();
        });
    }
    _txt_readyNumber = WidgetLookup::findAs<ui::Text>(_rootNode, "txt_readyNumber");
    _txt_countDownNumber = WidgetLookup::findAs<ui::Text>(_rootNode, "txt_countDownNumber");
    if (_txt_readyNumber) _txt_readyNumber->setString(readyText(0, _seats));
    if (_txt_countDownNumber) _txt_countDownNumber->setString(std::to_string(_countDown));
    // The layout names its holders by table size and counts them from 1: seat 0 of a 6-seat table
    // goes into "n_head_6_1", seat 11 of a 12-seat one into "n_head_12_12".
    const std::string holder = _numberType == MatchPlayerNumberType6 ? "n_head_6_" : "n_head_12_";
    for (int i = 0; i < _seats; ++i) {
        MatchHeadNode* head = MatchHeadNode::create();
        if (!head) continue;
        // Under the view itself when the layout lacks the holder, so the head
        // lives as long as the overlay.
        Node* place = _rootNode ? WidgetLookup::find(_rootNode, holder + std::to_string(i + 1)) : nullptr;
        (place ? place : static_cast<Node*>(this))->addChild(head);
        // The list only refers to the heads; the node each was added to keeps it alive.
        _heads.push_back(head);
    }
    if (_rootNode) addChild(_rootNode);
}

void MatchSuccessLayer::setVisible(bool visible) {
    if (visible) viewWillAppear();
    log("setupOfMenuLayer visible");
    Layer::setVisible(visible);
    if (!visible) viewDidDisappear();
}

// The countdown is not reset here but on hiding, so a second show without a hide between goes on
// from the current number.
void MatchSuccessLayer::viewWillAppear() {
    log("viewWillAppear");
    MiMusic::getInstrins()->showEffic(5);
    schedule([this](float) { pollReady(); }, 0.3f, kPollKey);
    schedule([this](float) { countDown(); }, 1.0f, kCountDownKey);
    for (int i = 0; i < static_cast<int>(_heads.size()); ++i) {
        if (KZImageView* picture = _heads[i]->headImage()) {
            picture->loadWebImageTexture(PlayerData::allPlayerImg[i], "commonImage/definedHead_100.png");
        }
    }
}

// Seat signs, tints and the ready count are rebuilt from PlayerData on each poll, so a seat that
// loses its ready flag is dimmed again.
void MatchSuccessLayer::pollReady() {
    int ready = 0;
    for (int i = 0; i < static_cast<int>(_heads.size()); ++i) {
        const bool seatReady = PlayerData::playerReady[i];
        WidgetLookup::setVisible(_heads[i]->readySign(), seatReady);
        if (KZImageView* picture = _heads[i]->headImage()) picture->setColor(seatReady ? kReadyTint : kWaitingTint);
        if (seatReady) ++ready;
    }
    if (_txt_readyNumber) _txt_readyNumber->setString(readyText(ready, _seats));
    if (PlayerData::playerReadyFail) {
        // The flag is used up here, so one failure hides the overlay once. Hiding comes before the
        // textures are dropped, because it first switches the heads to the default picture.
        PlayerData::playerReadyFail = false;
        setVisible(false);
        // The downloaded head pictures of this room are not needed again.
        for (int i = 0; i < _seats; ++i) {
            const std::string& address = PlayerData::allPlayerImg[i];
            if (!address.empty() && address != "nopic") TextureCache::getInstance()->removeTextureForKey(address);
        }
    }
    // Hiding clears neither of these two flags, so the owner's callback can still read them to
    // choose between the snatch stage and the table.
    if (PlayerData::isEnterSnatchIdStage || PlayerData::isEnterGame) {
        setVisible(false);
        if (_allReady) _allReady();
    }
}

void MatchSuccessLayer::countDown() {
    --_countDown;
    if (_txt_countDownNumber) _txt_countDownNumber->setString(std::to_string(std::max(_countDown, 0)));
    // The display stops at 0 but the count goes on to -5: from 20 that takes 25 ticks, which
    // leaves about 5 s at zero for a late start to arrive.
    if (_countDown < -4) {
        setVisible(false);
        if (_timeout) _timeout();
    }
}

void MatchSuccessLayer::viewDidDisappear() {
    log("viewDidDisappear");
    unschedule(kPollKey);
    unschedule(kCountDownKey);
    if (_btn_enterGame) _btn_enterGame->setEnabled(true);
    _countDown = kCountDownStart;
    if (_txt_countDownNumber) _txt_countDownNumber->setString(std::to_string(_countDown));
    // The owner's poll opens this overlay when isMatching is set, so a flag left over from this
    // match would open it again in the next search.
    PlayerData::isMatching = false;
    for (int i = 0; i < static_cast<int>(_heads.size()); ++i) {
        PlayerData::playerReady[i] = false;
        if (KZImageView* picture = _heads[i]->headImage()) {
            picture->loadTexture("commonImage/definedHead_80.png");
            picture->setColor(kWaitingTint);
        }
        WidgetLookup::setVisible(_heads[i]->readySign(), false);
    }
}

void MatchSuccessLayer::readyToPlayBtnOnClicked() {
    MiMusic::getInstrins()->showEffic(0);
    // One press per showing: the button stays disabled until the overlay is hidden.
    if (_btn_enterGame) _btn_enterGame->setEnabled(false);
    if (_ready) _ready();
}
