#pragma once

#include "KZScene.h"

class GameChatLayer;
class TournamentShowNode;
namespace engine {
namespace ui {
class Button;
class ImageView;
}  // namespace ui
}  // namespace engine

// The rule-set choice the main menu pushes: mode 0 the standard rules, 1 the
// Bear rules, each at 12 or 6 seats; a size pushes solo matching. It shows
// the player's ladder stage and the lobby chat.
class MatchGameRulesTypeScene : public KZScene {
public:
    static MatchGameRulesTypeScene* create(int mode);
    bool init() override;
    int getMode() const { return _mode; }

    void loadSubview();
    void updateUserStageLevelInfo();
    TournamentShowNode* stageCard() const { return _stageCard; }

protected:
    explicit MatchGameRulesTypeScene(int mode) : _mode(mode) {}

private:
    void chooseSize(bool twelve);

    engine::Node* _rootNode = nullptr;
    engine::ui::Button* _btn_numberOf6 = nullptr;
    engine::ui::Button* _btn_numberOf12 = nullptr;
    engine::ui::Button* _btn_back = nullptr;
    engine::ui::ImageView* _i_level_zhezhao = nullptr;
    GameChatLayer* _chatLayer = nullptr;
    TournamentShowNode* _stageCard = nullptr;
    int _mode;
};
