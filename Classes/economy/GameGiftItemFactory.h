#pragma once

#include "ENGameGiftItemType.h"
#include "engine/Types.h"

class GameGiftItem;

// Makes the picture of a gift from its type number.
class GameGiftItemFactory {
public:
    // An autoreleased item of the type, placed at `position`, for the ten
    // types of the catalogue; null (and nothing made) for any other type.
    static GameGiftItem* createGameGiftItem(const ENGameGiftItemType& type, engine::Vec2 position);
};
