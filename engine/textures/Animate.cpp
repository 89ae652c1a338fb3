/*
 * Turns the progress of a timed action into frame changes on a sprite. create() works out where in
 * a loop each frame starts, and update() shows, in order, the frames whose start has been reached,
 * using _shown and _loopsDone to remember how far it got. show() sets the picture and then raises
 * the event, whose listeners may end the run.
 */
#include "engine/textures/Animate.h"

#include <cmath>

#include "engine/Sprite.h"
#include "engine/textures/Animation.h"
#include "engine/textures/FrameEvents.h"
#include "engine/textures/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation || animation->getFrames().empty()) return nullptr;
    auto* animate = new Animate();
    animate->_animation = animation;
    animation->retain();
    float units = animation->getTotalDelayUnits();
    float sum = 0;
    for (AnimationFrame* frame : animation->getFrames()) {
        // Delays of 1, 1 and 2 units give starts of 0, 0.25 and 0.5. With no units in total every
        // start is 0, so the first update passes through all frames. Later changes to the
        // animation's frames do not move these starts.
        animate->_splits.push_back(units > 0 ? sum / units : 0);
        sum += frame->getDelayUnits();
    }
    // A loop count of 0 plays once, here and in update().
    animate->initWithDuration(animation->getDuration() * std::max(1u, animation->getLoops()));
    animate->autorelease();
    return animate;
}

Animate::~Animate() {
    if (_original) _original->release();
    if (_animation) _animation->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _loopsDone = 0;
    _shown = -1;
    // The action may be started again, so the picture held from an earlier run is let go first.
    if (_original) _original->release();
    _original = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        _original = sprite->getSpriteFrame();
        if (_original) _original->retain();
    }
}

void Animate::stop() {
    // Comes before the base class's stop because it needs _target.
    if (_animation->getRestoreOriginalFrame() && _original) {
        if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setSpriteFrame(_original);
    }
    ActionInterval::stop();
}

void Animate::show(int index) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    AnimationFrame* frame = _animation->getFrames().at(static_cast<size_t>(index));
    // Set before the event, so a listener asking for the current index gets this frame.
    _shown = index;
    if (sprite) sprite->setSpriteFrame(frame->getSpriteFrame());
    if (!frame->getUserInfo().empty()) {
        // Hold both while listeners run: one may remove the sprite.
        Node* target = _target;
        if (target) target->retain();
        frame->retain();
        FrameEvents::getInstance()->dispatch(AnimationFrameEvent{target, frame});
        frame->release();
        if (target) target->release();
    }
}

void Animate::update(float t) {
    if (!_target) return;
    unsigned loops = std::max(1u, _animation->getLoops());
    double progress = static_cast<double>(t) * loops;
    // With 2 loops, t = 0.75 gives progress 1.5: loop 1, half way through. At t = 1 the floor
    // would give loop 2, which does not exist, so the end counts as the last loop completed.
    unsigned loop = t >= 1.f ? loops - 1 : static_cast<unsigned>(std::floor(progress));
    double within = t >= 1.f ? 1.0 : progress - loop;
    int count = static_cast<int>(_splits.size());
    // Finish the frames of loops that a long step jumped over.
    while (_loopsDone < loop && _target) {
        for (int i = _shown + 1; i < count && _target; ++i) show(i);
        ++_loopsDone;
        _shown = -1;
    }
    for (int i = _shown + 1; i < count && _target; ++i) {
        // The tolerance keeps rounding from delaying a frame whose start has just been reached.
        if (_splits[static_cast<size_t>(i)] > within + 1e-6) break;
        show(i);
    }
}

}  // namespace engine
