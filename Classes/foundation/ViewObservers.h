#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MainThread.h"

namespace engine {
class Ref;
}

// The notifications a view observes for its life, and its liveness token. The
// view bases (KZLayer, KZNode, KZScene) hold one and offer its calls, so a view
// never writes an add and remove pair by hand:
//
//     observe(NotificationNames::kRefreshFriendsList, [this](engine::Ref*) { reloadRows(); });
//
// Notifications are posted on the main thread; the handler runs inside the
// post while the view lives and never after: every observer added here is
// removed when the view is freed. Work that must wait for the end of the
// dispatch (replacing the scene, freeing the view) goes through liveness().
class ViewObservers {
public:
    using Handler = std::function<void(engine::Ref* object)>;

    explicit ViewObservers(engine::Ref* view) : _view(view) {}
    ~ViewObservers();
    ViewObservers(const ViewObservers&) = delete;
    ViewObservers& operator=(const ViewObservers&) = delete;

    // Observes `name` until the view goes or stopObserving(name); observing a
    // name again replaces nothing (the first handler stays).
    void observe(const std::string& name, Handler handler);
    void stopObserving(const std::string& name);
    bool isObserving(const std::string& name) const;

    const Liveness& liveness() const { return _liveness; }

private:
    engine::Ref* _view;
    Liveness _liveness;
    std::vector<std::string> _names;
};

// The observe call of the view bases over their engine base (Layer, Node, Scene).
template <class EngineBase>
class ObservingView : public EngineBase {
public:
    // Observes a notification for the view's life (see ViewObservers).
    void observe(const std::string& name, ViewObservers::Handler handler) {
        _observers.observe(name, std::move(handler));
    }
    void stopObserving(const std::string& name) { _observers.stopObserving(name); }
    // Work queued for this view goes through its token: liveness().runOnMainThread(...).
    const Liveness& liveness() const { return _observers.liveness(); }

private:
    ViewObservers _observers{this};
};
