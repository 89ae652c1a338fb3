/*
 * Records calls in place of acting on them: each operation adds one line of text to g_calls, and
 * the three callbacks are only stored for the getters to hand out. Nothing here invokes a
 * callback; that is left to whoever fetches it. The state is process-wide and guarded by g_mutex.
 */
#include "SFGameNativeInterface.h"

namespace {
std::mutex g_mutex;
// Not owned: nothing here deletes a callback, so it must stay alive until it is replaced or reset.
SFNativeOnlineLoginCallback* g_login = nullptr;
SFNativeOnlineExitCallback* g_exit = nullptr;
SFNativeOnlinePayResultCallback* g_pay = nullptr;
std::vector<std::string> g_calls;

// A std::string must not be built from a null pointer. The marker also keeps null apart from an
// empty text in the log.
std::string text(const char* value) { return value ? value : "(null)"; }

// Takes g_mutex itself, so a caller must not hold it.
void record(const std::string& call) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.push_back(call);
}
}  // namespace

// The inner block gives g_mutex back before record locks it again; std::mutex is not recursive, so
// a single scope would deadlock. The other two setters do the same.
void SFGameNativeInterface::setLoginCallback(SFNativeOnlineLoginCallback* callback) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_login = callback;
    }
    record("setLoginCallback");
}

void SFGameNativeInterface::setExitCallback(SFNativeOnlineExitCallback* callback) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_exit = callback;
    }
    record("setExitCallback");
}

void SFGameNativeInterface::setPayResultCallback(SFNativeOnlinePayResultCallback* callback) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_pay = callback;
    }
    record("setPayResultCallback");
}

void SFGameNativeInterface::login(const char* params) { record("login(" + text(params) + ")"); }

void SFGameNativeInterface::logout(const char* params) { record("logout(" + text(params) + ")"); }

void SFGameNativeInterface::exit() { record("exit()"); }

void SFGameNativeInterface::onDestroy() { record("onDestroy()"); }

void SFGameNativeInterface::pay(int unitPrice, const char* itemName, int count, const char* productId,
                                const char* notifyUrl) {
    record("pay(" + std::to_string(unitPrice) + "," + text(itemName) + "," + std::to_string(count) + "," +
           text(productId) + "," + text(notifyUrl) + ")");
}

void SFGameNativeInterface::setRoleData(const char* roleId, const char* roleName, const char* roleLevel,
                                        const char* zoneId, const char* zoneName) {
    record("setRoleData(" + text(roleId) + "," + text(roleName) + "," + text(roleLevel) + "," + text(zoneId) + "," +
           text(zoneName) + ")");
}

void SFGameNativeInterface::setData(const char* key, const char* value) {
    record("setData(" + text(key) + "," + text(value) + ")");
}

SFNativeOnlineLoginCallback* SFGameNativeInterface::loginCallback() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_login;
}

SFNativeOnlineExitCallback* SFGameNativeInterface::exitCallback() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_exit;
}

SFNativeOnlinePayResultCallback* SFGameNativeInterface::payResultCallback() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_pay;
}

// Returns a copy, so the caller can go through it while other threads keep recording.
std::vector<std::string> SFGameNativeInterface::calls() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_calls;
}

void SFGameNativeInterface::clearCalls() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.clear();
}

// Clears everything under one lock and records nothing, so the log is empty afterwards.
void SFGameNativeInterface::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_login = nullptr;
    g_exit = nullptr;
    g_pay = nullptr;
    g_calls.clear();
}
