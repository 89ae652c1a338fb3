#pragma once

#include <functional>
#include <new>

#include "ENGameGiftItemType.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
}

// The picture of one thrown gift on a seat's gift display: a node carrying
// one sprite ("GameGiftItemRes/gameGift_<type>.png") that knows the gift's
// animations. Each gift type has its own class (GameGiftItems.h, GameGiftWiper.h);
// GameGiftItemFactory makes the right one from a type number.
class GameGiftItem : public engine::Node {
public:
    ~GameGiftItem() override;

    // Builds the sprite from the picture of that number and binds it.
    virtual bool initWithRid(int rid);
    // The base class stands for no gift and reports 0.
    virtual const ENGameGiftItemType& getGiftType() const { return kNoGiftType; }
    // The arrival pop: shown, scaled to 2 and back within 0.4 s.
    virtual void showAnimation();
    // The flight into a good-gift slot (1 s); the item stays at the target,
    // tiny, and `done` runs at the end.
    virtual void showToAnimation(const engine::Vec2& target, const std::function<void()>& done);
    // The fade-out on clearing; the item removes itself after 1 s (at once
    // when it has no picture).
    virtual void hideAnimation();
    // Replaces the bound sprite (null leaves none).
    virtual void bindSprite(engine::Sprite* sprite);
    virtual engine::Sprite* getSprite() const { return _sprite; }

    // The bound picture's size; the node's own without one.
    const engine::Size& getContentSize() const override;

    // Leaves the item's parent; kept alive until the frame ends, since the
    // caller is usually one of the item's own running actions or listeners.
    void removeSelf();

    static constexpr ENGameGiftItemType kNoGiftType = static_cast<ENGameGiftItemType>(0);

protected:
    GameGiftItem() = default;

private:
    engine::Sprite* _sprite = nullptr;
};

// The part every gift class shares: its fixed type, its create() and a
// creation step that binds the type's picture.
template <class Item, ENGameGiftItemType Type>
class GameGiftItemOfType : public GameGiftItem {
public:
    static constexpr ENGameGiftItemType kType = Type;

    // Null when the allocation or the creation step fails.
    static Item* create() { return engine::initAndAutorelease(new (std::nothrow) Item()); }

    bool init() override { return engine::Node::init() && initWithRid(kType); }
    const ENGameGiftItemType& getGiftType() const override { return kType; }

protected:
    GameGiftItemOfType() = default;
};
