#pragma once

namespace engine {
class Node;
}

// The music and effect switches of the settings panels (the table's and the
// menu's): their state lives in MiMusic; each panel shows one of two signs
// per switch, "s_switch_signOpen_music" or "s_switch_signClose_music", and
// the same pair for "sound".
namespace SoundSwitchSigns {

// Turns MiMusic's music switch to `on` when it differs (a switch stores only
// a change), and shows its sign.
void setMusic(engine::Node* root, bool on);
void setEffect(engine::Node* root, bool on);
// Both signs from MiMusic's current switches.
void showCurrent(engine::Node* root);

}  // namespace SoundSwitchSigns
