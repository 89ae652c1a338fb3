#include "ClassicModeScene.h"

#include <new>
#include <string>

#include "LocalStateData.h"
#include "MainMenuScene.h"
#include "MiMusic.h"
#include "SingleMatchScene.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {
void onTouchEnded(ui::Button* button, std::function<void(Node*)> action) {
    if (!button) return;
    button->addTouchEventListener([button, action = std::move(action)](Ref*, ui::Widget::TouchEventType type) {
        if (type == ui::Widget::TouchEventType::ENDED) action(button);
    });
}
}  // namespace

ClassicModeScene* ClassicModeScene::create() { return initAndAutorelease(new (std::nothrow) ClassicModeScene()); }

bool ClassicModeScene::init() {
    if (!Scene::init()) return false;
    loadSubview();
    return true;
}

void ClassicModeScene::loadSubview() {
    _rootNode = LayoutLoader::createNode("ClassicModeScene/ClassicModeScene.csb");
    if (_rootNode) addChild(_rootNode);
    Node* list = WidgetLookup::find(_rootNode, "scrollview");
    for (int n = 1; n <= 4; ++n) {
        onTouchEnded(WidgetLookup::findAs<ui::Button>(list, "btn_mode_" + std::to_string(n)),
                     [this](Node* button) { choiceGameModeOnClicked(button); });
    }
    onTouchEnded(WidgetLookup::findAs<ui::Button>(_rootNode, "btn_topBack"), [this](Node*) { backBtnOnClicked(); });
}

void ClassicModeScene::choiceGameModeOnClicked(Node* button) {
    MiMusic::getInstrins()->showEffic(0);
    int rules = -1;
    if (button->getTag() == 2001) rules = LocalStateData::RULES_STANDARD_12;
    if (button->getTag() == 2002) rules = LocalStateData::RULES_BEAR_12;
    if (rules < 0) return;
    LocalStateData::setupGameRulesOfNoArena(rules);
    if (auto* solo = SingleMatchScene::create()) Director::getInstance()->replaceScene(solo);
}

void ClassicModeScene::backBtnOnClicked() {
    MiMusic::getInstrins()->showEffic(0);
    // The whole stack goes: the menu is the only scene again.
    if (auto* menu = MainMenuScene::create()) Director::getInstance()->replaceSceneStack(menu);
}
