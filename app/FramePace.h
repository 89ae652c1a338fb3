#pragma once

#include <chrono>
#include <thread>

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

// Waits until the next frame is due, `interval` after the last one. A host
// that fell far behind starts counting again from now instead of racing to
// catch up.
inline void waitForNextFrame(Clock::time_point& next, Clock::duration interval) {
    next += interval;
    const auto current = Clock::now();
    if (next > current) {
        std::this_thread::sleep_until(next);
    } else if (current - next > std::chrono::milliseconds(500)) {
        next = current;
    }
}

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace FramePace
