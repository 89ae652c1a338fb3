/*
 * Shows the waiting overlay with a count of gathered players, a looping countdown and two
 * animations. The constructor builds the whole view, while viewWillAppear starts the timer and the
 * animations and viewDidDisappear stops them and restores the starting values, so one layer can be
 * shown repeatedly. Between the two, tick copies PlayerData::matchingNumber to the screen once a
 * second.
 */
#include "MatchLoadingLayer.h"

#include <new>

#include "GameChatLayer.h"
#include "GameChatMsgCell.h"
#include "LocalStateData.h"
#include "MiMusic.h"
#include "PlayerData.h"
#include "Tools.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchListener.h"

using namespace engine;

namespace {
constexpr const char* kFile = "PipeiLayer/PipeiLoadingLayer.csb";

// With 3 gathered of 12 seats the text starts with "3/12".
std::string readyText(int gathered, int seats) {
    return Tools::f_UTF8(std::to_string(gathered) + "/" + std::to_string(seats) + "已经就绪");
}
}  // namespace

MatchLoadingLayer* MatchLoadingLayer::create(const std::function<void()>& cancel) {
    auto* layer = new (std::nothrow) MatchLoadingLayer();
    // The constructor has already built the button by now; that works because its handler reads
    // _cancel only when pressed.
    if (layer) layer->_cancel = cancel;
    return initAndAutorelease(layer);
}

MatchLoadingLayer::MatchLoadingLayer() {
    log("MatchLoadingLayer");
    loadSubview();
}

// The scheduled tick captures this, so the timer must go with the layer even if viewDidDisappear
// has not run.
MatchLoadingLayer::~MatchLoadingLayer() { unschedule(kTimerKey); }

void MatchLoadingLayer::loadSubview() {
    log("MatchLoadingLayer  loadSubview");
    // Nothing under the overlay can be touched while it is shown.
    addChild(TouchListener::createSwallowingAll(), -1);
    _rootNode = LayoutLoader::createNode(kFile);
    if (_rootNode) addChild(_rootNode);
    _txt_ready = WidgetLookup::findAs<ui::Text>(_rootNode, "txt_ready");
    // The time label is looked up inside txt_loading, so moving it in the layout breaks this
    // lookup.
    _txt_time = WidgetLookup::findAs<ui::Text>(WidgetLookup::find(_rootNode, "txt_loading"), "txt_time");
    if (_txt_time) _txt_time->setString(std::to_string(_timer));
    if (auto* cancel = WidgetLookup::findAs<ui::Button>(_rootNode, "btn_cancel")) {
        cancel->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::ENDED) cancelMatchBtnOnClicked();
        });
    }
    if (_rootNode) {
        // Two timelines come from the same file so that the center and number animations can run
        // side by side.
        _centerTimeline = LayoutLoader::createTimeline(kFile);
        _numberTimeline = LayoutLoader::createTimeline(kFile);
        if (_centerTimeline) _rootNode->runAction(_centerTimeline);
        if (_numberTimeline) _rootNode->runAction(_numberTimeline);
    }
    _chatLayer = GameChatLayer::create();
    if (_chatLayer) {
        _chatLayer->setupChatLayerLayout(Vec2(353, 60), Vec2(352, 550));
        _chatLayer->setupIsDownSlide(false);
        addChild(_chatLayer, 1);
    }
}

// The seat count follows the rules type, for example 11 gives 9 seats, and another type keeps the
// previous count. The text shows 1 gathered until the first tick, a second later, reads the real
// number.
void MatchLoadingLayer::viewWillAppear() {
    switch (LocalStateData::gameRulesType) {
        case 0:
        case 10: _seats = 12; break;
        case 1:
        case 11: _seats = 9; break;
        case 2:
        case 12: _seats = 6; break;
        default: break;
    }
    if (_txt_ready) _txt_ready->setString(readyText(1, _seats));
    schedule([this](float) { tick(); }, 1.0f, kTimerKey);
    if (_centerTimeline) _centerTimeline->play("centerAnimation", true);
    if (_numberTimeline) _numberTimeline->play("numberAnimation", true);
}

void MatchLoadingLayer::tick() {
    // Zero is still displayed: from 1 the label goes to 0, and the next tick wraps it to
    // kTimerStart. Running out ends nothing, it only restarts the count.
    if (--_timer < 0) _timer = kTimerStart;
    if (_txt_ready) _txt_ready->setString(readyText(PlayerData::matchingNumber, _seats));
    if (_txt_time) _txt_time->setString(std::to_string(_timer));
}

void MatchLoadingLayer::viewDidDisappear() {
    // Resets the shared count as well, so the next wait does not begin with the number left by
    // this one.
    PlayerData::matchingNumber = 1;
    unschedule(kTimerKey);
    _timer = kTimerStart;
    if (_txt_time) _txt_time->setString(std::to_string(_timer));
    if (_centerTimeline) _centerTimeline->pause();
    if (_numberTimeline) _numberTimeline->pause();
}

void MatchLoadingLayer::cancelMatchBtnOnClicked() {
    MiMusic::getInstrins()->showEffic(0);
    // The callback is optional; the overlay hides either way. Stopping the timer is left to
    // viewDidDisappear.
    if (_cancel) _cancel();
    setVisible(false);
}
