#include "GameGiftItemFactory.h"

#include "GameGiftItem.h"
#include "GameGiftWiper.h"

GameGiftItem* GameGiftItemFactory::createGameGiftItem(const ENGameGiftItemType& type, engine::Vec2 position) {
    GameGiftItem* item = nullptr;
    switch (type) {
        case GIFT_TYPE_WIPER: item = GameGiftWiper::create(); break;
        case GIFT_TYPE_ROTTEN_EGG:
        case GIFT_TYPE_SLIPPER:
        case GIFT_TYPE_EXCREMENT:
        case GIFT_TYPE_JUNK_BIRD:
        case GIFT_TYPE_PERFECT_666:
        case GIFT_TYPE_LOVE_GESTURE:
        case GIFT_TYPE_HUSKY:
        case GIFT_TYPE_VILLA:
        case GIFT_TYPE_INTELLIGENT_WIPER: item = GameGiftItem::createWithType(type); break;
        default: return nullptr;
    }
    if (item) item->setPosition(position);
    return item;
}
