/*
 * Builds a small demo scene with a close button, a label and the role introduction above them.
 */
#include "HelloWorld.h"

#include "RoleIntroduceLayer.h"
#include "engine/ui/Button.h"

using namespace engine;

Scene* HelloWorld::createScene() {
    auto* scene = Scene::create();
    scene->setOpacity(0);
    // When the layer cannot be created, the caller still gets a scene, just an empty one.
    if (auto* layer = HelloWorld::create()) scene->addChild(layer);
    return scene;
}

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    auto* close = ui::Button::create("CloseNormal.png", "CloseSelected.png");
    close->setName("btn_close");
    close->setPosition(Vec2(400, 500));
    close->addClickEventListener([this](Ref*) { menuCloseCallback(); });
    addChild(close);
    _label = Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24);
    _label->setPosition(400, 600);
    addChild(_label);
    if (auto* intro = RoleIntroduceLayer::create()) addChild(intro, 99);
    return true;
}

// Needs a layer whose init succeeded, because _label is null until then.
void HelloWorld::setText() { _label->setString("123123123123123"); }

void HelloWorld::menuCloseCallback() {}
