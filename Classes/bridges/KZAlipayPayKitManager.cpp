/*
 * Passes Alipay orders to the Java kit and returns the result to the game. Both pay calls store
 * the callback first and then call Java; the answer comes in through alipayResponseCallback, which
 * posts a task that reads the stored callback on the main thread.
 */
#include "KZAlipayPayKitManager.h"

#include <new>

#include "MainThread.h"
#include "engine/Log.h"
#include "jni/JavaCalls.h"

namespace {
const char* const kKitClass = "KZAlipayKit";
}

KZAlipayPayKitManager* KZAlipayPayKitManager::getInstance() {
    // The kit's native also calls this from its own thread; a function-local static is initialised
    // once even when two threads arrive together.
    static KZAlipayPayKitManager* instance = [] {
        auto* created = new (std::nothrow) KZAlipayPayKitManager();
        if (!created) engine::log("assert: %s: getInstance could not allocate the manager", __FILE__);
        return created;
    }();
    return instance;
}

void KZAlipayPayKitManager::storeCallback(const ResultCallback& callback) {
    _callback = callback;
    if (_callback) engine::log("### 支付宝支付回调不会NULL");
}

void KZAlipayPayKitManager::pay(const char* orderText, const ResultCallback& callback) {
    // Stored before the Java call, so the callback is in place however quickly the kit answers.
    storeCallback(callback);
    if (jni::callStaticVoid(kKitClass, "pay", "(Ljava/lang/String;)V", {jni::JavaValue(orderText)})) {
        engine::log("### pay支付宝方法存在");
    }
}

void KZAlipayPayKitManager::alipay(const char* a, const char* b, const char* c, const char* d,
                                   const ResultCallback& callback) {
    storeCallback(callback);
    if (jni::callStaticVoid(kKitClass, "alipay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                            {jni::JavaValue(a), jni::JavaValue(b), jni::JavaValue(c), jni::JavaValue(d)})) {
        engine::log("### alipay支付宝方法存在");
    }
}

void KZAlipayPayKitManager::alipayResponseCallback(bool isSuccess) {
    // The callback is replaced on the main thread; it is read there too.
    MainThread::post([this, isSuccess] {
        // The callback stays stored after it runs, so a second answer to the same order would call
        // it again.
        if (_callback) _callback(isSuccess);
    });
}
