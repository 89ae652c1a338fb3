#include "KZGameHelpUtil.h"

#include "engine/Log.h"
#include "MainThread.h"
#include "YJGameSDKManager.h"

void KZGameHelpUtil::gameExitCallback() {
    engine::log("KZ_ANDROID_ EXIT KEY_BACK");
    // Each press asks once; the SDK's answer decides.
    MainThread::post([] {
        if (auto* manager = YJGameSDKManager::getManager()) manager->onExit();
    });
}
