/*
 * Answers the login callback with a fixed channel account from a second thread, joined before the
 * local user object goes away.
 */
#include "LobbySceneTest.h"

#include <thread>

namespace lobbytest {

void LobbySceneTest::channelLoginSucceeds() {
    SFNativeOnlineUser user;
    user.channelId = "chan-1";
    user.channelUserId = "cu-9";
    user.token = "tk-secret";
    user.productCode = "prod-2";
    std::thread sdk([&] { loginCallback->onLoginSuccess(&user, ""); });
    sdk.join();
}

}  // namespace lobbytest
