#pragma once

#include "Actions.h"

namespace engine {

// Runs an action on another node than the one it is started on, so that one
// sequence can drive several nodes in turn (the back of a card, then its front).
// The other node is retained while the action exists.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Node* _forced = nullptr;
    Vector<FiniteTimeAction*> _inner;
    bool _innerStarted = false;
};

}  // namespace engine
