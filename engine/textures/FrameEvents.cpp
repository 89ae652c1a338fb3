/*
 * Passes frame events to registered listeners in ascending priority, and in the order added where
 * priorities are equal. The list holds a reference to each listener, and dispatch() takes its own
 * for the length of a call, so callbacks may add or remove listeners freely.
 */
#include "engine/textures/FrameEvents.h"

#include <algorithm>

namespace engine {

FrameEventListener* FrameEventListener::create(Callback callback) {
    auto* listener = new FrameEventListener();
    listener->_callback = std::move(callback);
    listener->autorelease();
    return listener;
}

FrameEvents* FrameEvents::getInstance() {
    static FrameEvents* instance = new FrameEvents();
    return instance;
}

void FrameEvents::addListener(FrameEventListener* listener, int priority) {
    if (!listener) return;
    for (const Entry& entry : _entries) {
        // A listener added twice keeps its first priority and place.
        if (entry.listener == listener) return;
    }
    listener->retain();
    _entries.push_back({listener, priority, _nextOrder++});
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        // Listeners added with priorities 0, -1 and 0 are called second, first, third.
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
}

void FrameEvents::removeListener(FrameEventListener* listener) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->listener == listener) {
            // Erased before the release, which may destroy the listener, so the list does not hold
            // a dead pointer.
            _entries.erase(it);
            listener->release();
            return;
        }
    }
}

void FrameEvents::removeAllListeners() {
    std::vector<Entry> entries;
    // Emptied first, so code run by a release already finds no listeners.
    entries.swap(_entries);
    for (const Entry& entry : entries) entry.listener->release();
}

void FrameEvents::dispatch(const AnimationFrameEvent& event) {
    // Walk a held copy; skip listeners removed by an earlier callback.
    std::vector<FrameEventListener*> listeners;
    // Listeners added during the dispatch are not in this copy and first hear the next event.
    for (const Entry& entry : _entries) {
        entry.listener->retain();
        listeners.push_back(entry.listener);
    }
    for (FrameEventListener* listener : listeners) {
        bool stillThere = std::any_of(_entries.begin(), _entries.end(),
                                      [listener](const Entry& e) { return e.listener == listener; });
        if (stillThere) listener->call(event);
    }
    for (FrameEventListener* listener : listeners) listener->release();
}

}  // namespace engine
