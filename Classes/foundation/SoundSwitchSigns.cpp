/*
 * Keeps the two sound switches in MiMusic in step with the paired signs of a panel: the setters
 * change the switch first and then the signs, while showCurrent only reads.
 */
#include "SoundSwitchSigns.h"

#include "MiMusic.h"
#include "WidgetLookup.h"

namespace SoundSwitchSigns {
namespace {
void showSigns(engine::Node* root, const char* open, const char* close, bool on) {
    WidgetLookup::setVisible(root, open, on);
    WidgetLookup::setVisible(root, close, !on);
}
void showMusic(engine::Node* root, bool on) {
    showSigns(root, "s_switch_signOpen_music", "s_switch_signClose_music", on);
}
void showEffect(engine::Node* root, bool on) {
    showSigns(root, "s_switch_signOpen_sound", "s_switch_signClose_sound", on);
}
}  // namespace

void setMusic(engine::Node* root, bool on) {
    MiMusic* music = MiMusic::getInstrins();
    // The guard covers the switch alone: the signs are set even when the switch already matched,
    // so a panel with stale signs is corrected too.
    if (music->getBGMusicSwitch() != on) music->setBGMusicSwitch(on);
    showMusic(root, on);
}

void setEffect(engine::Node* root, bool on) {
    MiMusic* music = MiMusic::getInstrins();
    if (music->getEffectSwitch() != on) music->setEffectSwitch(on);
    showEffect(root, on);
}

void showCurrent(engine::Node* root) {
    MiMusic* music = MiMusic::getInstrins();
    showMusic(root, music->getBGMusicSwitch());
    showEffect(root, music->getEffectSwitch());
}

}  // namespace SoundSwitchSigns
