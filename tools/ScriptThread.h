#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace tools {

// What the two local servers' script threads share with each other: the
// script's clock, and the way a test or the host waits on a server's state.
namespace ScriptThread {

// The script's time in seconds: `clock` when given (the client's frame time),
// else real time divided by `timeScale` (above 0; otherwise real time).
double now(const std::function<double()>& clock, double timeScale);

// Waits up to `seconds` of real time until `done` holds. `done` reads the
// server through its getters, which take `mutex`, so it runs unlocked;
// `changed` wakes the wait on every change, and a short slice covers a change
// between the look and the wait.
bool waitFor(std::mutex& mutex, std::condition_variable& changed, double seconds,
             const std::function<bool()>& done);

}  // namespace ScriptThread

}  // namespace tools
