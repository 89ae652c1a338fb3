/*
 * Fills gift records from a fixed table keyed by type. createWithType() sets the type first, since
 * init() searches by it and would otherwise find no entry.
 */
#include "GameGiftModel.h"

#include <new>

#include "PayData.h"

namespace {

struct CatalogueEntry {
    int type;
    const char* name;
    const int* price;  // read when a record is made, so price changes reach new records
    int charisma;
};

// The prices are pointers into PayData, while names and charisma are fixed here. A husky record,
// for example, takes the current payGift_husky and charisma 100.
const CatalogueEntry kCatalogue[] = {
    {GIFT_TYPE_ROTTEN_EGG, "臭鸡蛋", &PayData::payGift_egg, 0},
    {GIFT_TYPE_SLIPPER, "拖鞋", &PayData::payGift_slipper, 1},
    {GIFT_TYPE_EXCREMENT, "大便", &PayData::payGift_excrement, 5},
    {GIFT_TYPE_JUNK_BIRD, "菜菜鸟", &PayData::payGift_junkbird, 10},
    {GIFT_TYPE_PERFECT_666, "666", &PayData::payGift_666, 10},
    {GIFT_TYPE_LOVE_GESTURE, "爱心手势", &PayData::payGift_love, 50},
    {GIFT_TYPE_HUSKY, "二哈", &PayData::payGift_husky, 100},
    {GIFT_TYPE_VILLA, "别墅", &PayData::payGift_villa, 100},
    {GIFT_TYPE_WIPER, "雨刷器", &PayData::payGift_wiper, 0},
    {GIFT_TYPE_INTELLIGENT_WIPER, "智能雨刷器", &PayData::payGift_wiper2, 0},
};

}  // namespace

GameGiftModel* GameGiftModel::createWithType(ENGameGiftItemType type) {
    auto* gift = new (std::nothrow) GameGiftModel();
    if (!gift) return nullptr;
    gift->setGiftType(type);
    gift->init();
    gift->autorelease();
    return gift;
}

bool GameGiftModel::init() {
    // The point (-1, -1) lies off the display grid, so a gift whose point was never set is not
    // drawn as a bad gift.
    setupGiftPoint(-1, -1);
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.type != _giftType) continue;
        setGiftName(entry.name);
        setPrice(*entry.price);
        setCharisma(entry.charisma);
        setGiftDescription(entry.name);
        return true;
    }
    // Clearing the fields matters when init() runs again on a record whose type has changed to one
    // outside the table.
    setGiftName("");
    setPrice(0);
    setCharisma(0);
    setGiftDescription("");
    return true;
}
