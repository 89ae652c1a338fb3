#pragma once

#include <functional>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
class Timeline;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The vote prompt of the sheriff vote (state 6) and the exile vote (state 12):
// it tells the player to tap a seat head, or that they cannot vote, and offers
// an abstain button to those who may vote. The scene sends vote and abstention.
class VoterLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static constexpr const char* kMayVoteTitle = "点击玩家头像进行投票";
    static constexpr const char* kMayNotVoteTitle = "您无法投票";

    static VoterLayer* create();
    ~VoterLayer() override;

    void loadSubview() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
    void updateGameState(int state) override;

    // An empty function keeps the callback already set.
    void setupGiveupClickedCallback(const std::function<void()>& callback);

    // Whether the local seat may vote in the given vote state.
    static bool selfMayVote(int state);

    int getLastState() const { return _lastState; }

private:
    VoterLayer() = default;
    void giveupClicked();

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::ui::Text* _title = nullptr;
    engine::ui::Button* _giveupButton = nullptr;
    engine::Timeline* _timeline = nullptr;
    std::function<void()> _giveupCallback;
};
