#pragma once

#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Time-driven callbacks, advanced only by Director::mainLoop(dt); nothing here
// reads a wall clock, so a test's manual clock drives every schedule.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

    // Runs `callback` every `interval` seconds (0: every frame) after `delay`,
    // `repeat` + 1 times in all (REPEAT_FOREVER: until unscheduled). Scheduling a
    // key that the target already has replaces that schedule.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key);
    void scheduleUpdate(Callback callback, void* target, bool paused);
    void unscheduleUpdate(void* target);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, void* target) const;
    size_t scheduledCount(void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // The one call that is safe from any thread: queues `function` to run on the
    // main thread at the start of the next frame, in the order of the calls.
    void performFunctionInMainThread(std::function<void()> function);
    size_t pendingMainThreadFunctions() const;
    void discardMainThreadFunctions();
    // Blocks until a function is queued for the main thread or `timeout` passes;
    // lets a test wait for a worker thread without spinning or sleeping blindly.
    bool waitForMainThreadFunctions(std::chrono::milliseconds timeout);

    // Frame steps, called by the director.
    void runFunctionsInMainThread();
    void update(float dt);

    static const char* const kUpdateKey;

private:
    struct Timer {
        void* target = nullptr;
        std::string key;
        Callback callback;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned executed = 0;
        bool waitingForDelay = false;
        bool cancelled = false;
    };
    std::shared_ptr<Timer> find(const std::string& key, void* target) const;

    std::vector<std::shared_ptr<Timer>> _timers;
    std::set<void*> _pausedTargets;

    mutable std::mutex _queueMutex;
    std::condition_variable _queueChanged;
    std::vector<std::function<void()>> _mainThreadQueue;
};

}  // namespace engine
