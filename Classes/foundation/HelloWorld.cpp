#include "HelloWorld.h"

#include "RoleIntroduceLayer.h"
#include "Sprite.h"

using namespace engine;

Scene* HelloWorld::createScene() {
    auto* scene = Scene::create();
    scene->setOpacity(0);
    if (auto* layer = HelloWorld::create()) scene->addChild(layer);
    return scene;
}

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    if (auto* close = Sprite::create("CloseNormal.png")) {
        close->setPosition(400, 500);
        addChild(close);
    }
    _label = Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24);
    _label->setPosition(400, 600);
    addChild(_label);
    if (auto* intro = RoleIntroduceLayer::create()) addChild(intro, 99);
    return true;
}

void HelloWorld::setText() { _label->setString("123123123123123"); }

void HelloWorld::menuCloseCallback() {}
