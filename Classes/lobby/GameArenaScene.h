#pragma once

#include "KZScene.h"
#include "MatchingFlow.h"

class GameMinChatLayer;
namespace engine {
namespace ui {
class Button;
class ImageView;
}  // namespace ui
}  // namespace engine

// The arena the main menu pushes: three ticket tiers for each 6-seat rule
// set (arena types 101..103 Bear, 104..106 standard), paid in diamonds, then
// matching as in solo matching (MatchingFlow).
class GameArenaScene : public KZScene {
public:
    static GameArenaScene* create();
    bool init() override;
    void onExit() override;

    void loadSubview();
    void refreshUI();
    void gotoArenaGameMatchLayer(int arenaType);
    void startMatching() { _matching.startMatching(); }
    void stopMatching() { _matching.stopMatching(); }
    void enterMainGame(bool reload) { _matching.enterMainGame(reload); }
    int getArenaType() const { return _arenaType; }
    const MatchingFlow& matching() const { return _matching; }

    // The ticket of an arena type; 0 for any other number.
    static int ticketPrice(int arenaType);

protected:
    GameArenaScene() = default;

private:
    engine::Node* _rootNode = nullptr;
    engine::ui::ImageView* _i_bear_2 = nullptr;
    engine::ui::ImageView* _i_bear_3 = nullptr;
    engine::ui::ImageView* _i_bz_2 = nullptr;
    engine::ui::ImageView* _i_bz_3 = nullptr;
    engine::ui::Button* _btn_useRule = nullptr;
    engine::ui::Button* _btn_ruleBackground = nullptr;
    GameMinChatLayer* _chatLayer = nullptr;
    MatchingFlow _matching;
    int _arenaType = -1;
};
