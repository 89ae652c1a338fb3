#pragma once

#include <string>

#include "ENGameGiftItemType.h"
#include "engine/Ref.h"

// A gift of the catalogue: its type with the name, price and charisma of that
// type, and the grid point at which a bad gift sticks. Reference-counted.
class GameGiftModel : public engine::Ref {
public:
    // Null only when the allocation fails; a type outside the catalogue gives
    // a record with empty texts, price 0 and charisma 0.
    static GameGiftModel* createWithType(ENGameGiftItemType type);
    ~GameGiftModel() override = default;

    // Grid point (-1, -1); name, price (as PayData holds it now), charisma and
    // description by type. Succeeds for every type.
    virtual bool init();

    ENGameGiftItemType getGiftType() const { return _giftType; }
    void setGiftType(int type) { _giftType = static_cast<ENGameGiftItemType>(type); }
    std::string getGiftName() const { return _giftName; }
    void setGiftName(const char* name) { _giftName = name ? name : ""; }
    int getPrice() const { return _price; }
    void setPrice(int price) { _price = price; }
    int getCharisma() const { return _charisma; }
    void setCharisma(int charisma) { _charisma = charisma; }
    std::string getGiftDescription() const { return _giftDescription; }
    void setGiftDescription(const char* text) { _giftDescription = text ? text : ""; }

    void setupGiftPoint(int x, int y) {
        _giftPointX = x;
        _giftPointY = y;
    }
    int getGiftPointX() const { return _giftPointX; }
    int getGiftPointY() const { return _giftPointY; }

protected:
    GameGiftModel() = default;

private:
    ENGameGiftItemType _giftType = static_cast<ENGameGiftItemType>(0);
    std::string _giftName;
    int _price = 0;
    int _charisma = 0;
    std::string _giftDescription;
    int _giftPointX = -1;
    int _giftPointY = -1;
};
