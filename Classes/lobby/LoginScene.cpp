#include "LoginScene.h"

#include "PlayerData.h"
#include "UserData.h"

bool LoginScene::init() {
    if (!engine::Scene::init()) return false;
    setName("LoginScene");
    // Whoever arrives here starts from nothing: a log-out or a first launch.
    PlayerData::resetAll();
    UserData::resetAll();
    return true;
}
