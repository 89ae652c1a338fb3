#pragma once

#include <chrono>
#include <thread>

#include "engine/Director.h"
#include "engine/Scheduler.h"

// Waits, running no frame, until `count` tasks wait for the main thread:
// they have been received and queued but none of them has run.
inline bool waitForQueuedMainThreadFunctions(size_t count, double seconds = 5.0) {
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (scheduler->pendingMainThreadFunctions() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        scheduler->waitForMainThreadFunctions(std::chrono::milliseconds(5));
        std::this_thread::yield();
    }
    return true;
}
