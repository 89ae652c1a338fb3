#pragma once

#include <functional>

#include "ENGameGiftItemType.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
}

// The picture of one thrown gift on a seat's gift display: a node carrying
// one sprite ("GameGiftItemRes/gameGift_<type>.png") that knows the gift's
// animations. Made through GameGiftItemFactory.
class GameGiftItem : public engine::Node {
public:
    bool init() override;
    // Null when the allocation or the sprite fails.
    static GameGiftItem* createWithType(ENGameGiftItemType type);
    ~GameGiftItem() override;

    // Builds the sprite from the picture of that number and binds it.
    virtual bool initWithRid(int rid);
    virtual const ENGameGiftItemType& getGiftType() const { return _giftType; }
    // The arrival pop: shown, scaled to 2 and back within 0.4 s.
    virtual void showAnimation();
    // The flight into a good-gift slot (1 s); the item stays at the target,
    // tiny, and `done` runs at the end.
    virtual void showToAnimation(const engine::Vec2& target, const std::function<void()>& done);
    // The fade-out on clearing; the item removes itself after 1 s.
    virtual void hideAnimation();
    // Replaces the bound sprite (null leaves none).
    virtual void bindSprite(engine::Sprite* sprite);
    virtual engine::Sprite* getSprite() const { return _sprite; }

protected:
    explicit GameGiftItem(ENGameGiftItemType type) : _giftType(type) {}

private:
    ENGameGiftItemType _giftType;
    engine::Sprite* _sprite = nullptr;
};
