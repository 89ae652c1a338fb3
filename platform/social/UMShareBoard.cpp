/*
 * Records share requests behind one mutex and keeps the latest result function, which finishShare
 * then calls.
 */
#include "UMShareBoard.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<UMShareBoard::Request> g_requests;
UMShareBoard::ResultFunction g_result = nullptr;
}  // namespace

void UMShareBoard::openShare(const std::vector<int>& platforms, const std::string& text, const std::string& title,
                             const std::string& image, const std::string& link, ResultFunction result) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_requests.push_back(Request{platforms, text, title, image, link});
    // Each share overwrites the function of the one before, even with null.
    g_result = result;
}

std::vector<UMShareBoard::Request> UMShareBoard::requests() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_requests;
}

bool UMShareBoard::finishShare(int platform, int stCode, const std::string& errorMsg) {
    ResultFunction result = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_requests.empty()) return false;
        // Copied under the lock but called after its release, so that the function may itself call
        // openShare without deadlocking.
        result = g_result;
    }
    // A null function is skipped, and the answer is still true because a share was opened.
    if (result) result(platform, stCode, errorMsg);
    return true;
}

void UMShareBoard::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_requests.clear();
    g_result = nullptr;
}
