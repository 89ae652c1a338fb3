/*
 * Passes start, progress and stop on to an inner action that runs on a second, retained node,
 * while the base class works with the node it was started on.
 */
#include "TargetedAction.h"

#include "Node.h"

namespace engine {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    auto* targeted = new TargetedAction();
    targeted->_forced = target;
    if (target) target->retain();
    if (action) targeted->_inner.pushBack(action);
    // Sharing the inner action's duration lets update() hand t on unscaled.
    targeted->initWithDuration(action ? action->getDuration() : 0.f);
    targeted->autorelease();
    return targeted;
}

TargetedAction::~TargetedAction() {
    if (_forced) _forced->release();
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _innerStarted = false;
    if (_forced && !_inner.empty()) {
        _inner.front()->startWithTarget(_forced);
        _innerStarted = true;
    }
}

void TargetedAction::stop() {
    // The flag keeps stop() from reaching an inner action that was never started or is already
    // stopped.
    if (_innerStarted) _inner.front()->stop();
    _innerStarted = false;
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    if (_innerStarted) _inner.front()->update(t);
}

}  // namespace engine
