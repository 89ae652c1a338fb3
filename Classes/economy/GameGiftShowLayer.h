#pragma once

#include "KZGiftPoint.h"
#include "KZLayer.h"
#include "OperateGridOrder.h"
#include "PlayerData.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace engine {
class Sprite;
}
class GameGiftItem;

// The gifts one seat has received: bad gifts stuck on a 100 by 100 grid over
// the layer, good gifts as up to five badges, one per type, each with its
// count. A table makes one per seat and shows only the speaker's.
class GameGiftShowLayer : public KZLayer {
public:
    bool init() override;
    static GameGiftShowLayer* create();
    ~GameGiftShowLayer() override;

    // The seat whose gifts are shown in the table state's gift arrays.
    int seatId = 0;

    // Sticks a bad gift at the centre of a grid cell and keeps it in the list
    // of bad gifts; `animated` pops it. A point off the grid (x or y outside
    // 0..99) is ignored, as is a null item.
    void addGameBadGift(GameGiftItem* item, KZGiftPoint point, bool animated);
    // Counts a good gift in the first slot that is empty or holds its type and
    // flies it there; its badge changes when it lands. With all five slots
    // taken by other types nothing happens.
    void addGameGoodGift(GameGiftItem* item);
    // Keeps a bad gift where it stands and pops it.
    void addGameGift(GameGiftItem* item);
    // Fades every bad gift out and forgets them.
    void clearBadGiftWithAniamtion();
    // Removes every bad gift at once and forgets them.
    void removeAllBadGiftItem();
    // Rebuilds both parts from the table state (after a rejoin).
    void refreshGiftUI();
    void refreshBadGiftGrid();
    void refreshGoodGiftGrid();

    void setupSelfGameGiftListPosition(float x, float y) { _slotOrigin = engine::Vec2(x, y); }
    // The badge of a slot (replacing the slot's earlier one): the small gift
    // picture (tag 101) and "X<count>" (tag 102).
    void addMinGoodGiftGrid(int slotIndex, int giftType, int count);

    float getCellSize() const { return _cellSize; }
    const engine::Vec2& getSlotOrigin() const { return _slotOrigin; }
    const engine::Vector<GameGiftItem*>& getBadItems() const { return _badItems; }
    // The badge of a slot, null while it has none.
    engine::Sprite* getBadge(int slot) const { return PlayerData::isGiftSlot(slot) ? _badges[slot] : nullptr; }
    int getSlotType(int slot) const { return PlayerData::isGiftSlot(slot) ? _slotTypes[slot] : 0; }
    int getSlotCount(int slot) const { return PlayerData::isGiftSlot(slot) ? _slotCounts[slot] : 0; }

    static constexpr int kBadgePictureTag = 101;
    static constexpr int kBadgeCountTag = 102;

protected:
    GameGiftShowLayer() = default;

private:
    // A landing flight's change to its slot's badge.
    void landGoodGift(const OperateGridOrder& order, unsigned rebuild);
    void removeBadge(int slot);

    float _cellSize = 0;
    engine::Vector<GameGiftItem*> _badItems;
    int _slotTypes[PlayerData::GIFT_SLOT_COUNT] = {};
    int _slotCounts[PlayerData::GIFT_SLOT_COUNT] = {};
    // By slot, retained; a slot without a badge holds null.
    engine::Sprite* _badges[PlayerData::GIFT_SLOT_COUNT] = {};
    // Counts the rebuilds of the slot row: a flight that started before the
    // latest one is already counted in it and changes no badge when it lands.
    unsigned _goodGridRebuilds = 0;
    engine::Vec2 _slotOrigin;
};
