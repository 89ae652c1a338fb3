#include "TableCountdown.h"

#include "DayProgressNode.h"

TableCountdown::Tick TableCountdown::tick(int shownState, bool waiting) {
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
