#pragma once

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

// The Bear rule set's morning notice of state 18: whether the bear roared,
// which tells whether a werewolf sits beside the bear.
class DayBearRoarReminderLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static DayBearRoarReminderLayer* create();
    ~DayBearRoarReminderLayer() override;

    void loadSubview() override;
    void viewWillAppear() override;
    void updateGameState(int state) override;

    // The 1.0 s fades of the phase layers.
    void showAnimation();
    void hideAnimation();

    int getLastState() const { return _lastState; }

private:
    DayBearRoarReminderLayer() = default;

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::Sprite* _roarSign = nullptr;
    engine::ui::Text* _roarTitle = nullptr;
    engine::ui::Text* _roarReminder = nullptr;
};
