#pragma once

#include <string>

#include "KZLayer.h"

class PresentExpBallAlertLayer;
namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The experience-orb panel of the main menu: the orbs left, buying one with
// diamonds, using one, and presenting one to a friend through the friend
// picker. The server's answers show as picture toasts on the panel.
class ExperienceOrbLayer : public KZLayer {
public:
    static const char* const kLayoutFile;
    static constexpr int kPresentLayerZOrder = 10;

    static ExperienceOrbLayer* create();
    bool init() override;

    void loadSubview() override;
    void registerNotification();
    void viewWillAppear() override;
    void viewDidDisappear() override;

    // Rewrites the orbs left while the panel is shown; a hidden panel writes
    // the count when it next shows.
    void updateUserExpBallNumber();
    // The count the panel last wrote (-1: none yet).
    int getShownOrbNumber() const { return _shownOrbNumber; }

    void buyExpBallSuccess(engine::Ref* object);
    void buyExpBallFail(engine::Ref* object);
    void presentExpBallSuccess(engine::Ref* object);
    void presentExpBallFail(engine::Ref* object);

    // "剩余:<n>" of UserData::experienceOrbNumber.
    static std::string orbCountText();

    engine::Node* getRootNode() const { return _rootNode; }
    PresentExpBallAlertLayer* getPresentLayer() const { return _presentLayer; }

private:
    ExperienceOrbLayer();
    void writeOrbNumber();
    void toastLater(const char* picture);

    engine::Node* _rootNode = nullptr;
    engine::ui::Text* _txt_number = nullptr;
    engine::ui::Text* _txt_price = nullptr;
    engine::ui::Button* _btn_useRule = nullptr;
    engine::ui::Button* _btn_ruleBackground = nullptr;
    PresentExpBallAlertLayer* _presentLayer = nullptr;
    bool _isShowing = false;
    int _expBallPrice;
    int _shownOrbNumber = -1;
};
