/*
 * Appends each non-empty link to a mutex-guarded list and returns copies of that list, so a
 * caller's copy does not change when more links are opened.
 */
#include "OpenURLService.h"

#include <mutex>

#include "engine/Log.h"

namespace {
std::mutex g_mutex;
std::vector<std::string> g_opened;
}  // namespace

bool OpenURLService::openURL(const std::string& url) {
    // An empty link is logged and refused before it can reach the list.
    if (url.empty()) {
        engine::log("OpenURLService: no link to open");
        return false;
    }
    engine::log("OpenURLService: open %s", url.c_str());
    std::lock_guard<std::mutex> lock(g_mutex);
    g_opened.push_back(url);
    return true;
}

std::vector<std::string> OpenURLService::openedURLs() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_opened;
}

void OpenURLService::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_opened.clear();
}
