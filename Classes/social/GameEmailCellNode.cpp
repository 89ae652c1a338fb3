/*
 * Shows one mail as a row and reports taps on its two buttons by mail id. createWithModel first
 * loads the widgets and then fills them, and setupCellWithModel can be called again to reuse the
 * row for another mail. The buttons are wired once, at loading; they look up the callback and the
 * id at the moment of the tap, so a refilled row reports its new mail.
 */
#include "GameEmailCellNode.h"

#include <cstdio>
#include <new>

#include "EmailInfoModel.h"
#include "KZImageView.h"
#include "MiMusic.h"
#include "WidgetLookup.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::ui::Widget;

const char* const GameEmailCellNode::kLayoutFile = "GameEmailLayer/GameEmailCellNode.csb";

namespace {
const char* const kPlaceholderHead = "commonImage/definedHead_100.png";

// On the touch's end: the click, then the callback with the row's mail.
void onTap(engine::ui::Button* button, const GameEmailCellNode* row, const GameEmailCellNode::MailCallback* callback) {
    if (!button) return;
    button->addTouchEventListener([row, callback](engine::Ref*, Widget::TouchEventType type) {
        if (type != Widget::TouchEventType::ENDED) return;
        MiMusic::getInstrins()->showEffic(0);
        // The pointer is followed only now, so a callback set after the row was created is still
        // found. One that was not set is skipped, though the click sound has already played.
        if (*callback) (*callback)(row->getEmailId());
    });
}
}  // namespace

GameEmailCellNode* GameEmailCellNode::createWithModel(EmailInfoModel* mail) {
    auto* row = engine::initAndAutorelease(new (std::nothrow) GameEmailCellNode());
    if (!row) return nullptr;
    // Must come before the setup, which writes into the widgets found here.
    row->loadSubview();
    row->setupCellWithModel(mail);
    return row;
}

GameEmailCellNode::~GameEmailCellNode() = default;

void GameEmailCellNode::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    engine::Node* box = WidgetLookup::find(_rootNode, "box");
    _headImage = WidgetLookup::findAs<KZImageView>(box, "i_headImage");
    _nameText = WidgetLookup::findAs<engine::ui::Text>(box, "txt_name");
    _levelText = WidgetLookup::findAs<engine::ui::Text>(WidgetLookup::find(box, "i_levelBG"), "txt_level");
    _receiveButton = WidgetLookup::findAs<engine::ui::Button>(box, "btn_receive");
    _deleteButton = WidgetLookup::findAs<engine::ui::Button>(box, "btn_delete");
    _receivedSign = WidgetLookup::findAs<engine::Sprite>(box, "s_received");
    _itemIcon = WidgetLookup::findAs<engine::Sprite>(box, "s_itemIcon");
    _numberText = WidgetLookup::findAs<engine::ui::Text>(_itemIcon, "txt_num");

    // The callbacks are members of the row, which outlives its buttons.
    onTap(_receiveButton, this, &_receiveCallback);
    onTap(_deleteButton, this, &_deleteCallback);

    // The mark stays hidden until setupEmailState sees state 1.
    WidgetLookup::setVisible(_receivedSign, false);
    // Takes the size of the designed box, because a list lays its rows out by their content size.
    if (box) setContentSize(box->getContentSize());
    addChild(_rootNode);
}

void GameEmailCellNode::setupCellWithModel(EmailInfoModel* mail) {
    // A null mail keeps the previous content, including the id that the buttons report.
    if (!mail) return;
    _emailId = mail->getEmailId();
    _senderId = mail->getUserId();
    setupEmailState(mail->getState());
    if (_headImage) _headImage->loadWebImageTexture(mail->getUserHeadId(), kPlaceholderHead);
    if (_nameText) _nameText->setString(mail->getUserName());
    char text[64];
    std::snprintf(text, sizeof text, "LV.%d", mail->getUserLevel());
    if (_levelText) _levelText->setString(text);
    // The item type picks the picture: type 3 gives gecn_item_3.png. Even the longest int makes a
    // path of 40 characters, which fits the buffer.
    std::snprintf(text, sizeof text, "GameEmailLayer/gecn_item_%d.png", mail->getItemType());
    if (_itemIcon) _itemIcon->setTexture(std::string(text));
    std::snprintf(text, sizeof text, "x%d", mail->getItemCount());
    if (_numberText) _numberText->setString(text);
}

void GameEmailCellNode::setupEmailState(int state) {
    // The state is stored even when neither branch below applies. A reused row then keeps the
    // button and mark of its previous mail while getEmailState returns the new value.
    _state = state;
    if (state == 0) {
        WidgetLookup::setVisible(_receiveButton, true);
        WidgetLookup::setVisible(_receivedSign, false);
    } else if (state == 1) {
        WidgetLookup::setVisible(_receiveButton, false);
        WidgetLookup::setVisible(_receivedSign, true);
    }
}
