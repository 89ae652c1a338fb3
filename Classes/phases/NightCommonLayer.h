#pragma once

#include <string>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

// "%d%%" of value / total (0 when total is not positive), truncated toward zero.
std::string getProgress(float value, float total);

// The night overlay while the night actions run (states 2 and 3): a bar and a
// percentage that drain from 100% to 0% over 90 s, running on from the night
// action into the witch's turn and reset whenever the layer hides.
class NightCommonLayer : public KZLayer, public KZGameUpdateDelegate {
public:
    static constexpr int kFullTicks = 900;  // tenths of a second: 90 s
    static constexpr float kTickSeconds = 0.1f;

    // `rulesType`: LocalStateData::gameRulesType of the table (0, 2, 10 or 12).
    static NightCommonLayer* create(int rulesType);
    ~NightCommonLayer() override;

    bool init() override;
    void loadSubview() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;
    void updateGameState(int state) override;

    int getLastState() const { return _lastState; }
    int getTicksLeft() const { return _ticks; }
    int getRulesType() const { return _rulesType; }

private:
    explicit NightCommonLayer(int rulesType) : _rulesType(rulesType) {}
    void tick();
    void showTicks();

    int _lastState = -1;
    engine::Node* _root = nullptr;
    engine::Sprite* _bar = nullptr;
    engine::ui::Text* _percentage = nullptr;
    engine::ui::Text* _actionWorf = nullptr;
    engine::ui::Text* _actionProphet = nullptr;
    engine::ui::Text* _actionGuard = nullptr;
    engine::ui::Text* _actionWarlock = nullptr;
    float _barWidth = 0;
    float _barHeight = 0;
    int _ticks = kFullTicks;
    int _rulesType = 0;
};
