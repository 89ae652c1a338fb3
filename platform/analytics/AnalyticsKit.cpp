/*
 * Keeps one process-wide record, the virtual-machine handle and the last account set, with one
 * mutex around each read and write, so setters and getters may run on different threads.
 */
#include "AnalyticsKit.h"

#include <mutex>

namespace {
std::mutex g_mutex;
void* g_vm = nullptr;
std::string g_account;
int g_accountType = -1;
}  // namespace

void AnalyticsKit::setJavaVm(void* vm) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_vm = vm;
}

void* AnalyticsKit::javaVm() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_vm;
}

void AnalyticsKit::setAccount(const std::string& accountId, int accountType) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_account = accountId;
    g_accountType = accountType;
}

// Returns a copy made under the lock, so a later setAccount cannot change the text a caller
// already holds.
std::string AnalyticsKit::accountId() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_account;
}

int AnalyticsKit::accountType() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_accountType;
}

void AnalyticsKit::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_vm = nullptr;
    g_account.clear();
    g_accountType = -1;
}
