#pragma once

#include <functional>

// Hands an Alipay order to the phone-side KZAlipayKit and brings its answer
// back. Process-wide, created on first use, never freed. The pay calls and
// the callbacks belong to the main thread; the kit answers through
// KZAlipayKit.alipayResponseCallback on any thread, and the answer is moved to
// the main thread before the callback is read, so it reaches the callback of
// the latest pay call.
class KZAlipayPayKitManager {
public:
    using ResultCallback = std::function<void(bool isSuccess)>;

    static KZAlipayPayKitManager* getInstance();

    // Each call replaces the callback; an empty one clears it, and an answer
    // then is dropped.
    void pay(const char* orderText, const ResultCallback& callback);
    void alipay(const char* a, const char* b, const char* c, const char* d, const ResultCallback& callback);

    // What KZAlipayKit.alipayResponseCallback does, from any thread.
    void alipayResponseCallback(bool isSuccess);

    void resetForTests() { _callback = nullptr; }

private:
    KZAlipayPayKitManager() = default;
    void storeCallback(const ResultCallback& callback);

    ResultCallback _callback;
};
