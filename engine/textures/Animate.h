#pragma once

#include <vector>

#include "engine/Actions.h"

namespace engine {

class Animation;
class SpriteFrame;

// Runs a frame animation on a sprite: shows each frame for its time and
// raises the frame-displayed event (FrameEvents) for every frame that carries
// user information, even when a long frame step passes several frames.
class Animate : public ActionInterval {
public:
    // Null for a null animation or one without frames.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return _animation; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The index of the frame shown now (-1 before the first).
    int getCurrentFrameIndex() const { return _shown; }

private:
    Animate() = default;
    void show(int index);

    Animation* _animation = nullptr;
    std::vector<float> _splits;  // start of each frame within one loop, 0..1
    unsigned _loopsDone = 0;
    int _shown = -1;
    SpriteFrame* _original = nullptr;
};

}  // namespace engine
