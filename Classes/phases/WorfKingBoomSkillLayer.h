#pragma once

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
}

// The white wolf king's last act of state 20, shown to him once he has
// exploded (dead): he taps a seat head to take that player with him; the
// table scene handles the tap.
class WorfKingBoomSkillLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static WorfKingBoomSkillLayer* create();
    ~WorfKingBoomSkillLayer() override;

    void loadSubview() override;
    void updateGameState(int state) override;

    int getLastState() const { return _lastState; }

private:
    WorfKingBoomSkillLayer() = default;

    int _lastState = -1;
    engine::Node* _root = nullptr;
};
