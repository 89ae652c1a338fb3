#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ref.h"

namespace engine {

// Named notifications with an object argument. Main thread only: work that
// starts on another thread reaches it through Scheduler::performFunctionInMainThread.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref*)>;

    static NotificationCenter* getInstance();

    // `sender`, when set, filters: only posts with that object reach the observer.
    void addObserver(Ref* target, Callback callback, const std::string& name, Ref* sender = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount(const std::string& name) const;
    // Of every name.
    size_t observerCount() const { return _observers.size(); }
    void removeEverything();

private:
    struct Observer {
        Ref* target;
        Callback callback;
        std::string name;
        Ref* sender;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> _observers;
};

}  // namespace engine
