#pragma once

#include "Connection.h"
#include "PlayerData.h"
#include "UserData.h"
#include "WireMessage.h"

// The table requests that every table facade shares: the same operation
// names, tags, fields and values, written on the facade's own table
// connection. Each request is one whole message; while the connection is
// closed it is dropped, never queued. Called on the main thread.
//
// A facade derives from it with its socket client as the parameter and adds
// its own matching and rejoin operations (they differ in ports).
template <class Client>
class TableRequestFacade {
public:
    using SocketClient = Client;

    // Only true sends anything.
    static void setReady(bool ready) {
        if (ready) send(WireMessage("<#SET_READY#>"));
    }
    static void propCheck(int seat) { send(WireMessage("<#PROP_CHECK#>").putInt(seat)); }
    static void worfKill(int seat) { send(WireMessage("<#WORF_KILL#>").putInt(seat)); }
    static void guardOne(int seat) { send(WireMessage("<#GUARD_ONE#>").putInt(seat)); }
    static void warlockSafe() { send(WireMessage("<#WARLOCK_SAFE#>")); }
    static void warlockKill(int seat) { send(WireMessage("<#WARLOCK_KILL#>").putInt(seat)); }
    static void sheriffUp() { send(WireMessage("<#SHERIFF_UP#>")); }
    static void sheriffDown() { send(WireMessage("<#SHERIFF_DOWN#>")); }
    static void finishSpeak() { send(WireMessage("<#FINISH_SPEAK#>")); }
    static void selectSheriff(int seat) { send(WireMessage("<#SELECT_SHERIFF_ID#>").putInt(seat)); }
    static void selectDie(int seat) { send(WireMessage("<#SELECT_DIE_ID#>").putInt(seat)); }
    // 0 from the left button, 1 from the right one.
    static void sheriff_l_r(int side) { send(WireMessage("<#SHERIFF_L_R#>").putInt(side)); }
    static void hunterKill(int seat, int mode) { send(WireMessage("<#HUNTER_KILL#>").putInt(seat).putInt(mode)); }
    static void sheriffFly(int seat, int mode) { send(WireMessage("<#SHERIFF_FLY#>").putInt(seat).putInt(mode)); }
    static void boom() { send(WireMessage("<#BOOM#>")); }
    // Extra speaking time; the server charges it, the int is always -20.
    static void addTimes() { send(WireMessage("<#CHANGE_MONEY#>").putString(UserData::userID).putInt(-20)); }
    // Up to 199 (any lower value too): a gift; 200: the wiper; above: nothing.
    static void sendThrowGift(int seat, int giftType) {
        if (giftType <= 199) {
            send(WireMessage("<#RENG_DJ#>").putInt(seat).putInt(giftType));
        } else if (giftType == 200) {
            send(WireMessage("<#CLEAN#>").putInt(seat));
        }
    }
    static void sendSnatchIdentity(int card) { send(WireMessage("<#SELECT_IDENTITY#>").putInt(card)); }
    // On the open connection: asks for the running game again.
    static void reConnect() {
        send(WireMessage("<#RE_CONNECT_1#>").putInt(PlayerData::roomID).putString(UserData::userID));
    }

    // The table scene leaves: closes this facade's table connection, sends nothing.
    static void closeConnect() { Client::closeConnect(); }

protected:
    static void send(const WireMessage& message) { Client::sendMessage(message); }
    // Cancel matching: an open connection is told and closed; an attempt
    // still connecting is abandoned before its greeting can go out (else
    // the player would be matched after cancelling); a closed one is left.
    static void stopMatching() {
        switch (Client::state()) {
            case Connection::State::Open:
                send(WireMessage("<#MATCH_END#>"));
                Client::closeConnect();
                break;
            case Connection::State::Connecting:
                Client::closeConnect();
                break;
            case Connection::State::Closed:
                break;
        }
    }
};
