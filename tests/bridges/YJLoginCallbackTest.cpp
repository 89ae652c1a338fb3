// The aggregator SDK's login success starts the channel login on the lobby
// connection, from the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "YJGameSDKManager.h"
#include "aggregator/SFGameNativeInterface.h"
#include "support/LobbyScript.h"

class YJLoginCallbackTest : public testsupport::LobbyServerTest {
protected:
    // Set up when the fixture is constructed, which is before SetUp runs.
    YJOnlineLoginCallback* callback = YJGameSDKManager::getManager()->createAndSetupLoginCallback();
};

TEST_F(YJLoginCallbackTest, TheUsersFourTextsGoOutFromTheMainThreadChannelIdFirstAndUnlogged) {
    SFNativeOnlineUser user;
    user.channelId = "chan-7";
    user.channelUserId = "cuser-secret";
    user.token = "token-secret";
    user.productCode = "prod-3";
    user.userName = "not sent";
    // The record lives on this test's stack and is passed by pointer, so the callback may rely on
    // it only until it returns.
    std::thread sdk([&] { callback->onLoginSuccess(&user, "extra"); });
    sdk.join();
    // Nothing touched the network on the SDK's thread.
    EXPECT_EQ(lobby.connectionCount(), 0u);
    // The message must still carry the old token, which proves that the texts were copied during
    // the callback and not read when the frame ran.
    user.token = "changed after the callback";

    ASSERT_TRUE(runUntil([&] { return lobby.connectionCount() == 1; }));
    // The tag and four texts, with the product code ahead of the user's id and token; userName is
    // left out.
    EXPECT_TRUE(lobby.expect(0, {"<#LOGIN_YIJIE#>", "chan-7", "prod-3", "cuser-secret", "token-secret"}));
    EXPECT_TRUE(engine::LogSink::contains("YJOnlineLoginCallback  登录回调"));
    EXPECT_TRUE(engine::LogSink::contains("登录发送"));
    for (const char* secret : {"cuser-secret", "token-secret"}) EXPECT_FALSE(engine::LogSink::contains(secret));
}

TEST_F(YJLoginCallbackTest, ASuccessWithoutAUserRecordSendsNothing) {
    callback->onLoginSuccess(nullptr, "");
    // The frames give any login that had been queued the chance to connect before the count is
    // checked.
    runFrames(2);
    EXPECT_EQ(lobby.connectionCount(), 0u);
}
