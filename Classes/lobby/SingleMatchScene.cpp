/*
 * Builds the solo matching screen for the rules type that LocalStateData holds at load time. A
 * small table turns that type into a role list, a title picture and a seat count. The buttons
 * start the search, which the matching flow runs, open a new team room, or pop back to the scene
 * below. The flow is told whenever this scene goes.
 */
#include "SingleMatchScene.h"

#include <new>

#include "GameChatMsgCell.h"
#include "GameMinChatLayer.h"
#include "LocalStateData.h"
#include "MiMusic.h"
#include "TeamForGameScene.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {
struct RulesLook {
    int rules;
    const char* roleList;
    const char* title;
    int seats;
};
// One row for each rules type with its own look. A new rule set needs a row here, or the scene
// falls back to an empty role list and 12 seats.
const RulesLook kLooks[] = {
    {LocalStateData::RULES_STANDARD_12, "SingleMatchScene/GameGeneralRoleLayer.csb", "SingleMatchScene/sms_title_pro12.png", 12},
    {LocalStateData::RULES_BEAR_12, "SingleMatchScene/GameBearRoleLayer.csb", "SingleMatchScene/sms_title_bear12.png", 12},
    {LocalStateData::RULES_STANDARD_6, "SingleMatchScene/GameProphetRole6Layer.csb", "SingleMatchScene/sms_title_pro6.png", 6},
    {LocalStateData::RULES_BEAR_6, "SingleMatchScene/GameBearRole6Layer.csb", "SingleMatchScene/sms_title_bear6.png", 6},
};
// Null for a rules type without a row; the caller must check before reading the look.
const RulesLook* lookOf(int rules) {
    for (const RulesLook& look : kLooks) {
        if (look.rules == rules) return &look;
    }
    return nullptr;
}

// Ignores a missing button. The sound plays before the action, since the action may replace or pop
// the scene.
void onTouchEnded(ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->addTouchEventListener([action = std::move(action)](Ref*, ui::Widget::TouchEventType type) {
        if (type != ui::Widget::TouchEventType::ENDED) return;
        MiMusic::getInstrins()->showEffic(0);
        action();
    });
}
}  // namespace

SingleMatchScene* SingleMatchScene::create() { return initAndAutorelease(new (std::nothrow) SingleMatchScene()); }

bool SingleMatchScene::init() {
    if (!Scene::init()) return false;
    loadSubview();
    return true;
}

void SingleMatchScene::loadSubview() {
    _rootNode = LayoutLoader::createNode("SingleMatchScene/SingleMatchScene.csb");
    if (_rootNode) addChild(_rootNode);
    _s_txt_backTitle = WidgetLookup::findAs<Sprite>(_rootNode, "s_txt_backTitle");
    onTouchEnded(WidgetLookup::findAs<ui::Button>(_rootNode, "btn_back"), [this] { backBtnOnClicked(); });
    onTouchEnded(WidgetLookup::findAs<ui::Button>(_rootNode, "btn_singlePipei"), [this] { matchBtnOnClicked(); });
    onTouchEnded(WidgetLookup::findAs<ui::Button>(_rootNode, "btn_multPipei"), [this] { multMatchBtnOnClicked(); });
    // Read once: a later change of the shared type does not redraw the title or the role list.
    const int rules = LocalStateData::gameRulesType;
    const RulesLook* look = lookOf(rules);
    if (look) {
        _roleList = LayoutLoader::createNode(look->roleList);
        if (_s_txt_backTitle) _s_txt_backTitle->setTexture(look->title);
    }
    // Stands in when the type has no row or its layout fails to load, because the chat panel needs
    // a parent either way.
    if (!_roleList) _roleList = Node::create();
    _chatLayer = GameMinChatLayer::create();
    if (_chatLayer) _roleList->addChild(_chatLayer);
    addChild(_roleList, 2);
    log("当前匹配界面匹配的版本是  %d", rules);
    // 11 and 12 take the same places as the loading and success z values in the team room, and
    // both lie above the role list at 2.
    _matching.build(this, look ? look->seats : 12, 11, 12);
}

void SingleMatchScene::onExit() {
    _matching.ownerExits();
    Scene::onExit();
}

void SingleMatchScene::matchBtnOnClicked() { startMatching(); }

void SingleMatchScene::multMatchBtnOnClicked() {
    // The team room is made first, so if that fails this scene stays and its search is left alone.
    // On success ownerExits() runs here and again from onExit(), so it has to bear a second call.
    if (auto* team = TeamForGameScene::create(0)) {
        _matching.ownerExits();
        Director::getInstance()->replaceScene(team);
    }
}

void SingleMatchScene::backBtnOnClicked() { Director::getInstance()->popScene(); }
