#include "KZUMShareKitManager.h"

#include <vector>

#include "engine/Engine.h"
#include "MainThread.h"
#include "social/UMShareBoard.h"

namespace {
KZUMShareKitManager* g_manager = nullptr;
std::string orEmpty(const char* text) { return text ? text : ""; }
}  // namespace

KZUMShareKitManager* KZUMShareKitManager::getManager() {
    // A plain allocation: its callers use the manager at once, so a failure
    // ends here rather than as a null they would call through.
    if (!g_manager) g_manager = new KZUMShareKitManager();
    return g_manager;
}

void KZUMShareKitManager::openShare(const char* text, const char* title, const char* imagePath, const char* link,
                                    std::function<void(bool)> callback) {
    _shareCallback = std::move(callback);
    const std::vector<int> platforms = {1, 2};
    UMShareBoard::openShare(platforms, orEmpty(text), orEmpty(title), orEmpty(imagePath), orEmpty(link),
                            kzum_ashareCallback);
}

void KZUMShareKitManager::do_shareCallback(int, int stCode, const std::string&) {
    if (stCode == 200 && _shareCallback) _shareCallback(true);
}

void kzum_ashareCallback(int platform, int stCode, const std::string& errorMsg) {
    engine::log("分享回调  platform = %d ，stCode = %d , errorMsg = %s", platform, stCode, errorMsg.c_str());
    // The stored callback belongs to the main thread.
    MainThread::post([platform, stCode, errorMsg] {
        KZUMShareKitManager::getManager()->do_shareCallback(platform, stCode, errorMsg);
    });
}
