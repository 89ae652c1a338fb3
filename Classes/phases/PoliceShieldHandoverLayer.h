#pragma once

#include <functional>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// The badge hand-over of state 10, shown to the dead sheriff: tap a seat to pass the badge, or pass it to nobody.
// The target is a seat tap that the table scene handles; the give-up goes
// back to the scene, which sends the refusal.
class PoliceShieldHandoverLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static PoliceShieldHandoverLayer* create();
    ~PoliceShieldHandoverLayer() override;

    void loadSubview() override;
    void updateGameState(int state) override;

    // An empty function keeps the callback already set.
    void setupGiveupClickedCallback(const std::function<void()>& callback);

    int getLastState() const { return _lastState; }

private:
    PoliceShieldHandoverLayer() = default;
    void giveupClicked();

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::ui::Button* _giveupButton = nullptr;
    std::function<void()> _giveupCallback;
};
