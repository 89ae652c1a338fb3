#pragma once

#include <functional>

// Hands a WeChat Pay order to the phone-side KZWeChatPayKit and brings its
// answer back. Process-wide, created on first use, never freed. The pay call
// and the callback belong to the main thread; the kit answers through
// KZWeChatPayKit.payResponseCallback on any thread, and the answer is moved to
// the main thread before the callback is read, so it reaches the callback of
// the latest pay call. The code is passed on unchanged (0 is success).
class KZWeChatPaySDKManager {
public:
    using ResultCallback = std::function<void(int code)>;

    static KZWeChatPaySDKManager* getInstance();

    // Replaces the callback; an empty one clears it, and an answer then is
    // dropped. The six texts go to the kit in this order.
    void pay(const char* f1, const char* f2, const char* f3, const char* f4, const char* f5, const char* f6,
             const ResultCallback& callback);

    // What KZWeChatPayKit.payResponseCallback does, from any thread.
    void payResponseCallback(int code);

    void resetForTests() { _callback = nullptr; }

private:
    KZWeChatPaySDKManager() = default;

    ResultCallback _callback;
};
