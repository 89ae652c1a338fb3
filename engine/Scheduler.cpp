/*
 * Fires timers, identified by target and key, as update() adds frame time, and separately carries
 * functions from other threads to the main thread in a queue guarded by a mutex. Cancelling marks
 * a timer, and update() sweeps out the marked ones after its walk, so callbacks may change
 * schedules while it runs. The timers and the paused set have no lock; only the queue may be
 * touched from several threads.
 */
#include "Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Sums of frame times drift below the interval they should reach (3 x 1/30
// is a hair under 0.1 in floats); accept a fire that is this close.
constexpr double kEpsilon = 1e-5;
}  // namespace

const char* const Scheduler::kUpdateKey = "__update__";

// Passes over cancelled timers, which can sit in the list beside their replacement until update()
// sweeps them.
std::shared_ptr<Scheduler::Timer> Scheduler::find(const std::string& key, void* target) const {
    for (const auto& timer : _timers) {
        if (!timer->cancelled && timer->target == target && timer->key == key) return timer;
    }
    return nullptr;
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (auto existing = find(key, target)) {
        existing->cancelled = true;
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval < 0 ? 0 : interval;
    timer->delay = delay < 0 ? 0 : delay;
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0;
    _timers.push_back(timer);
    // The pause covers the whole target, including its other timers. Passing false does not lift a
    // pause that is already there.
    if (paused) {
        _pausedTargets.insert(target);
    }
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::scheduleUpdate(Callback callback, void* target, bool paused) {
    schedule(std::move(callback), target, 0.f, REPEAT_FOREVER, 0.f, paused, kUpdateKey);
}

void Scheduler::unscheduleUpdate(void* target) { unschedule(kUpdateKey, target); }

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& timer : _timers) {
        if (timer->target == target && timer->key == key) timer->cancelled = true;
    }
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& timer : _timers) {
        if (timer->target == target) timer->cancelled = true;
    }
    // The pause goes too, so that a later object at the same address does not start out paused.
    _pausedTargets.erase(target);
}

void Scheduler::unscheduleAll() {
    // Marking comes first because update() may be walking a snapshot that shares these timers;
    // emptying the list alone would not stop them.
    for (auto& timer : _timers) timer->cancelled = true;
    _timers.clear();
    _pausedTargets.clear();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const { return find(key, target) != nullptr; }

size_t Scheduler::scheduledCount(void* target) const {
    return static_cast<size_t>(std::count_if(_timers.begin(), _timers.end(), [target](const auto& timer) {
        return !timer->cancelled && timer->target == target;
    }));
}

void Scheduler::pauseTarget(void* target) { _pausedTargets.insert(target); }

void Scheduler::resumeTarget(void* target) { _pausedTargets.erase(target); }

bool Scheduler::isTargetPaused(void* target) const { return _pausedTargets.count(target) != 0; }

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        _mainThreadQueue.push_back(std::move(function));
    }
    _queueChanged.notify_all();
}

bool Scheduler::waitForMainThreadFunctions(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_queueMutex);
    // Returns at once if something is already queued. The predicate also absorbs spurious wakeups,
    // and after a timeout the result says whether the queue holds anything.
    return _queueChanged.wait_for(lock, timeout, [this] { return !_mainThreadQueue.empty(); });
}

size_t Scheduler::pendingMainThreadFunctions() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _mainThreadQueue.size();
}

void Scheduler::discardMainThreadFunctions() {
    // Declared outside the locked block so that the functions are destroyed after the unlock; a
    // captured object's destructor may then use the queue without deadlocking.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        dropped.swap(_mainThreadQueue);
    }
}

void Scheduler::runFunctionsInMainThread() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        // Swapping lets the functions run without the lock. What they queue themselves waits for
        // the next call.
        functions.swap(_mainThreadQueue);
    }
    for (auto& function : functions) {
        function();
    }
}

void Scheduler::update(float dt) {
    // Callbacks may schedule, unschedule or free targets: walk a snapshot and
    // skip whatever was cancelled meanwhile; new timers start next frame.
    std::vector<std::shared_ptr<Timer>> snapshot = _timers;
    for (auto& timer : snapshot) {
        // Time spent paused is not added to elapsed, so a resumed timer continues where it
        // stopped.
        if (timer->cancelled || _pausedTargets.count(timer->target)) continue;
        timer->elapsed += dt;
        if (timer->waitingForDelay) {
            if (timer->elapsed + kEpsilon < timer->delay) continue;
            float sinceLast = static_cast<float>(timer->elapsed);
            // The first fire comes at the end of the delay, and the excess counts towards the
            // interval: with delay 0.5 and frames of 0.3, the second frame fires with 0.6 and
            // keeps 0.1.
            timer->elapsed -= timer->delay;
            if (timer->elapsed < 0) timer->elapsed = 0;
            timer->waitingForDelay = false;
            ++timer->executed;
            // Repeat 2 gives three fires, as executed reaches 3. Marking before the callback lets
            // it schedule the same key again without its new timer being affected.
            if (timer->repeat != REPEAT_FOREVER && timer->executed > timer->repeat) timer->cancelled = true;
            auto callback = timer->callback;
            callback(sinceLast);
            continue;
        }
        if (timer->elapsed + kEpsilon < timer->interval) continue;
        float sinceLast = static_cast<float>(timer->elapsed);
        // Keeps the overshoot so that the beat does not drift: interval 0.1 reached at 0.13 leaves
        // 0.03. At 0.35 the remaining 0.25 exceeds an interval and is dropped below.
        timer->elapsed = timer->interval > 0 ? std::max(0.0, timer->elapsed - timer->interval) : 0;
        // At most one fire per frame; a long frame does not replay missed beats.
        if (timer->elapsed > timer->interval) timer->elapsed = 0;
        ++timer->executed;
        if (timer->repeat != REPEAT_FOREVER && timer->executed > timer->repeat) timer->cancelled = true;
        auto callback = timer->callback;
        callback(sinceLast);
    }
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const auto& timer) { return timer->cancelled; }),
                  _timers.end());
}

}  // namespace engine
