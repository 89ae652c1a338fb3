/*
 * Keeps animations by name in one shared instance, created on first use and never deleted, so
 * entries stay until they are removed by name or all together.
 */
#include "engine/textures/AnimationCache.h"

#include "engine/textures/Animation.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache* instance = new AnimationCache();
    return instance;
}

void AnimationCache::removeAnimation(const std::string& name) { _animations.erase(name); }

void AnimationCache::removeAllAnimations() { _animations.clear(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) { _animations.insert(name, animation); }

}  // namespace engine
