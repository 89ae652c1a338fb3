#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

// The ladder-stage popup shown after a game that was not an arena game: the
// stage emblem, name and stars, with the star won (+1) or lost (-1) in that
// game, moving up or down a stage when it must. It changes nothing stored
// and takes itself away 5 s after it appeared.
class GameTournamentLayer : public engine::Layer {
public:
    static constexpr const char* kRemoveKey = "schedule_removeFromParent";

    static GameTournamentLayer* create();
    bool init() override;
    void onEnter() override;

    // Set before the layer is added to its parent.
    virtual int getStarChangeType() const { return _starChange; }
    virtual void setStarChangeType(int change) { _starChange = change; }

    void loadSubview();
    void setupEmblemSign(int stage);
    void setupStar(int stars, int slots);
    void showAnimation();
    void showChangeAnimation(float delay);
    void runStageChangeAniamtion(int stage, int stars);
    void hideAnimation();

    engine::Node* box() const { return _box; }
    engine::Node* starRow() const { return _starRow; }

protected:
    GameTournamentLayer() = default;

private:
    // The full star of a slot blinks and goes.
    void loseStar(int slotTag, float delay);

    int _starChange = 0;
    engine::Node* _rootNode = nullptr;
    engine::Sprite* _box = nullptr;
    engine::Sprite* _sign = nullptr;
    engine::Node* _starRow = nullptr;
    engine::ui::Text* _stageText = nullptr;
    engine::Sprite* _bestSign = nullptr;
};
