#pragma once

#include <mutex>
#include <string>
#include <vector>

// Stand-in for the aggregator SDK's native interface. On the phone these calls
// reach the channel's login, payment and exit screens; here they are recorded
// so that tests can see what the game asked for and answer through the
// registered callbacks.

class SFNativeOnlineUser {
public:
    std::string channelId;
    std::string channelUserId;
    std::string token;
    std::string productCode;
    std::string userName;
};

class SFNativeOnlineLoginCallback {
public:
    virtual ~SFNativeOnlineLoginCallback() = default;
    virtual void onLogout(const char* remain) = 0;
    virtual void onLoginSuccess(SFNativeOnlineUser* user, const char* remain) = 0;
    virtual void onLoginFailed(const char* reason, const char* remain) = 0;
};

class SFNativeOnlineExitCallback {
public:
    virtual ~SFNativeOnlineExitCallback() = default;
    virtual void onNoExiterProvide() = 0;
    virtual void onSDKExit(bool result) = 0;
};

class SFNativeOnlinePayResultCallback {
public:
    virtual ~SFNativeOnlinePayResultCallback() = default;
    virtual void onFailed(const char* remain) = 0;
    virtual void onSuccess(const char* remain) = 0;
    virtual void onOderNo(const char* orderNo) = 0;
};

class SFGameNativeInterface {
public:
    static void setLoginCallback(SFNativeOnlineLoginCallback* callback);
    static void setExitCallback(SFNativeOnlineExitCallback* callback);
    static void setPayResultCallback(SFNativeOnlinePayResultCallback* callback);
    static void login(const char* params);
    static void logout(const char* params);
    static void exit();
    // Releases the SDK before the game ends.
    static void onDestroy();
    static void pay(int unitPrice, const char* itemName, int count, const char* productId, const char* notifyUrl);
    static void setRoleData(const char* roleId, const char* roleName, const char* roleLevel, const char* zoneId,
                            const char* zoneName);
    static void setData(const char* key, const char* value);

    // ---- the stand-in's own side, for tests and the desktop host
    static SFNativeOnlineLoginCallback* loginCallback();
    static SFNativeOnlineExitCallback* exitCallback();
    static SFNativeOnlinePayResultCallback* payResultCallback();
    // Every call made, as "name(arg,arg,...)", in order.
    static std::vector<std::string> calls();
    // Forgets the calls made, keeps the callbacks.
    static void clearCalls();
    static void reset();
};
