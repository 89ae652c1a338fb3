#pragma once

#include <functional>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"
#include "engine/Types.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// The speech-turn panel of the speech states 5, 9, 14 and 16: the current
// speaker can end the own speech, and in the candidates' speeches of state 5
// every candidate can quit the race. The table scene sends both.
class SpeakLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    // Button places in the layer's designer coordinates.
    static const engine::Vec2 kCentre;
    static const engine::Vec2 kLeftOfPair;
    static const engine::Vec2 kRightOfPair;

    static SpeakLayer* create();
    ~SpeakLayer() override;

    void loadSubview() override;
    void viewWillAppear() override;
    void updateGameState(int state) override;

    // Both store a copy of the given function, also an empty one.
    void setupEndSpeakCallback(const std::function<void()>& callback);
    void setupExitElectionCallback(const std::function<void()>& callback);
    // Whether the local player is the current speaker; the scene tells it each
    // time it applies a new speaker.
    void setupSelfSpeak(bool isSelf);
    // Rebuilds both buttons from the table state.
    void resetUI();

    int getLastState() const { return _lastState; }
    bool isSelfSpeak() const { return _selfSpeak; }

private:
    SpeakLayer() = default;
    void endSpeakClicked();
    void giveupClicked();
    // Both buttons hidden and centred; the quit button shown to a candidate in state 5.
    void resetButtons();
    static bool isSelfCandidate();

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::ui::Button* _sayEndButton = nullptr;
    engine::ui::Button* _giveupButton = nullptr;
    std::function<void()> _endSpeakCallback;
    std::function<void()> _exitElectionCallback;
    bool _selfSpeak = false;
};
