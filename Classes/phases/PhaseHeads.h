#pragma once

#include <string>

class KZImageView;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Seat heads on the day layers: a player's picture by the head picture rule
// and the seat number picture. Seats outside the table read nothing: they get
// the default picture and no number.
class PhaseHeads {
public:
    static constexpr const char* kDefaultHead = "commonImage/definedHead_100.png";
    static constexpr const char* kHeadFile = "HeadKuangNode/HeadKuangNode.csb";

    // "commonImage/mgs_number_<seat + 1>.png".
    static std::string numberPicture(int seat);
    // The seat's own picture (PlayerData::allPlayerImg, not empty and not
    // "nopic") through the web image loader with the default as fallback;
    // otherwise the default picture.
    static void showPicture(KZImageView* view, int seat);
    static void showDefaultPicture(KZImageView* view);
    // The seat number picture, shown; hidden for a seat outside the table.
    static void showNumber(engine::Sprite* number, int seat);
    static void showSeat(KZImageView* view, engine::Sprite* number, int seat);

    // A head node of the designer file ("i_headImage", "s_headNumber",
    // "s_headKuang") showing the seat; null when the file cannot be loaded.
    static engine::Node* createHead(int seat);
    // Fills a head node with the seat.
    static void fillHead(engine::Node* head, int seat);
};
