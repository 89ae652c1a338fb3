#pragma once

#include "KZLayer.h"
#include "PlayerData.h"

class KZImageView;

namespace engine {
class Node;
class Sprite;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// Tells the table that a werewolf has self-destructed: that player's head and
// seat number. The table scene shows it when the table state reports the
// self-destruction (PlayerData::boomID) and hides it again; each showing
// consumes the reported seat, so one self-destruction is told once.
class DayWorfBoomSkillLayer : public KZLayer {
public:
    static DayWorfBoomSkillLayer* create();
    ~DayWorfBoomSkillLayer() override;

    void loadSubview() override;
    void viewWillAppear() override;
    // The seats of the table the layer serves (the largest table's until
    // told); a seat beyond them shows as nobody.
    void setSeatCount(int seats) { _seats = seats; }

private:
    DayWorfBoomSkillLayer() = default;

    int _seats = PlayerData::SEAT_COUNT;
    engine::Node* _root = nullptr;
    KZImageView* _headImage = nullptr;
    engine::Sprite* _headNumber = nullptr;
    engine::ui::Text* _numberText = nullptr;
};
