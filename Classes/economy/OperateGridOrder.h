#pragma once

// What a good gift's arrival changes in a seat's slot row; handed to the end of
// the flight animation.
struct OperateGridOrder {
    OperateGridOrder() = default;
    OperateGridOrder(bool newSlot, int giftType, int slotIndex, int count)
        : newSlot(newSlot), giftType(giftType), slotIndex(slotIndex), count(count) {}

    bool newSlot = false;  // the gift took a slot that was empty
    int giftType = 0;
    int slotIndex = 0;     // 0 to 4
    int count = 0;         // added to the slot's shown number
};
