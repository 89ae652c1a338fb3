#pragma once

#include "GameGiftModel.h"

// One thrown gift: the catalogue record plus the thrower's and the receiver's
// seat (0-based, -1 while unset). Reference-counted.
class GameGiftInfoModel : public GameGiftModel {
public:
    static GameGiftInfoModel* createWithType(ENGameGiftItemType type);
    ~GameGiftInfoModel() override = default;

    // The catalogue step, then both seats -1.
    bool init() override;

    virtual const int& getThrowerSeatId() const { return _throwerSeatId; }
    virtual void setThrowerSeatId(const int& seat) { _throwerSeatId = seat; }
    virtual const int& getReceiverSeatId() const { return _receiverSeatId; }
    virtual void setReceiverSeatId(const int& seat) { _receiverSeatId = seat; }

protected:
    GameGiftInfoModel() = default;

private:
    int _throwerSeatId = -1;
    int _receiverSeatId = -1;
};
