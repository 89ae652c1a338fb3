#include "TeamForGameScene.h"

TeamForGameScene* TeamForGameScene::create(int mode) {
    auto* scene = new (std::nothrow) TeamForGameScene();
    if (scene && scene->initWithMode(mode)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool TeamForGameScene::initWithMode(int mode) {
    if (!engine::Scene::init()) return false;
    setName("TeamForGameScene");
    _mode = mode;
    return true;
}
