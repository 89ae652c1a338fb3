#include "KZNotificationManager.h"

#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "MainThread.h"
#include "NotificationNames.h"
#include "RQSocketUtil.h"
#include "TeamForGameScene.h"

const char* const KZNotificationManager::kAgreeApplyOfTeam = NotificationNames::kAgreeApplyOfTeamAndGOTO;

KZNotificationManager* KZNotificationManager::getManager() {
    static KZNotificationManager* manager = new KZNotificationManager();
    return manager;
}

KZNotificationManager::~KZNotificationManager() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void KZNotificationManager::start() {
    registerNotification();
    _started = true;
}

void KZNotificationManager::registerNotification() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { gotoTeamSceneWhenAgreeApply(object); }, kAgreeApplyOfTeam);
}

void KZNotificationManager::gotoTeamSceneWhenAgreeApply(engine::Ref*) {
    // Replace the scene outside the notification's dispatch: the poster may be
    // a view of the scene being replaced.
    MainThread::post([] {
        if (auto* scene = TeamForGameScene::create(1)) engine::Director::getInstance()->replaceScene(scene);
        // The room fills in from the server's answer.
        RQSocketUtil::sendString("<#REF_TEAM#>");
    });
}
