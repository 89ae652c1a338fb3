/*
 * Counts a table's seconds down and shows the result on the bar and the video signs. Only tick()
 * changes the count here; the two static helpers work purely on what they are given.
 */
#include "TableCountdown.h"

#include "DayProgressNode.h"
#include "WidgetLookup.h"
#include "engine/layout/Timeline.h"

TableCountdown::Tick TableCountdown::tick(int shownState, bool waiting) {
    // After showing 0 the count is stored as -1, so it is raised again here: reset(1) gives 1s,
    // 0s, 0s.
    if (_seconds < 0) _seconds = 0;
    Tick shown;
    shown.text = waiting ? std::string("等待") : std::to_string(_seconds) + "s";
    shown.warn = TableRules::isSpeechState(shownState) && _seconds <= kSpeechWarningSeconds;
    --_seconds;
    return shown;
}

void TableCountdown::applyBar(DayProgressNode* bar, const TableRules::BarSetting& setting) {
    if (!bar) return;
    if (setting.shown) {
        bar->setupProgressTime(setting.current, setting.count, setting.warning);
        bar->setVisible(true);
    } else {
        bar->setVisible(false);
    }
}

void TableCountdown::showWarning(engine::Node* root, engine::Timeline* timeline, const char* animation, bool on) {
    // This return also guarantees a timeline for the play call at the end.
    if (on && (!timeline || timeline->isPlaying())) return;
    if (!on && timeline) timeline->pause();
    for (const char* blue : {"s_videoSignBlue_0", "s_videoSignBlue_1"}) WidgetLookup::setVisible(root, blue, !on);
    for (const char* red : {"s_videoSignRed_0", "s_videoSignRed_1"}) WidgetLookup::setVisible(root, red, on);
    if (on) timeline->play(animation, true);
}
