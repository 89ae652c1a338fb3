#pragma once

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
}

// Dawn: the day picture fades in at state 15 and out at the next state. Its
// fades do not look at the visibility: state 15 told again fades in again from
// transparent, and every other state runs the fade-out, also when hidden.
class OpenEyesLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static OpenEyesLayer* create();
    ~OpenEyesLayer() override;

    bool init() override;
    void loadSubview() override;
    void updateGameState(int state) override;

    void showAnimation();
    void hideAnimation();

    int getLastState() const { return _lastState; }

private:
    OpenEyesLayer() = default;

    int _lastState = -1;
    engine::Node* _root = nullptr;
};
