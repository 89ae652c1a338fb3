/*
 * Sets up a test scene with a close button, whose click ends the director, and a picture.
 */
#include "MyTestScene.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

using namespace engine;

bool MyTestScene::init() {
    if (!Scene::init()) return false;
    setOpacity(0);
    auto* close = ui::Button::create("CloseNormal.png", "CloseSelected.png");
    close->setName("btn_close");
    close->setPosition(Vec2(200, 300));
    close->addClickEventListener([this](Ref*) { menuCloseCallback(); });
    addChild(close);
    // The picture is optional: if it cannot be created, the scene still initialises without it.
    if (auto* picture = Sprite::create("HelloWorld.png")) {
        picture->setPosition(200, 600);
        addChild(picture);
    }
    return true;
}

void MyTestScene::menuCloseCallback() { Director::getInstance()->end(); }
