/*
 * Builds a sprite for the message, adds it to the given parent and leaves the rest to an action
 * sequence that ends by removing it.
 */
#include "KZToastUtil.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

using namespace engine;

const Vec2 KZToastUtil::kPosition(640.f, 100.f);

void KZToastUtil::makeToast(Node* parent, const std::string& picture) {
    makeToast(parent, picture, kPosition, kZOrder);
}

void KZToastUtil::makeToast(Node* parent, const std::string& picture, const Vec2& position, int zOrder) {
    if (!parent) return;
    Sprite* toast = Sprite::create(picture);
    // A picture that cannot be loaded means no toast.
    if (!toast) return;
    toast->setAnchorPoint(Vec2(0.5f, 0.5f));
    toast->setPosition(position);
    // Transparent from the start, so nothing flashes before FadeIn begins.
    toast->setOpacity(0);
    parent->addChild(toast, zOrder);
    toast->runAction(Sequence::create({FadeIn::create(0.5f), DelayTime::create(2.0f), FadeOut::create(1.0f),
                                       RemoveSelf::create()}));
}
