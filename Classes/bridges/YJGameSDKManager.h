#pragma once

#include <cstdint>
#include <string>

#include "aggregator/SFGameNativeInterface.h"

// The SDK calls these on a thread of its own. Each logs at once; whatever it
// changes (the login request, the diamond refresh, the end of the game)
// happens on the main thread.
class YJOnlineLoginCallback : public SFNativeOnlineLoginCallback {
public:
    void onLogout(const char* remain) override;
    void onLoginSuccess(SFNativeOnlineUser* user, const char* remain) override;
    void onLoginFailed(const char* reason, const char* remain) override;
};

class YJOnlineExitCallback : public SFNativeOnlineExitCallback {
public:
    void onNoExiterProvide() override;
    void onSDKExit(bool result) override;
};

class YJOnlinePayResultCallback : public SFNativeOnlinePayResultCallback {
public:
    void onFailed(const char* remain) override;
    void onSuccess(const char* remain) override;
    void onOderNo(const char* orderNo) override;
};

// The only caller of the aggregator SDK's native interface; owns the three
// objects through which the SDK reports login, exit and payment results.
// Created on first use, never freed; called on the main thread.
class YJGameSDKManager {
public:
    // Null (with an assertion logged) when it cannot be allocated.
    static YJGameSDKManager* getManager();

    YJOnlineLoginCallback* createAndSetupLoginCallback();
    YJOnlineExitCallback* createAndSetupExitCallback();
    YJOnlinePayResultCallback* createAndSetupPayResultCallback();

    void login(const char* params);
    void logout(const char* params);
    // Shows the channel's exit screen; the answer comes through the exit callback.
    void onExit();

    // Starts the channel's payment for `count` items; the SDK tells the game's
    // web server of the result at CP_PAY_RESULT_URL.
    void pay(int unitPrice, const char* itemName, int count, const char* productId);
    // The game's payment-result endpoint, a deployment setting.
    static std::string CP_PAY_RESULT_URL;

    void setupRoleData(const char* roleId, const char* roleName, const char* roleLevel, const char* zoneId,
                       const char* zoneName);
    // Hands the SDK the role record under `key`: compact JSON, "roleId" a
    // number, every other member a string.
    void setupDataWithKey(const char* key, int roleId, const char* roleName, const char* roleLevel,
                          const char* balance, const char* roleCTime, const char* roleLevelMTime, const char* zoneId,
                          const char* zoneName, const char* vip, const char* partyName);

    // ---- The role reports of the logged-in player (UserData), `now` in
    // seconds since the epoch (KZHelpTool::getCurrentTime()).
    // At the lobby's login confirmation: setupRoleData, "createrole" for a new
    // user, then "enterServer", all with the one `now`.
    void reportLoginRole(int64_t now);
    // At a level-up: "levelup".
    void reportLevelUpRole(int64_t now);
    // One report by its key ("createrole", "enterServer" or "levelup"); the
    // level-up carries `now` as the level-change time, the others as the creation time.
    void reportRole(const char* key, int64_t now);
    // UserData::userID as the SDK's integer role id: decimal digits within
    // int range; anything else is 0, with a log line.
    static int roleIdFromUserID(const std::string& userID);

private:
    YJGameSDKManager();
    ~YJGameSDKManager();

    YJOnlineLoginCallback* _loginCallback;
    YJOnlineExitCallback* _exitCallback;
    YJOnlinePayResultCallback* _payResultCallback;
};
