#pragma once

#include <chrono>

#include "engine/Director.h"

// The desktop host's pace: frames of the application's interval of game
// time, played `speed` times faster than real time.
namespace FramePace {

using Clock = std::chrono::steady_clock;

// The frame interval when the application has not set one (it sets 1/30 s).
constexpr float kDefaultFrame = 1.f / 30;

inline float frameInterval() {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    return interval > 0 ? static_cast<float>(interval) : kDefaultFrame;
}

// Real time between two frames at `speed`.
inline Clock::duration realInterval(float frame, double speed) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame / speed));
}

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace FramePace
