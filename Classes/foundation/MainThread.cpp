/*
 * Queues work on the engine's scheduler, optionally wrapped in a check of the owner's token.
 */
#include "MainThread.h"

#include <utility>

#include "engine/Director.h"
#include "engine/Scheduler.h"

void MainThread::post(std::function<void()> work) {
    if (!work) return;
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}

void Liveness::runOnMainThread(std::function<void()> work) const { MainThread::post(guard(std::move(work))); }

std::function<void()> Liveness::guard(std::function<void()> work) const {
    // Weak, so that queued work does not itself keep the token alive.
    std::weak_ptr<char> alive = _token;
    return [alive, work = std::move(work)] {
        if (alive.lock() && work) work();
    };
}
