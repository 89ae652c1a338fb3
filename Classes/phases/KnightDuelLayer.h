#pragma once

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"
#include "PlayerData.h"

class KZImageView;

namespace engine {
class Node;
class Sprite;
class Timeline;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// The knight's duel of state 19: who called whom to a duel, and two seconds
// later the head of the player who died in it.
class KnightDuelLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static constexpr float kDeathPanelDelay = 2.0f;
    static constexpr const char* kDeathPanelKey = "schedule_deadInfo";

    static KnightDuelLayer* create();
    ~KnightDuelLayer() override;

    void loadSubview() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
    void updateGameState(int state) override;

    // Shows the death panel and plays its animation once.
    void showPKDeadInfo();

    int getLastState() const { return _lastState; }
    // The seats of the table the layer serves (the largest table's until
    // told); a seat beyond them shows as nobody.
    void setSeatCount(int seats) { _seats = seats; }

private:
    KnightDuelLayer() = default;

    int _lastState = -1;
    int _seats = PlayerData::SEAT_COUNT;
    engine::Node* _root = nullptr;
    engine::ui::Text* _title = nullptr;
    engine::ui::Text* _reminder = nullptr;
    KZImageView* _knightHead = nullptr;
    KZImageView* _enemyHead = nullptr;
    engine::Sprite* _knightNumber = nullptr;
    engine::Sprite* _enemyNumber = nullptr;
    engine::Node* _deathPanel = nullptr;
    engine::Node* _deadHead = nullptr;
    engine::Timeline* _deathTimeline = nullptr;
};
