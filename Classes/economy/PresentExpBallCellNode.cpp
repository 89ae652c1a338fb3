#include "PresentExpBallCellNode.h"

#include <new>

#include "FriendInfoModel.h"
#include "KZImageView.h"
#include "MiMusic.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

const char* const PresentExpBallCellNode::kLayoutFile = "ExperienceOrbLayer/PresentExpBallCellNode.csb";

PresentExpBallCellNode* PresentExpBallCellNode::createWithModel(FriendInfoModel* friendInfo) {
    auto* cell = engine::initAndAutorelease(new (std::nothrow) PresentExpBallCellNode());
    if (!cell) return nullptr;
    cell->loadSubview();
    cell->setupCellWithModel(friendInfo);
    return cell;
}

void PresentExpBallCellNode::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    engine::Node* box = WidgetLookup::find(_rootNode, "box");
    _i_headImage = WidgetLookup::findAs<KZImageView>(box, "i_headImage");
    _txt_name = WidgetLookup::findAs<engine::ui::Text>(box, "txt_name");
    _txt_ID = WidgetLookup::findAs<engine::ui::Text>(box, "txt_ID");
    _btn_present = WidgetLookup::findAs<engine::ui::Button>(box, "btn_present");
    if (_btn_present) {
        // The callback is a member of the row, which outlives its button.
        _btn_present->addClickEventListener([this](engine::Ref*) {
            MiMusic::getInstrins()->showEffic(0);
            if (_presentCallback) _presentCallback(_friendId.c_str());
        });
    }
    if (box) setContentSize(box->getContentSize());
    addChild(_rootNode);
}

void PresentExpBallCellNode::setupCellWithModel(FriendInfoModel* friendInfo) {
    if (!friendInfo) return;
    _friendId = friendInfo->userId;
    if (_i_headImage) _i_headImage->loadWebImageTexture(friendInfo->head, "commonImage/definedHead_100.png");
    if (_txt_name) _txt_name->setString(friendInfo->name);
    if (_txt_ID) _txt_ID->setString(friendInfo->userId);
}
