#include "KZGameHelpUtil.h"

#include "Director.h"
#include "Log.h"
#include "Scheduler.h"
#include "YJGameSDKManager.h"

void KZGameHelpUtil::gameExitCallback() {
    engine::log("KZ_ANDROID_ EXIT KEY_BACK");
    // Each press asks once; the SDK's answer decides.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([] {
        if (auto* manager = YJGameSDKManager::getManager()) manager->onExit();
    });
}
