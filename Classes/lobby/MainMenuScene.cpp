#include "MainMenuScene.h"

#include <new>

MainMenuScene* MainMenuScene::create() {
    auto* scene = new (std::nothrow) MainMenuScene();
    if (scene && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool MainMenuScene::init() {
    if (!engine::Scene::init()) return false;
    setName("MainMenuScene");
    return true;
}
