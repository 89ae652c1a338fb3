/*
 * Keeps a table of named animations and runs a clock for one of them at a time. play copies the
 * chosen entry and restarts the clock, step advances it by the frame time, and reachedLastFrame
 * reports the end of a run or lap. The clock is updated before the callback, so a play called from
 * there holds.
 */
#include "engine/layout/Timeline.h"

#include "engine/Log.h"

namespace engine {

Timeline* Timeline::create() {
    auto* timeline = new Timeline();
    timeline->autorelease();
    return timeline;
}

void Timeline::addAnimationInfo(const AnimationInfo& info) {
    for (auto& existing : _infos) {
        if (existing.name == info.name) {
            existing = info;
            return;
        }
    }
    _infos.push_back(info);
}

// The pointer leads into _infos, so a later addAnimationInfo may invalidate it.
const Timeline::AnimationInfo* Timeline::getAnimationInfo(const std::string& name) const {
    for (const auto& info : _infos) {
        if (info.name == name) return &info;
    }
    return nullptr;
}

bool Timeline::hasAnimation(const std::string& name) const { return getAnimationInfo(name) != nullptr; }

bool Timeline::play(const std::string& name, bool loop) {
    const AnimationInfo* info = getAnimationInfo(name);
    if (!info) {
        log("Timeline: no animation named %s", name.c_str());
        return false;
    }
    _current = *info;
    _loop = loop;
    _time = 0;
    _playing = true;
    return true;
}

bool Timeline::play(const std::string& name) {
    const AnimationInfo* info = getAnimationInfo(name);
    // For an unknown name the false has no effect: the other play logs and refuses.
    return play(name, info ? info->loop : false);
}

void Timeline::pause() { _playing = false; }

void Timeline::resume() {
    // A finished one-shot run has _time equal to its duration, so it stays stopped.
    if (!_current.name.empty() && (_loop || _time < _current.duration)) _playing = true;
}

void Timeline::reachedLastFrame() {
    if (!_lastFrame) return;
    // A copy: the callback may replace itself or remove the node (and so us).
    std::function<void()> callback = _lastFrame;
    callback();
}

void Timeline::step(float dt) {
    if (!_playing) return;
    retain();
    _time += dt;
    if (!_loop) {
        if (_time + 1e-6f >= _current.duration) {
            _time = _current.duration;
            _playing = false;
            reachedLastFrame();
        }
    } else if (_current.duration <= 0) {
        // One callback per step; the lap loop below would subtract 0 without end.
        reachedLastFrame();
    } else {
        // One callback per lap, even when a long frame spans several.
        while (_playing && _loop && _time + 1e-6f >= _current.duration) {
            // With duration 0.5, a step of 1.2 from 0 calls back twice and leaves about 0.2. The
            // loop tests its flags again each lap, as the callback may pause.
            _time -= _current.duration;
            if (_time < 0) _time = 0;
            reachedLastFrame();
        }
    }
    release();
}

}  // namespace engine
