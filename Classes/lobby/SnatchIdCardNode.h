/*
 * Keeps a card's price and state readable from outside, so the owner of the cards can check both
 * before it acts on a click.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// One role kind of the snatch stage: its picture, price and state.
class SnatchIdCardNode : public engine::Node {
public:
    // Available is the one state with a bright picture and an enabled card button. Gone and
    // Claimed each have their own sign picture.
    enum CardState { Gone = 0, Available = 1, Claimed = 2, Closed = 3 };

    static SnatchIdCardNode* create();
    bool init() override;

    void setupCardTexture(const std::string& picture);
    void setupMoney(int money);
    void setupCardState(CardState state);
    // Draws the current state even if it has not changed, unlike setupCardState(), which returns
    // early on an equal state.
    void refreshCardState();
    int getMoney() const { return _money; }
    CardState getCardState() const { return _state; }
    // Replaces any earlier callback; an empty one makes clicks do nothing.
    void setupClickCallback(std::function<void(SnatchIdCardNode*)> callback) { _clicked = std::move(callback); }

protected:
    SnatchIdCardNode() = default;

private:
    engine::Node* _rootNode = nullptr;
    engine::Sprite* _s_idBox = nullptr;
    engine::ui::Button* _cardButton = nullptr;
    engine::ui::Button* _topButton = nullptr;
    engine::Node* _i_zz = nullptr;
    engine::Node* _s_zs = nullptr;
    engine::ui::Text* _txt_money = nullptr;
    engine::Sprite* _s_sign = nullptr;
    std::function<void(SnatchIdCardNode*)> _clicked;
    CardState _state = Gone;
    int _money = 0;
};
