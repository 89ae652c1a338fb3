#pragma once

#include <functional>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"
#include "PlayerData.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The witch's panel in state 3 for a living witch. Phase 0 tells tonight's
// victim and asks for the antidote; phase 1 asks whom to poison (the pick is a
// seat tap that the scene handles). The buttons report (phase, used) to the
// scene through one callback.
class NightWarlockSkillLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    enum Phase : int { PHASE_ANTIDOTE = 0, PHASE_POISON = 1 };
    static constexpr int kShownZOrderRaise = 2;  // above the night countdown while shown

    static NightWarlockSkillLayer* create();
    ~NightWarlockSkillLayer() override;

    bool init() override;
    void loadSubview() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;
    void updateGameState(int state) override;

    int getOperationPhase() const { return _phase; }
    // Lays out phase 0 or 1; any other value changes nothing.
    void setupOperationPhase(int phase);
    // An empty callback leaves the one already set.
    void setupCompleteCallback(const std::function<void(int, bool)>& callback);
    // Hides the three buttons once the scene has sent the witch's choice.
    void setupActionComplete();
    void setupVisible(bool visible, bool animated);
    void showAnimation();
    void hideAnimation();

    int getLastState() const { return _lastState; }
    // The seats of the table the layer serves (the largest table's until
    // told); a seat beyond them shows as nobody.
    void setSeatCount(int seats) { _seats = seats; }

private:
    NightWarlockSkillLayer() = default;
    void layoutAntidotePhase();
    void layoutPoisonPhase();
    void reportAndClose(bool used);

    int _lastState = -1;
    int _seats = PlayerData::SEAT_COUNT;
    engine::Node* _root = nullptr;
    engine::ui::Button* _ok = nullptr;
    engine::ui::Button* _no = nullptr;
    engine::ui::Button* _killNo = nullptr;
    engine::ui::Text* _deadNumber = nullptr;
    engine::ui::Text* _deadInfo = nullptr;
    engine::ui::Text* _selectDuYao = nullptr;
    engine::ui::Text* _skillTitle = nullptr;
    int _phase = PHASE_ANTIDOTE;
    std::function<void(int, bool)> _completeCallback;
    bool _answered = false;  // "btn_ok" or "btn_kill_no" reported since the layer was shown
    bool _raised = false;  // the z-order lift is applied (exactly once while shown)
};
