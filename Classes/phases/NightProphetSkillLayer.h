#pragma once

#include <string>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"
#include "PhaseLayerFrame.h"

namespace engine {
class Node;
class Ref;
class Sprite;
}  // namespace engine

// The prophet's night prompt (state 2) for a living prophet. When the check
// result arrives the card turns to the wolf or the good picture; 4.1 s later
// the layer posts that the night action is over and hides. A running check
// finishes into the witch's turn (state 3).
class NightProphetSkillLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static NightProphetSkillLayer* create();
    ~NightProphetSkillLayer() override;

    bool init() override;
    void loadSubview() override;
    void viewDidDisappear() override;
    void updateGameState(int state) override;

    // Notification handler: the object is an engine string with the checked
    // seat's identity code in decimal. Handled on the main thread, and only in
    // state 2 while the layer shows.
    void getCheckUpPersonIdentity(engine::Ref* object);
    void playCheckUpAnimation();

    bool isCheckRunning() const { return _checkRunning; }
    int getLastState() const { return _lastState; }

private:
    NightProphetSkillLayer() = default;
    void showCheckResult(const std::string& identityText);

    int _lastState = -1;
    bool _checkRunning = false;
    engine::Node* _root = nullptr;
    engine::Sprite* _prompt = nullptr;
    engine::Sprite* _front = nullptr;
    engine::Sprite* _back = nullptr;
};
