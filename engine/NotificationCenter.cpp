/*
 * Delivers named notifications synchronously to registered callbacks, in order of registration.
 * Removal flags an observer before erasing it, because a post in progress walks its own snapshot
 * and checks that flag before each call. The shared pointers keep a removed observer's memory
 * valid until the snapshot is gone.
 */
#include "NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    // Created on first use and not deleted, so it can still be reached during program exit.
    static NotificationCenter* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name, Ref* sender) {
    for (const auto& observer : _observers) {
        // The sender isn't compared: registering the same target and name again for another sender
        // changes nothing.
        if (!observer->removed && observer->target == target && observer->name == name) return;
    }
    _observers.push_back(std::make_shared<Observer>(Observer{target, std::move(callback), name, sender}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto& observer : _observers) {
        // The erase alone would not reach a snapshot already being walked.
        if (observer->target == target && observer->name == name) observer->removed = true;
    }
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [](const auto& observer) { return observer->removed; }),
                     _observers.end());
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    for (auto& observer : _observers) {
        if (observer->target == target && !observer->removed) {
            observer->removed = true;
            // Counts only the entries this call removes, so a second call for the same target
            // returns 0.
            ++removed;
        }
    }
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [](const auto& observer) { return observer->removed; }),
                     _observers.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // An observer may remove itself or others while handling; walk a snapshot.
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto& observer : _observers) {
        // An observer added by a callback isn't in the snapshot and first hears the next post.
        if (observer->name == name) snapshot.push_back(observer);
    }
    for (const auto& observer : snapshot) {
        if (observer->removed) continue;
        // A null sender accepts any object; otherwise the posted object must be that exact
        // pointer.
        if (observer->sender && observer->sender != object) continue;
        observer->callback(object);
    }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<size_t>(std::count_if(_observers.begin(), _observers.end(), [&](const auto& observer) {
        return !observer->removed && observer->name == name;
    }));
}

void NotificationCenter::removeEverything() {
    // Flagged first so that a post in progress stops calling them.
    for (auto& observer : _observers) observer->removed = true;
    _observers.clear();
}

}  // namespace engine
