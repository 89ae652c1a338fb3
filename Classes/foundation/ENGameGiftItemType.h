#pragma once

#include <cstdint>

// Gift types. The number alone decides a gift's look, price, how the receiver's
// display shows it and whether it can be thrown.
enum ENGameGiftItemType : int32_t {
    GIFT_TYPE_ROTTEN_EGG = 1,
    GIFT_TYPE_SLIPPER = 2,
    GIFT_TYPE_EXCREMENT = 3,
    GIFT_TYPE_JUNK_BIRD = 100,
    GIFT_TYPE_PERFECT_666 = 101,
    GIFT_TYPE_LOVE_GESTURE = 102,
    GIFT_TYPE_HUSKY = 103,
    GIFT_TYPE_VILLA = 104,
    GIFT_TYPE_WIPER = 200,
    GIFT_TYPE_INTELLIGENT_WIPER = 201,  // in the catalogue, never thrown
};

// 1 to 99: sticks to the receiver's display at a grid cell until a wiper clears it.
inline bool isBadGiftType(int type) { return type >= 1 && type <= 99; }
// 100 to 199: counted per seat in at most five slots.
inline bool isGoodGiftType(int type) { return type >= 100 && type <= 199; }
// 200: clears every bad gift of the receiver.
inline bool isWiperGiftType(int type) { return type == GIFT_TYPE_WIPER; }
