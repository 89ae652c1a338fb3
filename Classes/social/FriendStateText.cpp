#include "FriendStateText.h"

#include "engine/ui/Text.h"

namespace FriendStateText {

bool apply(engine::ui::Text* text, int state) {
    static const engine::Color4B kOffline(255, 255, 255, 255);
    static const engine::Color4B kOnline(80, 239, 0, 255);
    const char* words = nullptr;
    switch (state) {
        case 0: words = "离线"; break;
        case 1: words = "在线"; break;
        case 2: words = "组队中"; break;
        case 3: words = "游戏中"; break;
        default: return false;
    }
    if (!text) return true;
    text->setString(words);
    text->setTextColor(state == 0 ? kOffline : kOnline);
    return true;
}

}  // namespace FriendStateText
