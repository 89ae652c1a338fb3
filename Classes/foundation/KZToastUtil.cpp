#include "KZToastUtil.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

using namespace engine;

void KZToastUtil::makeToast(Node* parent, const std::string& picture) {
    if (!parent) return;
    Sprite* toast = Sprite::create(picture);
    if (!toast) return;
    toast->setAnchorPoint(Vec2(0.5f, 0.5f));
    toast->setPosition(Vec2(640.f, 100.f));
    toast->setOpacity(0);
    parent->addChild(toast, 296);
    toast->runAction(Sequence::create({CallFunc::create([] {}), FadeIn::create(0.5f), DelayTime::create(2.0f),
                                       FadeOut::create(1.0f), RemoveSelf::create()}));
}
