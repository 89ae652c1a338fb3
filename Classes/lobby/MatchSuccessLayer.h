#pragma once

#include <functional>
#include <vector>

#include "engine/Layer.h"

class MatchHeadNode;
namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The ready check of the matching screens: one head per seat, the seats that
// pressed ready and a 20 s countdown. Touches stop at it while it is shown.
// It sends nothing: the enter button, the start of the game (or of the snatch
// stage) and the countdown running out call the owner back.
class MatchSuccessLayer : public engine::Layer {
public:
    enum MatchPlayerNumberType { MatchPlayerNumberType6 = 6, MatchPlayerNumberType12 = 12 };
    static constexpr const char* kPollKey = "schedule_getReadyInfo";
    static constexpr const char* kCountDownKey = "schedule_readyTimeCountDown";
    static constexpr int kCountDownStart = 20;

    static MatchSuccessLayer* create(MatchPlayerNumberType seats, const std::function<void()>& ready,
                                     const std::function<void()>& allReady);
    ~MatchSuccessLayer() override;

    // Runs the appear hook before showing and the disappear hook after hiding,
    // on every call.
    void setVisible(bool visible) override;

    void setReadyBtnClickedCallback(const std::function<void()>& ready) { _ready = ready; }
    void setAllPlayerReadyCallback(const std::function<void()>& allReady) { _allReady = allReady; }
    // Called after the countdown hid the overlay: nobody started the game.
    void setReadyTimeoutCallback(const std::function<void()>& timeout) { _timeout = timeout; }

    int getSeats() const { return _seats; }
    int getCountDown() const { return _countDown; }
    const std::vector<MatchHeadNode*>& heads() const { return _heads; }

protected:
    explicit MatchSuccessLayer(MatchPlayerNumberType seats);

private:
    void loadSubview();
    void viewWillAppear();
    void viewDidDisappear();
    void readyToPlayBtnOnClicked();
    void pollReady();
    void countDown();

    engine::Node* _rootNode = nullptr;
    engine::ui::Text* _txt_countDownNumber = nullptr;
    engine::ui::Text* _txt_readyNumber = nullptr;
    engine::ui::Button* _btn_enterGame = nullptr;
    MatchPlayerNumberType _numberType;
    int _seats;
    int _countDown = kCountDownStart;
    std::vector<MatchHeadNode*> _heads;
    std::function<void()> _ready;
    std::function<void()> _allReady;
    std::function<void()> _timeout;
};
