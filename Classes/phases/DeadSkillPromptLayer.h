#pragma once

#include <functional>
#include <string>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// A skill prompt of a dead player on the shared designer file
// "DeadSkillLayer/DeadSkillLayer.csb": each skill draws its own background
// and words on it, the target is a seat tap that the table scene handles, and
// the give-up goes back to the scene, which sends the refusal.
class DeadSkillPromptLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    void loadSubview() override;
    void updateGameState(int state) override;

    // An empty function keeps the callback already set.
    void setupGiveupClickedCallback(const std::function<void()>& callback);

    int getLastState() const { return _lastState; }

protected:
    DeadSkillPromptLayer(std::string background, std::string words)
        : _background(std::move(background)), _words(std::move(words)) {}
    // Whether the prompt shows to this player in `state`.
    virtual bool showsIn(int state) const = 0;

private:
    void giveupClicked();

    std::string _background;
    std::string _words;
    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::ui::Button* _giveupButton = nullptr;
    std::function<void()> _giveupCallback;
};
