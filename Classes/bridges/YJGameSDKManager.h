#pragma once

#include <string>

#include "aggregator/SFGameNativeInterface.h"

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
class YJGameSDKManager {
public:
    static YJGameSDKManager* getManager();

    YJOnlineLoginCallback* createAndSetupLoginCallback();
    YJOnlineExitCallback* createAndSetupExitCallback();
    YJOnlinePayResultCallback* createAndSetupPayResultCallback();

    void login(const char* params);
    void logout(const char* params);
    // Shows the channel's exit screen; the answer comes through the exit callback.
    void onExit();

    // Starts the channel's payment for `count` items; the SDK tells the game's
    // web server of the result at `payResultUrl`.
    void pay(int unitPrice, const char* itemName, int count, const char* productId);
    // The game's payment-result endpoint; its host is a deployment setting.
    static std::string payResultUrl;

private:
    YJGameSDKManager();
    ~YJGameSDKManager();

    YJOnlineLoginCallback* _loginCallback;
    YJOnlineExitCallback* _exitCallback;
    YJOnlinePayResultCallback* _payResultCallback;
};
