#pragma once

#include <functional>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class AnimationFrame;
class Node;

// Raised when a running frame animation shows a frame that carries user
// information.
struct AnimationFrameEvent {
    Node* target = nullptr;  // the sprite the animation runs on
    AnimationFrame* frame = nullptr;
};

class FrameEventListener : public Ref {
public:
    using Callback = std::function<void(const AnimationFrameEvent&)>;
    static FrameEventListener* create(Callback callback);
    void call(const AnimationFrameEvent& event) const {
        if (_callback) _callback(event);
    }

private:
    FrameEventListener() = default;
    Callback _callback;
};

// Listeners of the frame-displayed event, called in priority order (lower
// first, then in order of registration). Main thread only.
class FrameEvents {
public:
    static FrameEvents* getInstance();
    void addListener(FrameEventListener* listener, int priority);
    // Safe from inside a callback; the removed listener hears no more events.
    void removeListener(FrameEventListener* listener);
    void removeAllListeners();
    size_t getListenerCount() const { return _entries.size(); }
    void dispatch(const AnimationFrameEvent& event);

private:
    FrameEvents() = default;
    struct Entry {
        FrameEventListener* listener;
        int priority;
        unsigned order;
    };
    std::vector<Entry> _entries;
    unsigned _nextOrder = 0;
};

}  // namespace engine
