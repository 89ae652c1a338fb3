/*
 * Builds animation frames and the animations that string them together. Each frame holds a
 * reference to its picture and lasts a number of delay units, which the animation's delay per unit
 * turns into seconds: four frames of 1 unit at 0.1 make a loop of 0.4 seconds. The create methods
 * return autoreleased objects, so callers retain what they keep.
 */
#include "engine/textures/Animation.h"

#include "engine/textures/SpriteFrame.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    if (!frame) return nullptr;
    auto* animationFrame = new AnimationFrame();
    animationFrame->_frame = frame;
    frame->retain();
    animationFrame->_delayUnits = delayUnits;
    animationFrame->_userInfo = userInfo;
    animationFrame->autorelease();
    return animationFrame;
}

AnimationFrame::~AnimationFrame() {
    if (_frame) _frame->release();
}

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

// Takes the same frame objects, not copies, so user information changed on one shows in every
// animation that uses it.
Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    animation->_frames = frames;
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

// A null picture yields no frame and is skipped, so an animation may have fewer frames than the
// list it was made from.
void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (AnimationFrame* animationFrame = AnimationFrame::create(frame, 1)) _frames.pushBack(animationFrame);
}

// Added up at each call, so the duration follows frames added later.
float Animation::getTotalDelayUnits() const {
    float total = 0;
    for (AnimationFrame* frame : _frames) total += frame->getDelayUnits();
    return total;
}

}  // namespace engine
