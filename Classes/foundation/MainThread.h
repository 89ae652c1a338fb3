#pragma once

#include <functional>
#include <memory>

// The one way to queue work for the engine's main thread, from any thread:
// receive threads, SDK callbacks, a view that wants to act after the current
// dispatch. The work runs at the start of the next frame (Director::mainLoop).
//
// Work that touches a view or a scene goes through the owner's Liveness: it is
// dropped when the owner has been freed by then.
//
//     MainThread::post([] { PlayerData::isConnecting = false; });
//     MainThread::post(_liveness, [this] { refresh(); });
//     _liveness.runOnMainThread([this] { refresh(); });   // the same
namespace MainThread {
void post(std::function<void()> work);
}  // namespace MainThread

// A token that lives as long as its owner (a member of the view or scene).
// Work queued through it runs only while the owner still exists, so a view
// freed in the same frame as a notification or an SDK answer is never touched.
// Not copyable: a copy would outlive the owner's death.
class Liveness {
public:
    Liveness() : _token(std::make_shared<char>(0)) {}
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    // Queues `work` for the start of the next frame, dropped if the owner is gone.
    void runOnMainThread(std::function<void()> work) const;
    // Wraps `work` so that it does nothing once the owner is gone; for an
    // engine callback that may run after the owner (a schedule kept by others).
    std::function<void()> guard(std::function<void()> work) const;

private:
    std::shared_ptr<char> _token;
};

namespace MainThread {
inline void post(const Liveness& owner, std::function<void()> work) { owner.runOnMainThread(std::move(work)); }
}  // namespace MainThread
