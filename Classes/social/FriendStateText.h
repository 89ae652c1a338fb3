#pragma once

#include "engine/Types.h"

namespace engine::ui {
class Text;
}

// How a friend's online state reads, in every friend row of the app: 0
// "离线" in white, 1 "在线", 2 "组队中", 3 "游戏中" in green. Any other state
// leaves the text as it was.
namespace FriendStateText {

// False (nothing changed) for a state it does not know.
bool apply(engine::ui::Text* text, int state);

}  // namespace FriendStateText
