/*
 * Offers the six arena tickets and leads from a tap on one of them into matching. loadSubview
 * gives each ticket button its arena type as a tag; the click handler passes that tag to
 * gotoArenaGameMatchLayer, which checks type and price, stores the rules and starts the matching
 * flow. The flow is a member, built at the end of loadSubview and told when the scene exits.
 */
#include "GameArenaScene.h"

#include <new>
#include <string>

#include "GameChatMsgCell.h"
#include "GameMinChatLayer.h"
#include "KZHelpTool.h"
#include "KZToastUtil.h"
#include "LocalStateData.h"
#include "PayData.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

using namespace engine;

// The price depends on the tier alone, so types three apart cost the same: 102 and 105 are both
// payArenaTicket2.
int GameArenaScene::ticketPrice(int arenaType) {
    switch (arenaType) {
        case 101:
        case 104: return PayData::payArenaTicket1;
        case 102:
        case 105: return PayData::payArenaTicket2;
        case 103:
        case 106: return PayData::payArenaTicket3;
        default: return 0;
    }
}

GameArenaScene* GameArenaScene::create() { return initAndAutorelease(new (std::nothrow) GameArenaScene()); }

bool GameArenaScene::init() {
    if (!Scene::init()) return false;
    loadSubview();
    return true;
}

void GameArenaScene::loadSubview() {
    _rootNode = LayoutLoader::createNode("GameArenaLayer/GameArenaLayer.csb");
    WidgetLookup::onClick(WidgetLookup::findAs<ui::Button>(_rootNode, "btn_back"),
                          [] { Director::getInstance()->popScene(); });
    _btn_useRule = WidgetLookup::findAs<ui::Button>(_rootNode, "btn_useRule");
    _btn_ruleBackground = WidgetLookup::findAs<ui::Button>(_rootNode, "btn_ruleBackground");
    WidgetLookup::onClick(_btn_useRule, [this] { WidgetLookup::setVisible(_btn_ruleBackground, true); });
    WidgetLookup::setVisible(_btn_ruleBackground, false);
    WidgetLookup::onClick(_btn_ruleBackground, [this] { WidgetLookup::setVisible(_btn_ruleBackground, false); });
    for (int i = 1; i <= 3; ++i) {
        for (const auto& row : {std::make_pair("btn_bear_", 100), std::make_pair("btn_bz_", 103)}) {
            auto* ticket = WidgetLookup::findAs<ui::Button>(_rootNode, row.first + std::to_string(i));
            if (!ticket) continue;
            // The second value is one below the first type of its row: bear 2 becomes 100 + 2 =
            // 102, bz 2 becomes 103 + 2 = 105.
            const int arena = row.second + i;
            ticket->setTag(arena);
            // The label uses the same ticketPrice as the check on tapping, so the two cannot drift
            // apart.
            WidgetLookup::setText(ticket, "txt_zs", KZHelpTool::conversionBigUnit(ticketPrice(arena)));
            ticket->addClickEventListener([this](Ref* sender) {
                if (auto* clicked = dynamic_cast<Node*>(sender)) gotoArenaGameMatchLayer(clicked->getTag());
            });
        }
    }
    _i_bear_2 = WidgetLookup::findAs<ui::ImageView>(_rootNode, "i_bear_2");
    _i_bear_3 = WidgetLookup::findAs<ui::ImageView>(_rootNode, "i_bear_3");
    _i_bz_2 = WidgetLookup::findAs<ui::ImageView>(_rootNode, "i_bz_2");
    _i_bz_3 = WidgetLookup::findAs<ui::ImageView>(_rootNode, "i_bz_3");
    if (_rootNode) addChild(_rootNode);
    _chatLayer = GameMinChatLayer::create();
    // Added after the root node, so it is drawn above it.
    if (_chatLayer) addChild(_chatLayer);
    _matching.build(this, 6, 2, 3);
    refreshUI();
}

void GameArenaScene::refreshUI() {
    // Up to level 9 the images of tiers 2 and 3 are both shown, from 10 to 19 only those of tier
    // 3, and from 20 on none.
    const bool tier2Masked = UserData::level <= 9;
    const bool tier3Masked = UserData::level <= 19;
    WidgetLookup::setVisible(_i_bear_2, tier2Masked);
    WidgetLookup::setVisible(_i_bz_2, tier2Masked);
    WidgetLookup::setVisible(_i_bear_3, tier3Masked);
    WidgetLookup::setVisible(_i_bz_3, tier3Masked);
}

void GameArenaScene::gotoArenaGameMatchLayer(int arenaType) {
    const int price = ticketPrice(arenaType);
    // ticketPrice also returns 0 for an unknown type. The range test tells the two cases apart: a
    // type from 101 to 106 may cost nothing and still goes on, while 107 is turned away.
    if (price == 0 && (arenaType < 101 || arenaType > 106)) return;
    // Having exactly the price is enough. The money is only compared here, not reduced.
    if (UserData::money < price) {
        KZToastUtil::makeToast(this, "commonImage/toast_zuanShiBuZu.png");
        return;
    }
    // Set only once the checks have passed, so a refused tap leaves the previous type in place.
    _arenaType = arenaType;
    // The rules are stored before startMatching, so the flow starts with this ticket's rules and
    // arena type.
    if (arenaType <= 103) {
        log("熊版匹配");
        LocalStateData::setupGameRules(LocalStateData::RULES_BEAR_6, arenaType);
    } else {
        log("标准版匹配");
        LocalStateData::setupGameRules(LocalStateData::RULES_STANDARD_6, arenaType);
    }
    startMatching();
    log("进入 —— %d 比赛", arenaType);
}

void GameArenaScene::onExit() {
    // The flow is told before the base class runs its own exit.
    _matching.ownerExits();
    Scene::onExit();
}
