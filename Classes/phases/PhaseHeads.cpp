/*
 * Puts a seat's picture and number onto head widgets, either ones the caller holds or ones found
 * by name in a head node. Null widgets are skipped, so a layout may lack either one.
 */
#include "PhaseHeads.h"

#include "engine/Engine.h"
#include "KZImageView.h"
#include "PlayerData.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/UI.h"

using namespace engine;

std::string PhaseHeads::numberPicture(int seat) {
    // Seats count from 0 and the pictures from 1: seat 0 gives "commonImage/mgs_number_1.png".
    return "commonImage/mgs_number_" + std::to_string(seat + 1) + ".png";
}

void PhaseHeads::showDefaultPicture(KZImageView* view) {
    if (view) view->loadTexture(kDefaultHead);
}

void PhaseHeads::showPicture(KZImageView* view, int seat) {
    if (!view) return;
    // Must come before the array access below, which has no range check of its own.
    if (!PlayerData::isSeat(seat)) {
        showDefaultPicture(view);
        return;
    }
    const std::string& picture = PlayerData::allPlayerImg[seat];
    if (picture.empty() || picture == "nopic") {
        showDefaultPicture(view);
        return;
    }
    view->loadWebImageTexture(picture, kDefaultHead);
}

void PhaseHeads::showNumber(Sprite* number, int seat) {
    if (!number) return;
    if (!PlayerData::isSeat(seat)) {
        // Hidden rather than left alone, because a reused head could still show the number of an
        // earlier seat.
        number->setVisible(false);
        return;
    }
    number->setTexture(numberPicture(seat));
    number->setVisible(true);
}

void PhaseHeads::showSeat(KZImageView* view, Sprite* number, int seat) {
    showPicture(view, seat);
    showNumber(number, seat);
}

Node* PhaseHeads::createHead(int seat) {
    Node* head = LayoutLoader::createNode(kHeadFile);
    // A null head from a failed load passes through here harmlessly and is returned as null.
    fillHead(head, seat);
    return head;
}

void PhaseHeads::fillHead(Node* head, int seat) {
    if (!head) return;
    showSeat(findNode<KZImageView>(head, "i_headImage"), findNode<Sprite>(head, "s_headNumber"), seat);
}
