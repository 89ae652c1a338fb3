/*
 * Gives script threads a clock that can be scaled against real time, and a wait with a deadline
 * for a condition on shared state.
 */
#include "ScriptThread.h"

#include <chrono>

namespace tools {

double ScriptThread::now(const std::function<double()>& clock, double timeScale) {
    if (clock) return clock();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return timeScale > 0 ? real / timeScale : real;
}

bool ScriptThread::waitFor(std::mutex& mutex, std::condition_variable& changed, double seconds,
                           const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        lock.unlock();
        // Looked at before the deadline, so a wait of 0 seconds still tests once.
        if (done()) return true;
        lock.lock();
        if (std::chrono::steady_clock::now() >= deadline) return false;
        changed.wait_for(lock, std::chrono::milliseconds(20));
    }
}

}  // namespace tools
