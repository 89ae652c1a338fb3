/*
 * Shows a shrinking bar and a percentage during the night states, over a background chosen by rule
 * type. viewWillAppear starts a repeating tick that lowers one shared counter, and showTicks
 * redraws bar and text from it. viewDidDisappear stops the tick and refills the counter for the
 * next showing. The countdown only affects the display; it triggers nothing when it reaches zero.
 */
#include "NightCommonLayer.h"

#include <cstdio>
#include <new>

#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "GameStates.h"
#include "LocalStateData.h"
#include "PhaseLayerFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
const char* const kProgressSchedule = "schedule_progress";
}  // namespace

// The cast drops the fraction, so 3 of 8 gives "37%". A total of zero or less gives "0%" instead
// of dividing by it.
std::string getProgress(float value, float total) {
    int percent = total > 0 ? static_cast<int>(value / total * 100) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    return text;
}

NightCommonLayer* NightCommonLayer::create(int rulesType) {
    auto* layer = new (std::nothrow) NightCommonLayer(rulesType);
    if (layer && layer->init()) {
        layer->autorelease();
        PhaseLayerFrame::logCreated("NightCommonLayer");
        return layer;
    }
    delete layer;
    return nullptr;
}

NightCommonLayer::~NightCommonLayer() { engine::log("NightCommonLayer 析构函数"); }

bool NightCommonLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    return true;
}

void NightCommonLayer::loadSubview() {
    _root = PhaseLayerFrame::loadRoot(this, "NightCommonLayer/NightCommonLayer.csb");
    _bar = engine::findNode<Sprite>(_root, "s_progress1");
    _percentage = engine::findNode<ui::Text>(_root, "txt_progress");
    // The role lines stay as designed; they are only looked up.
    _actionWorf = engine::findNode<ui::Text>(_root, "txt_action_worf");
    _actionProphet = engine::findNode<ui::Text>(_root, "txt_action_prophet");
    _actionGuard = engine::findNode<ui::Text>(_root, "txt_action_gurad");
    _actionWarlock = engine::findNode<ui::Text>(_root, "txt_action_warlock");
    if (_bar) {
        // The full size is kept because showTicks changes the sprite's texture rectangle, and with
        // it the content size; measuring again later would shrink an already shortened bar.
        _barWidth = _bar->getContentSize().width;
        _barHeight = _bar->getContentSize().height;
    }
    std::string background;
    switch (_rulesType) {
        case LocalStateData::RULES_STANDARD_12:
        case LocalStateData::RULES_STANDARD_6: background = "NightCommonLayer/ncl_BJ.png"; break;
        case LocalStateData::RULES_BEAR_12:
        case LocalStateData::RULES_BEAR_6: background = "NightCommonLayer/ncl_bearBJ.png"; break;
        default: break;  // the designer file's picture stays
    }
    if (!background.empty()) {
        if (auto* image = engine::findNode<ui::ImageView>(_root, "background")) image->loadTexture(background);
    }
}

void NightCommonLayer::updateGameState(int state) {
    _lastState = state;
    // Both states keep the layer visible, so a change from one to the other doesn't hide it.
    setVisible(state == GameStates::stateNightAction || state == GameStates::stateWitchAction);
}

void NightCommonLayer::viewWillAppear() {
    schedule([this](float) { tick(); }, kTickSeconds, kProgressSchedule);
}

void NightCommonLayer::viewDidDisappear() {
    // Stops the tick before the refill, so the counter stays full while the layer is hidden.
    unschedule(kProgressSchedule);
    _ticks = kFullTicks;
    // Redraws at once, or the next showing would open with the old bar until its first tick.
    showTicks();
}

void NightCommonLayer::tick() {
    // The schedule goes on after the count runs out; without this floor the bar's width would turn
    // negative.
    if (--_ticks < 0) _ticks = 0;
    showTicks();
}

void NightCommonLayer::showTicks() {
    // With half the ticks left the ratio is 0.5: a bar 200 wide is cut to 100 and the text reads
    // "50%".
    float ratio = static_cast<float>(_ticks) / kFullTicks;
    // The bar shortens from its right end.
    if (_bar) _bar->setTextureRect(Rect(0, 0, _barWidth * ratio, _barHeight));
    if (_percentage) _percentage->setString(getProgress(static_cast<float>(_ticks), kFullTicks));
}
