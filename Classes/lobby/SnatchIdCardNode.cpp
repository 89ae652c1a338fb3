/*
 * Draws one role card from a layout and redraws it when its state changes. Both buttons of the
 * card report through the same callback, which receives the card itself. The state decides the
 * tint, the enabled button, the price and the sign together, in one place.
 */
#include "SnatchIdCardNode.h"

#include <new>

#include "WidgetLookup.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

SnatchIdCardNode* SnatchIdCardNode::create() { return initAndAutorelease(new (std::nothrow) SnatchIdCardNode()); }

bool SnatchIdCardNode::init() {
    if (!Node::init()) return false;
    _rootNode = LayoutLoader::createNode("SnatchIdentityScene/SnatchIdCardNode.csb");
    // The callback is looked up at each click, so it can be set or replaced after init().
    auto click = [this](Ref*) {
        if (_clicked) _clicked(this);
    };
    // Two buttons are called "btn": the card's own and the root's.
    _s_idBox = WidgetLookup::childAs<Sprite>(_rootNode, "s_idBox");
    _cardButton = WidgetLookup::childAs<ui::Button>(_s_idBox, "btn");
    if (_cardButton) _cardButton->addClickEventListener(click);
    _topButton = WidgetLookup::childAs<ui::Button>(_rootNode, "btn");
    if (_topButton) _topButton->addClickEventListener(click);
    _i_zz = WidgetLookup::find(_topButton, "i_zz");
    _s_zs = WidgetLookup::find(_topButton, "s_zs");
    _txt_money = WidgetLookup::findAs<ui::Text>(_s_zs, "txt_money");
    _s_sign = WidgetLookup::findAs<Sprite>(_topButton, "s_sign");
    if (_rootNode) addChild(_rootNode);
    // The state starts as Gone, so this first change passes the equality check in setupCardState()
    // and draws the card. Were Available the starting value, nothing would be drawn here.
    setupCardState(Available);
    return true;
}

void SnatchIdCardNode::setupCardTexture(const std::string& picture) {
    if (_s_idBox) _s_idBox->setTexture(picture);
}

// A negative price counts as 0: -5 is stored as 0 and shown as "x0".
void SnatchIdCardNode::setupMoney(int money) {
    _money = money < 0 ? 0 : money;
    if (_txt_money) _txt_money->setString("x" + std::to_string(_money));
}

void SnatchIdCardNode::setupCardState(CardState state) {
    if (state == _state) return;
    _state = state;
    refreshCardState();
}

void SnatchIdCardNode::refreshCardState() {
    const bool available = _state == Available;
    if (_s_idBox) _s_idBox->setColor(available ? Color3B(255, 255, 255) : Color3B(102, 102, 102));
    // The top button is not disabled here, so a click can still arrive in any state and the
    // receiver has to check the state itself.
    if (_cardButton) _cardButton->setEnabled(available);
    WidgetLookup::setVisible(_i_zz, !available);
    // The price stays visible on a Closed card, which is greyed but bears no sign; Gone and
    // Claimed swap it for their sign.
    WidgetLookup::setVisible(_s_zs, available || _state == Closed);
    const bool signed_ = _state == Gone || _state == Claimed;
    if (_s_sign) {
        if (signed_) {
            _s_sign->setTexture(_state == Gone ? "SnatchIdentityScene/sis_sign_guang.png"
                                               : "SnatchIdentityScene/sis_sign_qiangdao.png");
        }
        _s_sign->setVisible(signed_);
    }
}
