#pragma once

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
}

// Night falls: the night picture fades in at state 1 and out at the next state.
class CloseEyesLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static CloseEyesLayer* create();
    ~CloseEyesLayer() override;

    bool init() override;
    void loadSubview() override;
    void updateGameState(int state) override;

    void showAnimation();
    void hideAnimation();

    int getLastState() const { return _lastState; }

private:
    CloseEyesLayer() = default;

    int _lastState = -1;
    engine::Node* _root = nullptr;
};
