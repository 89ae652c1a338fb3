#pragma once

#include "KZNode.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

// The player's ladder stage card on the rule-set choice: emblem, name, stars
// and the stage's number; the rules button flips its explanation.
class TournamentShowNode : public KZNode {
public:
    static TournamentShowNode* create();
    bool init() override;

    void loadView();
    void refreshInfo();
    void setupStar(int stars, int maxStars);

    engine::Node* starRow() const { return _n_star; }

protected:
    TournamentShowNode() = default;

private:
    engine::Node* _rootNode = nullptr;
    engine::Sprite* _s_sign = nullptr;
    engine::Node* _n_star = nullptr;
    engine::ui::Text* _txt_stage = nullptr;
    engine::ui::Text* _txt_number1 = nullptr;
    engine::ui::Text* _txt_number2 = nullptr;
};
