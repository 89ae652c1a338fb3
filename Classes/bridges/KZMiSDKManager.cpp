/*
 * Starts Xiaomi login and log-out through the Java class MiHelper and hands the answers back. Each
 * request stores its callback before calling Java; each answer is posted to the main thread, where
 * the callback stored at that moment is run.
 */
#include "KZMiSDKManager.h"

#include <new>

#include "engine/Log.h"
#include "jni/JavaCalls.h"
#include "MainThread.h"

KZMiSDKManager* KZMiSDKManager::getInstance() {
    static KZMiSDKManager* instance = [] {
        auto* created = new (std::nothrow) KZMiSDKManager();
        if (!created) engine::log("assert: %s: getInstance could not allocate the manager", __FILE__);
        return created;
    }();
    return instance;
}

void KZMiSDKManager::miLogin(const LoginCallback& callback) {
    // Unlike the pay managers, an empty argument leaves the earlier callback in force, so a
    // repeated login without one still answers the first caller.
    if (callback) _loginCallback = callback;
    jni::callStaticVoid("MiHelper", "miLogin", "()V");
}

void KZMiSDKManager::miLogout(const LogoutCallback& callback) {
    if (callback) _logoutCallback = callback;
    jni::callStaticVoid("MiHelper", "miLogout", "()V");
}

void KZMiSDKManager::finishLoginCall(int code, int64_t uid, std::string text) {
    // The callbacks are set on the main thread; they are read there too.
    MainThread::post([this, code, uid, text = std::move(text)] {
        if (_loginCallback) _loginCallback(code, uid, text);
    });
}

void KZMiSDKManager::logoutCall(int code) {
    // Capturing this is fine because the manager lives as long as the process.
    MainThread::post([this, code] {
        if (_logoutCallback) _logoutCallback(code);
    });
}

void KZMiSDKManager::resetForTests() {
    _loginCallback = nullptr;
    _logoutCallback = nullptr;
}
