#pragma once

#include <functional>

#include "KZLayer.h"

class GameChatLayer;
namespace engine {
class Node;
class Timeline;
namespace ui {
class Text;
}
}  // namespace engine

// The searching overlay of the matching screens: players gathered, a looping
// 60 s timer, the lobby chat and a cancel button. Touches stop at it while it
// is shown. It sends nothing: cancelling calls the owner back.
class MatchLoadingLayer : public KZLayer {
public:
    static constexpr const char* kTimerKey = "schedule_updateMatchTime";
    static constexpr int kTimerStart = 60;

    static MatchLoadingLayer* create(const std::function<void()>& cancel);
    ~MatchLoadingLayer() override;

    void loadSubview() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

    int getTimer() const { return _timer; }
    int getSeats() const { return _seats; }

protected:
    MatchLoadingLayer();

private:
    void cancelMatchBtnOnClicked();
    void tick();

    engine::Node* _rootNode = nullptr;
    engine::ui::Text* _txt_ready = nullptr;
    engine::ui::Text* _txt_time = nullptr;
    GameChatLayer* _chatLayer = nullptr;
    engine::Timeline* _centerTimeline = nullptr;
    engine::Timeline* _numberTimeline = nullptr;
    int _timer = kTimerStart;
    int _seats = 12;
    std::function<void()> _cancel;
};
