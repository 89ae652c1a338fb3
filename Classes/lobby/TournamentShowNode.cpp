/*
 * Fills a ladder stage card from a layout and from the stage and star values in UserData. create()
 * leads to init(), which loads the layout, keeps pointers to its widgets and fills them once
 * through refreshInfo(). Calling refreshInfo() again redraws the card from the values then
 * current.
 */
#include "TournamentShowNode.h"

#include <cstdlib>
#include <new>

#include "ConfigUtil.h"
#include "StageStarRow.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "XBCsvHelper.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

TournamentShowNode* TournamentShowNode::create() {
    return initAndAutorelease(new (std::nothrow) TournamentShowNode());
}

bool TournamentShowNode::init() {
    if (!Node::init()) return false;
    loadView();
    return true;
}

void TournamentShowNode::loadView() {
    _rootNode = LayoutLoader::createNode("MatchGameRulesTypeLayer/TournamentShowNode.csb");
    Node* box = WidgetLookup::find(_rootNode, "s_box");
    _s_sign = WidgetLookup::findAs<Sprite>(box, "s_sign");
    _n_star = WidgetLookup::find(box, "n_star");
    _txt_stage = WidgetLookup::findAs<ui::Text>(box, "txt_stage");
    Node* textBox = WidgetLookup::find(box, "s_txtbox");
    _txt_number1 = WidgetLookup::findAs<ui::Text>(WidgetLookup::find(textBox, "txt_1"), "txt_number");
    _txt_number2 = WidgetLookup::findAs<ui::Text>(WidgetLookup::find(textBox, "txt_2"), "txt_number");
    if (auto* rules = WidgetLookup::findAs<ui::Button>(box, "btn_rules")) {
        // Captures nothing: the explanation is looked up under the clicked button each time, so
        // the listener holds no pointer to the card.
        rules->addClickEventListener([](Ref* sender) {
            auto* button = dynamic_cast<Node*>(sender);
            if (Node* explanation = WidgetLookup::find(button, "i_rules")) {
                explanation->setVisible(!explanation->isVisible());
            }
        });
    }
    if (_rootNode) addChild(_rootNode);
    refreshInfo();
}

void TournamentShowNode::refreshInfo() {
    const int stage = UserData::stageLv;
    const std::string emblem = StageStarRow::emblemOf(stage);
    // Without an emblem name the sprite keeps the texture it already has.
    if (_s_sign && !emblem.empty()) _s_sign->setTexture(emblem);
    if (_txt_stage) _txt_stage->setString(StageStarRow::stageText(stage, UserData::stageStar));
    XBCsvHelper* table = ConfigUtil::getInstance()->getStageLvCSV();
    // A missing table or a negative stage gives 0, and so does a cell that does not start with a
    // number, since atoi returns 0 for it. A cell "25" shows as 25.
    const int number = table && stage >= 0 ? std::atoi(table->getData(static_cast<unsigned>(stage), 3).c_str()) : 0;
    if (_txt_number2) _txt_number2->setString(std::to_string(number));
    setupStar(UserData::stageStar, StageStarRow::starsOf(stage));
}

void TournamentShowNode::setupStar(int stars, int maxStars) { StageStarRow::layout(_n_star, stars, maxStars, 100, -1); }
