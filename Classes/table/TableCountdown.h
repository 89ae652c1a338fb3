#pragma once

#include <string>

#include "TableRules.h"

class DayProgressNode;
namespace engine {
class Node;
class Timeline;
}  // namespace engine

// A table's countdown and its bar. The countdown starts from the state's
// seconds (TableRules::stateCountdown), grows by bought time, and its text is
// redrawn once a second; the bar follows TableRules::barFor on every entry.
//
//     countdown.reset(TableRules::stateCountdown(state));
//     TableCountdown::Tick tick = countdown.tick(shownState, nightActionDone);   // every second
//     TableCountdown::applyBar(dayProgressNode, TableRules::barFor(state, self, speaker));
//     TableCountdown::showWarning(root, sceneTimeline, "videoTimeAnimation", tick.warn);
class TableCountdown {
public:
    static constexpr int kSpeechWarningSeconds = 10;

    struct Tick {
        std::string text;   // "<n>s", or "等待" once the local player's night action is out
        bool warn = false;  // a speech in its last ten seconds
    };

    void reset(int seconds) { _seconds = seconds; }
    void add(int seconds) { _seconds += seconds; }
    int seconds() const { return _seconds; }
    // What the second shows, then one second less; the count never shows
    // below 0.
    Tick tick(int shownState, bool waiting);

    // Shows the bar with its setting, or hides it; a missing bar is skipped.
    static void applyBar(DayProgressNode* bar, const TableRules::BarSetting& setting);

    // The speech warning on a table's root: on, the red video signs replace
    // the blue ones and the table's `animation` loops on its timeline; a
    // warning already playing is not restarted, and without a timeline
    // nothing changes. Off, the timeline stops and the blue signs are back.
    static void showWarning(engine::Node* root, engine::Timeline* timeline, const char* animation, bool on);

private:
    int _seconds = 0;
};
