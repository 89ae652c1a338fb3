/*
 * Loads the mode chooser and routes its buttons. A finished touch on a mode button reaches
 * choiceGameModeOnClicked, which stores the rules and replaces this scene with solo matching; the
 * back button leads to the main menu.
 */
#include "ClassicModeScene.h"

#include <new>
#include <string>

#include "ButtonClick.h"
#include "LocalStateData.h"
#include "MainMenuScene.h"
#include "SingleMatchScene.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/layout/LayoutLoader.h"

using namespace engine;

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
        // The name only serves to attach the handler. Which mode is meant is read later from the
        // tag the layout gave the button.
        ButtonClick::bind(list, "btn_mode_" + std::to_string(n), [this](Ref* sender, ui::Widget::TouchEventType type) {
            if (!ButtonClick::ended(type)) return;
            if (auto* button = dynamic_cast<Node*>(sender)) choiceGameModeOnClicked(button);
        });
    }
    ButtonClick::bind(_rootNode, "btn_topBack", [this](Ref*, ui::Widget::TouchEventType type) {
        if (ButtonClick::ended(type)) backBtnOnClicked();
    });
}

void ClassicModeScene::choiceGameModeOnClicked(Node* button) {
    // A tag other than 2001 or 2002 leaves rules at -1, so a touch on tag 2003, for instance,
    // changes nothing.
    int rules = -1;
    if (button->getTag() == 2001) rules = LocalStateData::RULES_STANDARD_12;
    if (button->getTag() == 2002) rules = LocalStateData::RULES_BEAR_12;
    if (rules < 0) return;
    // Stored first, so the rules are already in place while SingleMatchScene is being created.
    LocalStateData::setupGameRulesOfNoArena(rules);
    if (auto* solo = SingleMatchScene::create()) Director::getInstance()->replaceScene(solo);
}

void ClassicModeScene::backBtnOnClicked() {
    // The whole stack goes: the menu is the only scene again.
    if (auto* menu = MainMenuScene::create()) Director::getInstance()->replaceSceneStack(menu);
}
