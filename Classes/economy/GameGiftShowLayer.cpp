/*
 * Shows one seat's gifts in two separate parts. Bad gifts are items kept in a list and placed by
 * grid cell, while good gifts are counted by slot and shown as badges. A thrown good gift is
 * counted at take-off, but its badge changes only when the flight lands. A refresh copies the
 * seat's arrays from PlayerData and rebuilds the badges, and a rebuild counter makes flights from
 * before it land without effect.
 */
#include "GameGiftShowLayer.h"

#include <cstdlib>
#include <new>
#include <string>

#include "GameGiftItem.h"
#include "GameGiftItemFactory.h"
#include "GameGiftModel.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kGridCells = 100;
constexpr float kSlotSpacing = 100.f;
// A flying gift aims a little right of its badge's centre.
constexpr float kFlightOffset = 20.f;
constexpr int kBadgeZOrder = 1000;

std::string countText(int count) { return "X" + std::to_string(count); }
}  // namespace

GameGiftShowLayer* GameGiftShowLayer::create() {
    return engine::initAndAutorelease(new (std::nothrow) GameGiftShowLayer());
}

GameGiftShowLayer::~GameGiftShowLayer() {
    engine::log("~GameGiftShowLayer()");
    unscheduleAllCallbacks();
    // Gives back the reference that addMinGoodGiftGrid() took for each badge.
    for (engine::Sprite* badge : _badges) {
        if (badge) badge->release();
    }
}

bool GameGiftShowLayer::init() {
    if (!KZLayer::init()) return false;
    const float height = engine::Director::getInstance()->getWinSize().height;
    // The display is a square as high as the window. A height of 720 gives cells of 7.2 and puts
    // slot 0 at (655, 45).
    setContentSize(engine::Size(height, height));
    _slotOrigin = engine::Vec2(height - 65, 45);
    _cellSize = height / kGridCells;
    return true;
}

void GameGiftShowLayer::removeBadge(int slot) {
    engine::Sprite* badge = _badges[slot];
    if (!badge) return;
    // The slot is emptied first, then the badge leaves its parent, and the layer's own reference
    // goes last, so the pointer stays valid throughout.
    _badges[slot] = nullptr;
    badge->removeFromParent();
    badge->release();
}

void GameGiftShowLayer::addMinGoodGiftGrid(int slotIndex, int giftType, int count) {
    if (!PlayerData::isGiftSlot(slotIndex)) return;
    engine::Sprite* badge = engine::Sprite::create("GameGiftItemRes/gameGift_min_bg.png");
    // The old badge is removed only once the new background exists, so a picture that fails to
    // load leaves the slot as it was.
    if (!badge) return;
    removeBadge(slotIndex);
    // Slots run from right to left: with the origin at x 655, slot 2 sits at 455.
    badge->setPosition(engine::Vec2(_slotOrigin.x - slotIndex * kSlotSpacing, _slotOrigin.y));
    if (engine::Sprite* picture =
            engine::Sprite::create("GameGiftItemRes/gameGift_min_" + std::to_string(giftType) + ".png")) {
        picture->setPosition(engine::Vec2(26, 20));
        badge->addChild(picture, 0, kBadgePictureTag);
    }
    if (engine::ui::Text* text = engine::ui::Text::create(countText(count), "", 18)) {
        text->setTextColor(engine::Color4B(228, 218, 170, 255));
        text->setPosition(engine::Vec2(71.5f, 20));
        badge->addChild(text, 0, kBadgeCountTag);
    }
    addChild(badge, kBadgeZOrder);
    badge->retain();
    _badges[slotIndex] = badge;
}

void GameGiftShowLayer::addGameBadGift(GameGiftItem* item, KZGiftPoint point, bool animated) {
    if (!item) return;
    // Only cells of the grid: anything else would be drawn off the display.
    if (point.x < 0 || point.x >= kGridCells || point.y < 0 || point.y >= kGridCells) return;
    // The half cell moves the gift from the cell's corner to its centre: cell 10 with a size of
    // 7.2 gives 75.6.
    const engine::Vec2 position((point.x + 0.5f) * _cellSize, (point.y + 0.5f) * _cellSize);
    engine::log("像素 （%f,%f）", position.x, position.y);
    item->setPosition(position);
    _badItems.pushBack(item);
    addChild(item);
    if (animated) item->showAnimation();
}

void GameGiftShowLayer::addGameGift(GameGiftItem* item) {
    if (!item) return;
    _badItems.pushBack(item);
    addChild(item);
    item->showAnimation();
}

void GameGiftShowLayer::addGameGoodGift(GameGiftItem* item) {
    if (!item) return;
    OperateGridOrder order;
    const int type = item->getGiftType();
    const int slot = PlayerData::findGoodGiftSlot(_slotTypes, type);
    if (slot < 0) return;
    // The order is filled before the slot takes the type, because it records whether the slot was
    // still empty.
    order = OperateGridOrder(_slotTypes[slot] == 0, type, slot, 1);
    // Type and count are set at take-off, so a second gift of the same type thrown during the
    // flight finds this slot and no other type can claim it. Until the landing, getSlotCount() may
    // be ahead of the badge.
    _slotTypes[slot] = type;
    _slotCounts[slot] += order.count;

    const engine::Size& size = getContentSize();
    item->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(item);
    const engine::Vec2 target(_slotOrigin.x - (slot * kSlotSpacing + kFlightOffset), _slotOrigin.y);
    const unsigned rebuild = _goodGridRebuilds;
    item->showToAnimation(target, [this, item, order, rebuild] {
        // This runs inside the item's own action, so the item must leave through removeSelf(),
        // which keeps it alive past the call.
        item->removeSelf();
        landGoodGift(order, rebuild);
    });
}

// Adds the flight's count to the number on the badge rather than copying _slotCounts, which
// already includes gifts still in the air. If two gifts of a new type are flying, the first
// landing makes the badge "X1" and the second turns it into "X2".
void GameGiftShowLayer::landGoodGift(const OperateGridOrder& order, unsigned rebuild) {
    if (rebuild != _goodGridRebuilds) return;
    if (order.giftType <= 0 || !PlayerData::isGiftSlot(order.slotIndex)) return;
    engine::Sprite* badge = _badges[order.slotIndex];
    if (!badge) {
        addMinGoodGiftGrid(order.slotIndex, order.giftType, order.count);
        return;
    }
    auto* text = dynamic_cast<engine::ui::Text*>(badge->getChildByTag(kBadgeCountTag));
    if (!text) return;
    const std::string& shown = text->getString();
    // Skips the leading "X": "X3" is read as 3, and one more gift writes "X4". A text too short to
    // hold a number counts as 0.
    const int counted = shown.size() > 1 ? std::atoi(shown.c_str() + 1) : 0;
    text->setString(countText(counted + order.count));
}

void GameGiftShowLayer::clearBadGiftWithAniamtion() {
    // The items stay children of the layer until their fades end; only the list forgets them now,
    // so a later clear does not touch them again.
    for (GameGiftItem* item : _badItems) item->hideAnimation();
    _badItems.clear();
}

void GameGiftShowLayer::removeAllBadGiftItem() {
    for (GameGiftItem* item : _badItems) item->removeFromParent();
    _badItems.clear();
}

void GameGiftShowLayer::refreshGiftUI() {
    refreshBadGiftGrid();
    refreshGoodGiftGrid();
}

void GameGiftShowLayer::refreshBadGiftGrid() {
    // Clearing comes before the seat check, so an invalid seat leaves no bad gifts on show.
    removeAllBadGiftItem();
    if (!PlayerData::isSeat(seatId)) return;
    for (GameGiftModel* gift : PlayerData::playerBadGiftArray[seatId]) {
        if (!gift) continue;
        // A type outside the catalogue makes a null item, which addGameBadGift() ignores. Restored
        // gifts appear without the pop.
        addGameBadGift(GameGiftItemFactory::createGameGiftItem(gift->getGiftType(), engine::Vec2(0, 0)),
                       KZGiftPoint(gift->getGiftPointX(), gift->getGiftPointY()), false);
    }
}

void GameGiftShowLayer::refreshGoodGiftGrid() {
    if (!PlayerData::isSeat(seatId)) return;
    for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT; ++slot) {
        _slotTypes[slot] = PlayerData::playerGoodGiftTypeArray[seatId][slot];
        _slotCounts[slot] = PlayerData::playerGoodGiftNumber[seatId][slot];
    }
    engine::log("seatId == %d", seatId);
    // The copied counts replace the local ones, so flights still in the air must not add to the
    // new badges; raising the counter makes their landings return early.
    ++_goodGridRebuilds;
    for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT; ++slot) removeBadge(slot);
    // The row ends at the first empty slot: types 3, 5, 0, 0, 0 give two badges.
    for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT && _slotTypes[slot] != 0; ++slot) {
        addMinGoodGiftGrid(slot, _slotTypes[slot], _slotCounts[slot]);
    }
}
