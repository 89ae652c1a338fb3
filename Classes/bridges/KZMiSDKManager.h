#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Xiaomi account login and log-out through the phone-side MiHelper class.
// Process-wide, created on first use, never freed. miLogin and miLogout are
// called on the main thread; the phone answers through MiHelper's natives on
// any thread, and the answer reaches the latest callback on the main thread.
class KZMiSDKManager {
public:
    using LoginCallback = std::function<void(int code, int64_t uid, std::string text)>;
    using LogoutCallback = std::function<void(int code)>;

    static KZMiSDKManager* getInstance();

    // An empty callback keeps the one given before.
    void miLogin(const LoginCallback& callback);
    void miLogout(const LogoutCallback& callback);

    // What MiHelper.finishLoginCall and MiHelper.LogoutCall do, from any thread.
    void finishLoginCall(int code, int64_t uid, std::string text);
    void logoutCall(int code);

    // Forgets both callbacks, as at creation.
    void resetForTests();

private:
    KZMiSDKManager() = default;

    LoginCallback _loginCallback;
    LogoutCallback _logoutCallback;
};
