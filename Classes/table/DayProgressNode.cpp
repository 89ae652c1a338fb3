/*
 * Runs a phase countdown from three numbers: seconds left, full length and warning threshold.
 * Setup only stores them. Showing the node draws them once and starts a keyed 0.1 s tick, which
 * lowers the time left, redraws and picks the text colour. Hiding stops the tick and clears the
 * numbers, so they must be set again before each show.
 */
#include "DayProgressNode.h"

#include <algorithm>
#include <new>

#include "engine/Log.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {
const char* const kTickKey = "schedule_progressUpdate";
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kRed(255, 0, 0, 255);
}  // namespace

DayProgressNode* DayProgressNode::create() {
    auto* node = engine::initAndAutorelease(new (std::nothrow) DayProgressNode());
    if (!node) return nullptr;
    engine::log("DayProgressNode create success");
    return node;
}

DayProgressNode::DayProgressNode() : currentTime(0), countTime(0), warningTime(-1) { loadSubview(); }

DayProgressNode::~DayProgressNode() {
    unschedule(kTickKey);
    engine::log("DayProgressNode 析构");
}

void DayProgressNode::loadSubview() {
    rootNode = engine::LayoutLoader::createNode("DayProgressNode/DayProgressNode.csb");
    if (rootNode) addChild(rootNode);
    progressBar = WidgetLookup::findAs<engine::ui::LoadingBar>(rootNode, "lb_progress1");
    timeText = WidgetLookup::findAs<engine::ui::Text>(rootNode, "txt_progressTime");
    if (timeText) timeText->setTextColor(kWhite);
}

void DayProgressNode::setupProgressTime(float current, float count, float warning) {
    currentTime = current;
    countTime = count;
    warningTime = warning;
}

// -1 switches the red warning off, since the tick tests the threshold only when it is above 0.
void DayProgressNode::setupProgressTime(float current, float count) { setupProgressTime(current, count, -1); }

// Raising both keeps the seconds already used unchanged: 10 of 40 s (25%) plus 20 s becomes 30 of
// 60 s (50%). The new values are drawn on the next tick.
void DayProgressNode::addProgressTime(float seconds) {
    countTime += seconds;
    currentTime += seconds;
}

// Divides by countTime, so both callers return first when it is not positive. The cast drops the
// fraction: 9.9 s left reads 9.
void DayProgressNode::showTime() {
    if (progressBar) progressBar->setPercent(currentTime / countTime * 100);
    if (timeText) timeText->setString(std::to_string(static_cast<int>(currentTime)));
}

void DayProgressNode::viewDidAppear() {
    if (countTime <= 0) {
        engine::log("警告 countTime <= 0");
        if (progressBar) progressBar->setPercent(100);
        // No tick is started here, so times set after this point do not run until the node is
        // shown again.
        return;
    }
    showTime();
    schedule([this](float) { updateProgress(); }, 0.1f, kTickKey);
}

void DayProgressNode::updateProgress() {
    if (countTime <= 0) {
        engine::log("警告 countTime <= 0");
        if (progressBar) progressBar->setPercent(100);
        return;
    }
    // Each tick takes a fixed 0.1 s, matching the schedule's interval, and stops at 0. The tick
    // itself keeps running until the node is hidden.
    currentTime = static_cast<float>(std::max(0.0, static_cast<double>(currentTime) - 0.1));
    showTime();
    if (warningTime > 0 && timeText) {
        const engine::Color4B& color = timeText->getTextColor();
        // The threshold itself counts as warning: with 10, the text turns red at 10.0 s. The
        // colour is compared first so that it is set only when it changes.
        if (currentTime <= warningTime) {
            if (!(color == kRed)) timeText->setTextColor(kRed);
        } else if (!(color == kWhite)) {
            // Bought time can bring it back to white.
            timeText->setTextColor(kWhite);
        }
    }
}

void DayProgressNode::viewDidDisappear() {
    unschedule(kTickKey);
    if (timeText) timeText->setTextColor(kWhite);
    countTime = 0;
    currentTime = 0;
    warningTime = -1;
}
