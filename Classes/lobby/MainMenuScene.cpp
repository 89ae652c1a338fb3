#include "MainMenuScene.h"

#include <new>

MainMenuScene* MainMenuScene::create() {
    return engine::initAndAutorelease(new (std::nothrow) MainMenuScene());
}

bool MainMenuScene::init() {
    if (!KZScene::init()) return false;
    setName("MainMenuScene");
    return true;
}
