#include "KZMiSDKManager.h"

#include <new>

#include "Director.h"
#include "Log.h"
#include "Scheduler.h"
#include "jni/JavaCalls.h"

namespace {
void onMainThread(std::function<void()> work) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}
}  // namespace

KZMiSDKManager* KZMiSDKManager::getInstance() {
    static KZMiSDKManager* instance = [] {
        auto* created = new (std::nothrow) KZMiSDKManager();
        if (!created) engine::log("assert: %s: getInstance could not allocate the manager", __FILE__);
        return created;
    }();
    return instance;
}

void KZMiSDKManager::miLogin(const LoginCallback& callback) {
    if (callback) _loginCallback = callback;
    jni::callStaticVoid("MiHelper", "miLogin", "()V");
}

void KZMiSDKManager::miLogout(const LogoutCallback& callback) {
    if (callback) _logoutCallback = callback;
    jni::callStaticVoid("MiHelper", "miLogout", "()V");
}

void KZMiSDKManager::finishLoginCall(int code, int64_t uid, std::string text) {
    // The callbacks are set on the main thread; they are read there too.
    onMainThread([this, code, uid, text = std::move(text)] {
        if (_loginCallback) _loginCallback(code, uid, text);
    });
}

void KZMiSDKManager::logoutCall(int code) {
    onMainThread([this, code] {
        if (_logoutCallback) _logoutCallback(code);
    });
}

void KZMiSDKManager::resetForTests() {
    _loginCallback = nullptr;
    _logoutCallback = nullptr;
}
