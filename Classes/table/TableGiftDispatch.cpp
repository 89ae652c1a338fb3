/*
 * Moves received gifts from the PlayerData queue onto per-seat displays. Each tick first shows the
 * queued gifts and then, if asked, redraws all displays. A gift passes through three checks, for
 * its seat, its type and its picture, before it reaches a display. buildDisplays must have run
 * first, because without displays every gift is logged and dropped.
 */
#include "TableGiftDispatch.h"

#include "ENGameGiftItemType.h"
#include "GameGiftInfoModel.h"
#include "GameGiftItem.h"
#include "GameGiftItemFactory.h"
#include "GameGiftShowLayer.h"
#include "KZGiftPoint.h"
#include "PlayerData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Types.h"

namespace {
// Where a wiper wipes over the receiver's display.
const engine::Vec2 kWiperPosition(360, 420);
constexpr int kWiperZOrder = 500;
}  // namespace

void TableGiftDispatch::buildDisplays(engine::Node* holder, int seats) {
    // The old displays leave their parent before the list drops them, so a rebuild leaves no stale
    // ones on screen.
    for (GameGiftShowLayer* shown : _displays) shown->removeFromParent();
    _displays.clear();
    // Clamped to 0 through SEAT_COUNT: -3 becomes 0.
    _seats = seats < 0 ? 0 : (seats > PlayerData::SEAT_COUNT ? PlayerData::SEAT_COUNT : seats);
    for (int seat = 0; seat < _seats; ++seat) {
        GameGiftShowLayer* display = GameGiftShowLayer::create();
        if (!display) continue;
        display->seatId = seat;
        if (holder) holder->addChild(display);
        display->setVisible(false);
        _displays.pushBack(display);
    }
}

void TableGiftDispatch::tick() {
    // The queue is taken whole, so every thrown gift is shown exactly once.
    engine::Vector<GameGiftInfoModel*> gifts = PlayerData::takeReceivedGifts();
    if (!gifts.empty()) show(gifts);
    if (PlayerData::isRefreshAllGiftList) {
        // Lowered before the redraw, so a request raised during it is kept for the next tick.
        PlayerData::isRefreshAllGiftList = false;
        refreshAll();
    }
}

void TableGiftDispatch::show(const engine::Vector<GameGiftInfoModel*>& gifts) {
    for (GameGiftInfoModel* gift : gifts) show(gift);
}

void TableGiftDispatch::show(GameGiftInfoModel* gift) {
    if (!gift) return;
    const int seat = gift->getReceiverSeatId();
    const ENGameGiftItemType type = gift->getGiftType();
    GameGiftShowLayer* target = display(seat);
    if (!target) {
        engine::log("TableGiftDispatch: gift %d for seat %d, not a seat of this table", type, seat);
        return;
    }
    // The intelligent wiper and any type without a way onto a display show nothing.
    if (!isBadGiftType(type) && !isGoodGiftType(type) && !isWiperGiftType(type)) {
        engine::log("TableGiftDispatch: gift type %d is not shown", type);
        return;
    }
    GameGiftItem* item = GameGiftItemFactory::createGameGiftItem(type, engine::Vec2(0, 0));
    if (!item) {
        engine::log("TableGiftDispatch: no picture for gift type %d", type);
        return;
    }
    if (isBadGiftType(type)) {
        target->addGameBadGift(item, KZGiftPoint(gift->getGiftPointX(), gift->getGiftPointY()), true);
    } else if (isGoodGiftType(type)) {
        target->addGameGoodGift(item);
    } else {
        item->setPosition(kWiperPosition);
        // The item is attached first, then animated, and it draws above siblings with a lower
        // order.
        target->addChild(item, kWiperZOrder);
        item->showAnimation();
        target->clearBadGiftWithAniamtion();
    }
}

void TableGiftDispatch::refreshAll() {
    for (GameGiftShowLayer* shown : _displays) shown->refreshGiftUI();
}

void TableGiftDispatch::showOnlySpeaker(int speaker) {
    // Seat ids start at 0, so -1 matches no display.
    for (GameGiftShowLayer* shown : _displays) shown->setVisible(shown->seatId == speaker);
}

GameGiftShowLayer* TableGiftDispatch::display(int seat) const {
    if (seat < 0 || seat >= _seats) return nullptr;
    // Searched by seatId instead of indexed, because a display that could not be created leaves
    // the later ones shifted. Such a seat yields null although it is in range.
    for (GameGiftShowLayer* shown : _displays) {
        if (shown->seatId == seat) return shown;
    }
    return nullptr;
}
