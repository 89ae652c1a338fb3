/*
 * Makes the record of one thrown gift; the type is set before init(), because the base step looks
 * up the catalogue by it.
 */
#include "GameGiftInfoModel.h"

#include <new>

GameGiftInfoModel* GameGiftInfoModel::createWithType(ENGameGiftItemType type) {
    auto* gift = new (std::nothrow) GameGiftInfoModel();
    if (!gift) return nullptr;
    gift->setGiftType(type);
    gift->init();
    gift->autorelease();
    return gift;
}

bool GameGiftInfoModel::init() {
    if (!GameGiftModel::init()) return false;
    _throwerSeatId = -1;
    _receiverSeatId = -1;
    return true;
}
