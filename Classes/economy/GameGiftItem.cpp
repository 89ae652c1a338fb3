/*
 * Holds one retained sprite as the picture of a gift and runs the arrival, flight and fade-out
 * actions. Binding, replacing and destroying all go through bindSprite(), which keeps the retain
 * and release calls paired.
 */
#include "GameGiftItem.h"

#include <string>

#include "engine/Actions.h"
#include "engine/Sprite.h"

GameGiftItem::~GameGiftItem() { bindSprite(nullptr); }

bool GameGiftItem::initWithRid(int rid) {
    bindSprite(engine::Sprite::create("GameGiftItemRes/gameGift_" + std::to_string(rid) + ".png"));
    return true;
}

const engine::Size& GameGiftItem::getContentSize() const {
    return _sprite ? _sprite->getContentSize() : engine::Node::getContentSize();
}

// The old sprite's actions are stopped before it is released, so a fade-out callback that holds
// this item cannot fire for a sprite no longer bound.
void GameGiftItem::bindSprite(engine::Sprite* sprite) {
    if (_sprite) {
        _sprite->stopAllActions();
        _sprite->removeFromParentAndCleanup(true);
        _sprite->release();
        _sprite = nullptr;
    }
    if (!sprite) return;
    sprite->retain();
    _sprite = sprite;
    addChild(sprite);
}

void GameGiftItem::removeSelf() {
    // The parent may hold the last reference. This extra one keeps the item alive through the
    // removal, and autorelease() gives it back later.
    retain();
    removeFromParent();
    autorelease();
}

void GameGiftItem::showAnimation() {
    setVisible(false);
    runAction(engine::Sequence::create({
        engine::Show::create(),
        engine::ScaleTo::create(0.1f, 2.0f),
        engine::DelayTime::create(0.2f),
        engine::ScaleTo::create(0.1f, 1.0f),
    }));
}

void GameGiftItem::showToAnimation(const engine::Vec2& target, const std::function<void()>& done) {
    setVisible(false);
    // The sequence ends 1 s later (0.1 + 0.6 + 0.3), when the caller's reference may be gone, so
    // the callback is copied.
    std::function<void()> finished = done;
    runAction(engine::Sequence::create({
        engine::Show::create(),
        engine::ScaleTo::create(0.1f, 1.1f),
        engine::DelayTime::create(0.6f),
        engine::Spawn::create({engine::ScaleTo::create(0.3f, 0.01f), engine::MoveTo::create(0.3f, target)}),
        engine::CallFunc::create([finished] {
            if (finished) finished();
        }),
    }));
}

void GameGiftItem::hideAnimation() {
    // Without a picture there is nothing to fade: the item just goes.
    if (!_sprite) {
        removeSelf();
        return;
    }
    engine::Sprite* sprite = _sprite;
    sprite->runAction(engine::Sequence::create({
        engine::FadeOut::create(1.0f),
        engine::CallFunc::create([this, sprite] {
            setVisible(false);
            // Opacity is restored only after the item is hidden, so the picture does not flash
            // back.
            sprite->setOpacity(255);
            removeSelf();
        }),
    }));
}
