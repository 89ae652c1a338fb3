#pragma once

#include <string>

#include "KZLayer.h"
#include "engine/Types.h"
#include "engine/ui/Widget.h"

class ChangePlayerHeadLayer;
namespace engine {
class Sprite;
}

// The logged-in player's profile: name, id, head, level and experience bar,
// current and best ladder stage, games and win rate, and a second page of
// games and win rates per role. The head button opens the head chooser. It
// fills itself at its first appearance; afterwards the main menu calls
// updateUserInfo() whenever the user's data changed.
class PersonalInfoLayer : public KZLayer {
public:
    static const char* const kLayoutFile;
    static const char* const kInformationFile;
    static const char* const kWinRateFile;
    static constexpr int kInformationPage = 0;
    static constexpr int kWinRatePage = 1;

    static PersonalInfoLayer* create();

    void updateUserInfo();
    // Page 0 the information, 1 the win rates; any other value changes nothing.
    void setSelectedBtnID(int page);
    void userHeadOnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    void loadSubview() override;
    void viewWillAppear() override;
    void viewDidDisappear() override {}

    int getSelectedPage() const { return _selectedPage; }
    engine::Node* getInformationPage() const { return _informationPage; }
    engine::Node* getWinRatePage() const { return _winRatePage; }
    ChangePlayerHeadLayer* getChangeHeadLayer() const { return _changeHeadLayer; }

private:
    PersonalInfoLayer() = default;
    void drawInformationPage();

    int _selectedPage = -1;
    int _isFirstAppear = 1;
    engine::Node* _rootNode = nullptr;
    engine::Node* _informationPage = nullptr;
    engine::Node* _winRatePage = nullptr;
    ChangePlayerHeadLayer* _changeHeadLayer = nullptr;
    engine::Sprite* _progressBar = nullptr;
    engine::Size _progressFullSize;  // as loaded: every redraw scales from the whole bar
};

// The profile's win-rate text of `wins` over `games`.
std::string getUserWinRate(int wins, int games);
