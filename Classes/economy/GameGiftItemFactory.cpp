/*
 * Maps a gift type to its class and places the new item. The classes bind their own pictures in
 * create(), so only the position is set here.
 */
#include "GameGiftItemFactory.h"

#include "GameGiftItems.h"
#include "GameGiftWiper.h"

namespace {
GameGiftItem* createOfType(ENGameGiftItemType type) {
    // A number cast to the enum that matches no case, such as the 0 of an unset type, leaves the
    // switch and gives null. A new gift type needs its own case here as well as a class.
    switch (type) {
        case GIFT_TYPE_ROTTEN_EGG: return GameGiftRottenEgg::create();
        case GIFT_TYPE_SLIPPER: return GameGiftSlipper::create();
        case GIFT_TYPE_EXCREMENT: return GameGiftExcrement::create();
        case GIFT_TYPE_JUNK_BIRD: return GameGiftJunkBird::create();
        case GIFT_TYPE_PERFECT_666: return GameGiftPerfect666::create();
        case GIFT_TYPE_LOVE_GESTURE: return GameGiftLoveGesture::create();
        case GIFT_TYPE_HUSKY: return GameGiftHusky::create();
        case GIFT_TYPE_VILLA: return GameGiftVilla::create();
        case GIFT_TYPE_WIPER: return GameGiftWiper::create();
        case GIFT_TYPE_INTELLIGENT_WIPER: return GameGiftIntelligentWiper::create();
    }
    return nullptr;
}
}  // namespace

GameGiftItem* GameGiftItemFactory::createGameGiftItem(const ENGameGiftItemType& type, engine::Vec2 position) {
    GameGiftItem* item = createOfType(type);
    if (item) item->setPosition(position);
    return item;
}
