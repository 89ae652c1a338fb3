/*
 * Sends a WeChat Pay order to the Java kit and brings the result code back. pay stores the
 * callback and then calls Java; payResponseCallback posts the code to the main thread, where the
 * callback held at that moment receives it.
 */
#include "KZWeChatPaySDKManager.h"

#include <new>

#include "MainThread.h"
#include "engine/Log.h"
#include "jni/JavaCalls.h"

KZWeChatPaySDKManager* KZWeChatPaySDKManager::getInstance() {
    static KZWeChatPaySDKManager* instance = [] {
        auto* created = new (std::nothrow) KZWeChatPaySDKManager();
        if (!created) engine::log("assert: %s: getInstance could not allocate the manager", __FILE__);
        return created;
    }();
    return instance;
}

void KZWeChatPaySDKManager::pay(const char* f1, const char* f2, const char* f3, const char* f4, const char* f5,
                                const char* f6, const ResultCallback& callback) {
    // Set before the Java call so that an early answer finds it. An answer to an earlier order
    // that runs after this line reaches the new callback.
    _callback = callback;
    if (_callback) engine::log("### 支付回调不为NULL");
    using jni::JavaValue;
    if (jni::callStaticVoid("KZWeChatPayKit", "pay",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                            "Ljava/lang/String;Ljava/lang/String;)V",
                            {JavaValue(f1), JavaValue(f2), JavaValue(f3), JavaValue(f4), JavaValue(f5), JavaValue(f6)})) {
        engine::log("### 支付方法存在");
    }
}

void KZWeChatPaySDKManager::payResponseCallback(int code) {
    MainThread::post([this, code] {
        if (_callback) _callback(code);
    });
}
