/*
 * Builds the screen for picking a table size, driven by one table that pairs each mode with its
 * artwork, level threshold and two rule ids. init loads the layout first and then subscribes to
 * stage news, which redraws only the card. A size button leads to chooseSize, which writes the
 * rules into LocalStateData before it pushes the matching scene, so the choice travels through
 * that shared state and not as an argument.
 */
#include "MatchGameRulesTypeScene.h"

#include <new>

#include "GameChatLayer.h"
#include "GameChatMsgCell.h"
#include "LocalStateData.h"
#include "MiMusic.h"
#include "NotificationNames.h"
#include "SingleMatchScene.h"
#include "TournamentShowNode.h"
#include "UserData.h"
#include "ViewParts.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {
struct ModeLook {
    const char* six;
    const char* twelve;
    const char* mask;
    // The bound is strict: with 2 the mask still covers level 2 and goes at level 3.
    int maskHiddenAbove;  // level
    int sixRules;
    int twelveRules;
};
// The row index is the mode number, so the rows must keep their order. A mode other than 0 or 1
// gives null, which callers have to check.
const ModeLook* lookOf(int mode) {
    static const ModeLook looks[] = {
        {"MatchGameRulesTypeLayer/btn_pro6.png", "MatchGameRulesTypeLayer/btn_pro12.png",
         "MatchGameRulesTypeLayer/mgrtl_zhezhao_biaozhun.png", 2, LocalStateData::RULES_STANDARD_6,
         LocalStateData::RULES_STANDARD_12},
        {"MatchGameRulesTypeLayer/btn_bear6.png", "MatchGameRulesTypeLayer/btn_bear12.png",
         "MatchGameRulesTypeLayer/mgrtl_zhezhao_bear.png", 6, LocalStateData::RULES_BEAR_6,
         LocalStateData::RULES_BEAR_12},
    };
    return mode == 0 || mode == 1 ? &looks[mode] : nullptr;
}
}  // namespace

MatchGameRulesTypeScene* MatchGameRulesTypeScene::create(int mode) {
    return initAndAutorelease(new (std::nothrow) MatchGameRulesTypeScene(mode));
}

bool MatchGameRulesTypeScene::init() {
    if (!Scene::init()) return false;
    loadSubview();
    observe(NotificationNames::kRefreshUserStageLevelInfo, [this](Ref*) { updateUserStageLevelInfo(); });
    return true;
}

void MatchGameRulesTypeScene::loadSubview() {
    _rootNode = LayoutLoader::createNode("MatchGameRulesTypeLayer/MatchGameRulesTypeLayer.csb");
    _btn_numberOf12 = WidgetLookup::childAs<ui::Button>(_rootNode, "btn_numberOf12");
    WidgetLookup::onClick(_btn_numberOf12, [this] { chooseSize(true); });
    _btn_numberOf6 = WidgetLookup::childAs<ui::Button>(_rootNode, "btn_numberOf6");
    WidgetLookup::onClick(_btn_numberOf6, [this] { chooseSize(false); });
    _i_level_zhezhao = WidgetLookup::childAs<ui::ImageView>(_rootNode, "i_level_zhezhao");
    // Shown first and hidden again only by the level test below, so a mode without a row keeps the
    // mask up with the layout's own picture.
    WidgetLookup::setVisible(_i_level_zhezhao, true);
    if (const ModeLook* look = lookOf(_mode)) {
        if (_btn_numberOf6) _btn_numberOf6->loadTextureNormal(look->six);
        if (_btn_numberOf12) _btn_numberOf12->loadTextureNormal(look->twelve);
        if (_i_level_zhezhao) {
            _i_level_zhezhao->loadTexture(look->mask);
            // Decided once, while the scene loads: in mode 1 a player of level 6 sees the mask,
            // one of level 7 does not.
            if (UserData::level > look->maskHiddenAbove) _i_level_zhezhao->setVisible(false);
        }
    }
    _btn_back = WidgetLookup::childAs<ui::Button>(_rootNode, "btn_back");
    WidgetLookup::onClick(_btn_back, [] { Director::getInstance()->popScene(); });
    if (_rootNode) addChild(_rootNode);
    _chatLayer = GameChatLayer::create();
    if (_chatLayer) {
        _chatLayer->setupChatLayerLayout(Vec2(101, 645), Vec2(100, 645));
        addChild(_chatLayer, 1);
    }
    _stageCard = TournamentShowNode::create();
    ViewParts::attach(this, _stageCard, _rootNode, "n_cj");
}

// Turns the pressed size into a rule id through the mode's row: mode 1 with twelve set gives
// RULES_BEAR_12. The id is stored before the matching scene is created, so it is already in place
// while that scene is being built. For an unknown mode only the click sounds.
void MatchGameRulesTypeScene::chooseSize(bool twelve) {
    MiMusic::getInstrins()->showEffic(0);
    const ModeLook* look = lookOf(_mode);
    if (!look) return;
    LocalStateData::setupGameRulesOfNoArena(twelve ? look->twelveRules : look->sixRules);
    if (auto* matching = SingleMatchScene::create()) Director::getInstance()->pushScene(matching);
}

void MatchGameRulesTypeScene::updateUserStageLevelInfo() {
    // The notification may come in the middle of another dispatch: the card
    // redraws at the next frame, and not at all once the scene is gone.
    liveness().runOnMainThread([this] {
        if (_stageCard) _stageCard->refreshInfo();
    });
}
