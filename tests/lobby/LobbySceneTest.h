#pragma once

#include <string>
#include <vector>

#include "KZHelpTool.h"
#include "NetContralOfChat.h"
#include "YJGameSDKManager.h"
#include "aggregator/SFGameNativeInterface.h"
#include "analytics/AnalyticsKit.h"
#include "engine/Engine.h"
#include "support/LobbyScript.h"

namespace lobbytest {

// A scripted lobby and chat server, the aggregator SDK's stand-in with the
// game's login callback, the analytics kit cleared and the clock fixed: the
// login scene and the menu run against them through real touches.
class LobbySceneTest : public testsupport::LobbyServerTest {
protected:
    static constexpr int64_t kNow = 1767171600;

    void SetUp() override {
        LobbyServerTest::SetUp();
        SFGameNativeInterface::reset();
        AnalyticsKit::reset();
        loginCallback = YJGameSDKManager::getManager()->createAndSetupLoginCallback();
        SFGameNativeInterface::clearCalls();
        KZHelpTool::setCurrentTimeForTests(kNow);
        _savedChatIp = NetContralOfChat::chatIp;
        _savedChatPort = NetContralOfChat::chatPort;
        NetContralOfChat::chatIp = "127.0.0.1";
        NetContralOfChat::chatPort = chat.port();
        engine::AudioEngine::getInstance()->clearHistory();
    }

    void TearDown() override {
        KZHelpTool::setCurrentTimeForTests(0);
        LobbyServerTest::TearDown();
        NetContralOfChat::chatIp = _savedChatIp;
        NetContralOfChat::chatPort = _savedChatPort;
    }

    template <class S>
    S* running() const {
        return dynamic_cast<S*>(engine::Director::getInstance()->getRunningScene());
    }

    // The aggregator's calls of one kind ("setData", "setRoleData", "login"...).
    static std::vector<std::string> sdkCalls(const std::string& kind) {
        std::vector<std::string> found;
        for (const std::string& call : SFGameNativeInterface::calls()) {
            if (call.compare(0, kind.size() + 1, kind + "(") == 0) found.push_back(call);
        }
        return found;
    }

    // The SDK's channel login succeeds, answered on a thread of its own.
    void channelLoginSucceeds();

    // What a new main menu asks the lobby for, in order, once it is on stage:
    // its panels' lists once, then the eight requests of every entrance.
    ::testing::AssertionResult expectMenuBuildRequests(size_t c = 0) {
        for (const char* tag : {"<#PAIHANG#>", "<#CHENGJIU#>"}) {
            if (auto sent = lobby.expect(c, {tag}); !sent) return sent;
        }
        return expectEnterStageRequests(c);
    }
    ::testing::AssertionResult expectEnterStageRequests(size_t c = 0) {
        for (const char* tag : {"<#F_PAIHANG#>", "<#GET_SHARE_DAY#>", "<#GET_TOLVABI#>", "<#TIXIAN_CHA#>",
                                "<#REF_MONEY#>", "<#EXPBALL_NUM#>", "<#GET_ALL_MAIL#>", "<#GET_PJ#>"}) {
            if (auto sent = lobby.expect(c, {tag}); !sent) return sent;
        }
        return ::testing::AssertionSuccess();
    }

    testsupport::ScriptedServer chat;
    YJOnlineLoginCallback* loginCallback = nullptr;

private:
    std::string _savedChatIp;
    unsigned short _savedChatPort = 0;
};

}  // namespace lobbytest
