#include "MyTestScene.h"

#include "Director.h"
#include "Sprite.h"

using namespace engine;

bool MyTestScene::init() {
    if (!Scene::init()) return false;
    setOpacity(0);
    if (auto* close = Sprite::create("CloseNormal.png")) {
        close->setPosition(200, 300);
        addChild(close);
    }
    if (auto* picture = Sprite::create("HelloWorld.png")) {
        picture->setPosition(200, 600);
        addChild(picture);
    }
    return true;
}

void MyTestScene::menuCloseCallback() { Director::getInstance()->end(); }
