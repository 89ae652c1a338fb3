/*
 * Pairs each name registered with the notification center with an entry in the view's own list, so
 * the destructor can remove exactly what is still observed.
 */
#include "ViewObservers.h"

#include <algorithm>
#include <utility>

#include "engine/NotificationCenter.h"

ViewObservers::~ViewObservers() {
    auto* center = engine::NotificationCenter::getInstance();
    for (const std::string& name : _names) center->removeObserver(_view, name);
}

void ViewObservers::observe(const std::string& name, Handler handler) {
    // An empty handler is refused before the name is recorded, so a later call can still register
    // it.
    if (!handler || isObserving(name)) return;
    _names.push_back(name);
    engine::NotificationCenter::getInstance()->addObserver(_view, std::move(handler), name);
}

void ViewObservers::stopObserving(const std::string& name) {
    auto it = std::find(_names.begin(), _names.end(), name);
    if (it == _names.end()) return;
    _names.erase(it);
    engine::NotificationCenter::getInstance()->removeObserver(_view, name);
}

bool ViewObservers::isObserving(const std::string& name) const {
    return std::find(_names.begin(), _names.end(), name) != _names.end();
}
