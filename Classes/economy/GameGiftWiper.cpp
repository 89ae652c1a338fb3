#include "GameGiftWiper.h"

#include <string>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"
#include "engine/textures/Animate.h"
#include "engine/textures/Animation.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/FrameEvents.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"

const char* const GameGiftWiper::kAnimationName = "gift_clearItemAnimation";

namespace {
const char* const kCompletionKey = "Completion";

// Built once per process from the two frame lists, then taken from the cache.
engine::Animation* wipeAnimation() {
    auto* cache = engine::AnimationCache::getInstance();
    if (engine::Animation* cached = cache->getAnimation(GameGiftWiper::kAnimationName)) return cached;
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("GameGiftItemRes/gift_clearItem_1.plist");
    frames->addSpriteFramesWithFile("GameGiftItemRes/gift_clearItem_2.plist");
    engine::Vector<engine::SpriteFrame*> list;
    for (int i = 0; i < GameGiftWiper::kFrameCount; ++i) {
        engine::SpriteFrame* frame = frames->getSpriteFrameByName("gift_clearItem_" + std::to_string(i) + ".png");
        if (!frame) return nullptr;
        list.pushBack(frame);
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(list, 1.0f / 15);
    if (!animation) return nullptr;
    animation->setRestoreOriginalFrame(false);
    cache->addAnimation(animation, GameGiftWiper::kAnimationName);
    return animation;
}
}  // namespace

GameGiftWiper::~GameGiftWiper() {
    engine::log("雨刷器 ~GameGiftWiper()");
    if (_listener) {
        engine::FrameEvents::getInstance()->removeListener(_listener);
        _listener->release();
    }
}

void GameGiftWiper::showAnimation() {
    engine::Sprite* sprite = getSprite();
    engine::Animation* animation = wipeAnimation();
    if (!sprite || !animation) {
        // Nothing to wipe with: the item leaves at once instead of staying on the display.
        engine::log("GameGiftWiper: no wipe animation");
        removeSelf();
        return;
    }
    engine::ValueMap completion;
    completion[kCompletionKey] = engine::Value(true);
    animation->getFrames().at(kFrameCount - 1)->setUserInfo(completion);

    if (!_listener) {
        _listener = engine::FrameEventListener::create([this](const engine::AnimationFrameEvent& event) {
            if (event.target != getSprite() || !event.frame) return;
            const engine::ValueMap& info = event.frame->getUserInfo();
            auto found = info.find(kCompletionKey);
            if (found == info.end() || !found->second.asBool()) return;
            engine::log("动作完成啦");
            // The item may go with this: nothing may follow it here.
            removeSelf();
        });
        _listener->retain();
        engine::FrameEvents::getInstance()->addListener(_listener, 1);
    }
    // A second start plays the wipe again from its first frame.
    sprite->stopAllActions();
    sprite->runAction(engine::Animate::create(animation));
}
