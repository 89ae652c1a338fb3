#pragma once

#include <type_traits>

#include "BearTableRequestFacade.h"
#include "NetContral.h"
#include "TableRequestFacade.h"

// The requests a table scene sends, as one interface chosen at run time: the
// scene holds a TableRequests& and never names a static facade, so the four
// tables share their code and a test can put a recorder behind it.
//
//     TableRequestsOf<NetContral> standard;          // or standardTableRequests()
//     TableRequestsOf<GameNetControlOfBear> bear6;   // the Bear extras go out too
//     requests.worfKill(seat);
//
// Names follow the facades' requests; -1 as a seat means nobody.
class TableRequests {
public:
    virtual ~TableRequests() = default;

    // Night.
    virtual void worfKill(int seat) = 0;
    virtual void warlockSafe() = 0;
    virtual void warlockKill(int seat) = 0;
    virtual void guardOne(int seat) = 0;
    virtual void propCheck(int seat) = 0;
    // The sheriff election.
    virtual void sheriffUp() = 0;
    virtual void sheriffDown() = 0;
    virtual void selectSheriff(int seat) = 0;
    // The exile vote.
    virtual void selectDie(int seat) = 0;
    // The badge passed on (mode as the facade's), the hunter's shot.
    virtual void sheriffFly(int seat, int mode) = 0;
    virtual void hunterKill(int seat, int mode) = 0;
    // A wolf's self-destruct.
    virtual void boom() = 0;
    // Speeches: the end of one's own, the sheriff's speaking order (0 left,
    // 1 right), bought time.
    virtual void finishSpeak() = 0;
    virtual void sheriff_l_r(int side) = 0;
    virtual void addTimes() = 0;
    virtual void sendThrowGift(int seat, int giftType) = 0;
    // The diamond count again, after a throw (on the lobby connection).
    virtual void requestZuanshiNumber() = 0;
    // The table connection: rejoin while it is down, close when leaving.
    virtual void reConnectGame() = 0;
    virtual void closeConnect() = 0;
    // Bear rules only; a standard table's facade sends nothing for them.
    virtual void sendSeatIdOfWhiteWorfKill(int seat) = 0;
    virtual void sendSeatIdOfKnightDuel(int seat) = 0;
};

// The interface over one static facade (NetContral, NetContralForBearGame,
// GameNetControlOfBear, GameNetControlOfProphet).
template <class Facade>
class TableRequestsOf final : public TableRequests {
    static constexpr bool kBear =
        std::is_base_of_v<BearTableRequestFacade<typename Facade::SocketClient>, Facade>;

public:
    void worfKill(int seat) override { Facade::worfKill(seat); }
    void warlockSafe() override { Facade::warlockSafe(); }
    void warlockKill(int seat) override { Facade::warlockKill(seat); }
    void guardOne(int seat) override { Facade::guardOne(seat); }
    void propCheck(int seat) override { Facade::propCheck(seat); }
    void sheriffUp() override { Facade::sheriffUp(); }
    void sheriffDown() override { Facade::sheriffDown(); }
    void selectSheriff(int seat) override { Facade::selectSheriff(seat); }
    void selectDie(int seat) override { Facade::selectDie(seat); }
    void sheriffFly(int seat, int mode) override { Facade::sheriffFly(seat, mode); }
    void hunterKill(int seat, int mode) override { Facade::hunterKill(seat, mode); }
    void boom() override { Facade::boom(); }
    void finishSpeak() override { Facade::finishSpeak(); }
    void sheriff_l_r(int side) override { Facade::sheriff_l_r(side); }
    void addTimes() override { Facade::addTimes(); }
    void sendThrowGift(int seat, int giftType) override { Facade::sendThrowGift(seat, giftType); }
    void requestZuanshiNumber() override { NetContral::requestZuanshiNumber(); }
    void reConnectGame() override { Facade::reConnectGame(); }
    void closeConnect() override { Facade::closeConnect(); }
    void sendSeatIdOfWhiteWorfKill(int seat) override {
        if constexpr (kBear) Facade::sendSeatIdOfWhiteWorfKill(seat);
        else (void)seat;
    }
    void sendSeatIdOfKnightDuel(int seat) override {
        if constexpr (kBear) Facade::sendSeatIdOfKnightDuel(seat);
        else (void)seat;
    }
};

// The standard 12-seat table's requests, the scenes' default.
TableRequests& standardTableRequests();
