/*
 * Hands the four invitation strings to the share kit and moves the caller's callback along with
 * them; when getManager returns null, open ends without ever running that callback.
 */
#include "ShareInvitation.h"

#include <utility>

#include "KZUMShareKitManager.h"

std::string ShareInvitation::text = "超级好玩的视频狼人杀，来逻辑推理！比拼演技！较量口才！";
std::string ShareInvitation::title = "【Tolva狼人杀】竞技狼人杀桌游";
std::string ShareInvitation::image = "assets/commonImage/share_icon.png";
std::string ShareInvitation::link = "http://127.0.0.1:8080/sharegame/index.html";

void ShareInvitation::open(std::function<void(bool)> onShared) {
    KZUMShareKitManager* share = KZUMShareKitManager::getManager();
    if (!share) return;
    share->openShare(text.c_str(), title.c_str(), image.c_str(), link.c_str(), std::move(onShared));
}
