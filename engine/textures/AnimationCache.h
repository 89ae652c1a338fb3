#pragma once

#include <string>

#include "engine/Map.h"

namespace engine {

class Animation;

// Frame animations by name, built once and reused. Main thread only.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    void addAnimation(Animation* animation, const std::string& name);
    // Null when there is none of that name.
    Animation* getAnimation(const std::string& name) const { return _animations.at(name); }
    void removeAnimation(const std::string& name);
    void removeAllAnimations();

private:
    AnimationCache() = default;
    Map<std::string, Animation*> _animations;
};

}  // namespace engine
