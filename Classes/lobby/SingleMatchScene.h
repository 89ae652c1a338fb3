#pragma once

#include "KZScene.h"
#include "MatchingFlow.h"

class GameMinChatLayer;
namespace engine {
class Sprite;
}

// Solo matching for LocalStateData::gameRulesType: the roles of that rule
// set, a small chat panel, the search and the ready check (MatchingFlow),
// and the way into a new team room.
class SingleMatchScene : public KZScene {
public:
    static SingleMatchScene* create();
    bool init() override;
    void onExit() override;

    void loadSubview();
    void startMatching() { _matching.startMatching(); }
    void stopMatching() { _matching.stopMatching(); }
    void enterMainGame(bool reload) { _matching.enterMainGame(reload); }
    const MatchingFlow& matching() const { return _matching; }

protected:
    SingleMatchScene() = default;

private:
    void matchBtnOnClicked();
    void multMatchBtnOnClicked();
    void backBtnOnClicked();

    engine::Node* _rootNode = nullptr;
    engine::Sprite* _s_txt_backTitle = nullptr;
    engine::Node* _roleList = nullptr;
    GameMinChatLayer* _chatLayer = nullptr;
    MatchingFlow _matching;
};
