#pragma once

#include <functional>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"
#include "PhaseLayerFrame.h"

namespace engine {
class Node;
class Ref;
namespace ui {
class Button;
}
}  // namespace engine

// The wolves' night prompt (state 2) for a living wolf or white wolf king,
// with a give-up button; it fades out when the wolves have agreed on a victim.
class NightWorfSkillLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static NightWorfSkillLayer* create();
    ~NightWorfSkillLayer() override;

    bool init() override;
    void loadSubview() override;
    void viewWillAppear() override;
    // Any state but 2 hides the layer at once; in state 2 a living wolf gets
    // the fade-in and any other player's visibility is left alone.
    void updateGameState(int state) override;

    // An empty callback leaves the one already set.
    void setupGiveupCallback(const std::function<void()>& callback);
    void setupVisible(bool visible, bool animated);
    void showAnimation();
    void hideAnimation();
    // Notification handler: the wolves agreed, fade out (on the main thread).
    void getWorfsSameIdea(engine::Ref* object);

    int getLastState() const { return _lastState; }

private:
    NightWorfSkillLayer() = default;
    void giveupTapped();

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::ui::Button* _giveup = nullptr;
    std::function<void()> _giveupCallback;
};
