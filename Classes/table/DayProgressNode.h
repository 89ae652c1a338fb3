#pragma once

#include "KZNode.h"

namespace engine {
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

// The countdown bar of a phase: a bar that empties as the time runs out, the
// whole seconds left beside it, turned red in the last seconds of a speech.
// It counts by itself every 0.1 s while it is visible; hiding it clears it.
// Callers set the times first, then show it.
class DayProgressNode : public KZNode {
public:
    static DayProgressNode* create();
    ~DayProgressNode() override;

    void setupProgressTime(float current, float count, float warning);
    void setupProgressTime(float current, float count);
    // Bought time lengthens the bar and the time left alike.
    void addProgressTime(float seconds);
    // One tick of the bar.
    void updateProgress();

    void loadSubview() override;
    void viewWillAppear() override {}
    void viewWillDisappear() override {}
    void viewDidAppear() override;
    void viewDidDisappear() override;

    float getCurrentTime() const { return currentTime; }
    float getCountTime() const { return countTime; }
    float getWarningTime() const { return warningTime; }

private:
    DayProgressNode();
    void showTime();

    float currentTime;
    float countTime;
    float warningTime;
    engine::Node* rootNode = nullptr;
    engine::ui::LoadingBar* progressBar = nullptr;
    engine::ui::Text* timeText = nullptr;
};
