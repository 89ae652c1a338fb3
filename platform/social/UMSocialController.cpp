/*
 * Logs authorisation and deletion requests in one shared list while keeping a separate result
 * function for each kind. The public calls differ only in the slot they hand to the two helpers,
 * and one mutex guards both slots and the list.
 */
#include "UMSocialController.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<std::string> g_requests;
UMSocialController::ResultFunction g_authorizeResult = nullptr;
UMSocialController::ResultFunction g_deleteResult = nullptr;

// `slot` is one of the two globals above, passed by reference and written only under the lock.
void request(const std::string& what, int platform, UMSocialController::ResultFunction result,
             UMSocialController::ResultFunction& slot) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_requests.push_back(what + " " + std::to_string(platform));
    slot = result;
}

bool finish(UMSocialController::ResultFunction& slot, int platform, int code, const UMSocialController::Data& data) {
    UMSocialController::ResultFunction result = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The slot is read, not emptied, so the same request can be answered more than once. The
        // call below happens outside the lock, so the function may start a new request.
        result = slot;
    }
    // Also the case when the last request was made with a null function.
    if (!result) return false;
    result(platform, code, data);
    return true;
}
}  // namespace

void UMSocialController::authorize(int platform, ResultFunction result) {
    request("authorize", platform, result, g_authorizeResult);
}

void UMSocialController::deleteAuthorization(int platform, ResultFunction result) {
    request("deleteAuthorization", platform, result, g_deleteResult);
}

std::vector<std::string> UMSocialController::requests() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_requests;
}

bool UMSocialController::finishAuthorize(int platform, int code, const Data& data) {
    return finish(g_authorizeResult, platform, code, data);
}

bool UMSocialController::finishDeleteAuthorization(int platform, int code) {
    // A deletion has no platform data to report, so its function gets an empty map.
    return finish(g_deleteResult, platform, code, {});
}

void UMSocialController::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_requests.clear();
    g_authorizeResult = nullptr;
    g_deleteResult = nullptr;
}
