/*
 * Turns one achievement record into a list row. createWithModel loads the designer layout first
 * and then fills it, since the filling writes into the widgets found during loading. A widget that
 * is missing is skipped and the others are still filled.
 */
#include "AchievementCellNode.h"

#include <new>
#include <string>

#include "AchievementInfoModel.h"
#include "Tools.h"
#include "WidgetLookup.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"

const char* const AchievementCellNode::kLayoutFile = "AchievementListLayer/AchievementCellNode.csb";

AchievementCellNode* AchievementCellNode::createWithModel(AchievementInfoModel* model) {
    auto* row = engine::initAndAutorelease(new (std::nothrow) AchievementCellNode());
    if (!row) return nullptr;
    row->loadSubview();
    row->setupCellWithModel(model);
    return row;
}

AchievementCellNode::~AchievementCellNode() = default;

void AchievementCellNode::loadSubview() {
    // Set before the file is loaded, so a row without its layout still measures 1260 by 134.
    setContentSize(engine::Size(kWidth, kHeight));
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _sign = WidgetLookup::findAs<engine::Sprite>(_rootNode, "s_sign");
    _countText = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_count");
    _titleText = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_title");
    _descriptionText = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_description");
    addChild(_rootNode);
}

void AchievementCellNode::setupCellWithModel(AchievementInfoModel* model) {
    // A null record leaves the row as it was; a new row then keeps type 0 and tier 0.
    if (!model) return;
    _type = model->getType();
    _tier = model->getTier();
    // The tier is part of the file name: tier 2 loads all_sign_2.png, so each tier in use needs
    // its own picture.
    if (_sign) _sign->setTexture("AchievementListLayer/all_sign_" + std::to_string(_tier) + ".png");
    // Twelve wins in tier 2, which asks for 50, read "12/50".
    const std::string count = std::to_string(model->getWins()) + "/" + std::to_string(model->getTarget());
    if (_countText) _countText->setString(Tools::f_UTF8(count));
    if (_titleText) _titleText->setString(Tools::f_UTF8(model->getTitle()));
    if (_descriptionText) _descriptionText->setString(Tools::f_UTF8(model->getDescription()));
}
