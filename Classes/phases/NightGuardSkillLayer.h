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

// The guard's night prompt (state 2) for a living guard, with a give-up
// button. The scene fades it out once it has sent the guard's pick.
class NightGuardSkillLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static NightGuardSkillLayer* create();

    bool init() override;
    void loadSubview() override;
    void viewDidDisappear() override;
    void updateGameState(int state) override;

    void setupGiveupCallback(const std::function<void()>& callback);
    // Hides the give-up button once the scene has sent the guard's choice.
    void setupActionComplete();
    void setupVisible(bool visible, bool animated);
    void showAnimation();
    void hideAnimation();

    int getLastState() const { return _lastState; }

private:
    NightGuardSkillLayer() = default;
    void giveupTapped();

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::ui::Button* _giveup = nullptr;
    std::function<void()> _giveupCallback;
};
