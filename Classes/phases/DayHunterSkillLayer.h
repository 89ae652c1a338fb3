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

// The hunter's shot of state 17, shown to the dead hunter: tap a seat to shoot, or give up.
// The target is a seat tap that the table scene handles; the give-up goes
// back to the scene, which sends the refusal.
class DayHunterSkillLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static DayHunterSkillLayer* create();
    ~DayHunterSkillLayer() override;

    void loadSubview() override;
    void updateGameState(int state) override;

    // An empty function keeps the callback already set.
    void setupGiveupClickedCallback(const std::function<void()>& callback);

    int getLastState() const { return _lastState; }

private:
    DayHunterSkillLayer() = default;
    void giveupClicked();

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::ui::Button* _giveupButton = nullptr;
    std::function<void()> _giveupCallback;
};
