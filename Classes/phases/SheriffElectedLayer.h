#pragma once

#include <functional>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

// The sheriff candidacy prompt of state 4: run for sheriff or not. The answer
// goes back to the table scene, which sends it.
class SheriffElectedLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static SheriffElectedLayer* create();
    ~SheriffElectedLayer() override;

    void loadSubview() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
    void updateGameState(int state) override;

    // true: the player runs; false: the player does not. An empty function
    // keeps the callback already set.
    void setupElectionResultCallback(const std::function<void(bool)>& callback);

    int getLastState() const { return _lastState; }

private:
    SheriffElectedLayer() = default;
    void answer(bool run);

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::ui::Button* _runButton = nullptr;
    engine::ui::Button* _cancelButton = nullptr;
    engine::Timeline* _timeline = nullptr;
    std::function<void(bool)> _electionResultCallback;
};
