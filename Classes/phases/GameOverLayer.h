#pragma once

#include <array>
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

// The end-of-game report (state 999): every seat by role in gods, villagers
// and wolves, the result of each side and the player's own result, a back
// button and a share button that shares a screenshot of the report. The rule
// type picks the 12-seat or the 6-seat designer file.
class GameOverLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static GameOverLayer* create(int rulesType);
    ~GameOverLayer() override;

    bool init() override;
    void loadSubview() override;
    void viewWillAppear() override;
    void updateGameState(int state) override;

    // An empty callback leaves the one already set.
    void setupGameOverOkCallback(const std::function<void()>& callback);

    // Report slot (1-based; 0: not shown) of every seat for a rule type: each
    // seat by the identity this player knows of it, its own seat by
    // `selfIdentity`; villagers and wolves take their group's slots in seat
    // order, and no slot is given twice.
    static std::array<int, 12> reportSlots(int rulesType, const int (&identities)[12], int selfSeat,
                                           int selfIdentity);
    // 12 for rule types 0 and 10, 6 for 2 and 12, 0 for any other.
    static int seatCountOf(int rulesType);
    // Where the share screenshot goes: "capture_<room>.png" under the writable path.
    static std::string capturePath(int roomId);

    int getLastState() const { return _lastState; }
    int getSeatCount() const { return _seatCount; }

private:
    explicit GameOverLayer(int rulesType) : _rulesType(rulesType) {}
    void fillReport();
    void fillResults();
    void share();

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::ui::Button* _back = nullptr;
    engine::ui::Button* _record = nullptr;
    engine::ui::Button* _share = nullptr;
    int _rulesType = 0;
    int _seatCount = 0;
    std::function<void()> _okCallback;
};
