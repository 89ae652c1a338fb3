#include "LoginScene.h"

bool LoginScene::init() {
    if (!engine::Scene::init()) return false;
    setName("LoginScene");
    return true;
}
