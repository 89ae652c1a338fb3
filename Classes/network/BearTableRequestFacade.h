#pragma once

#include "TableRequestFacade.h"

// The table requests of the Bear rules: the shared vocabulary and the white
// wolf king's and the knight's choices. Both Bear facades derive from it with their socket client.
template <class Client>
class BearTableRequestFacade : public TableRequestFacade<Client> {
public:
    // The exploding white wolf king takes this seat along.
    static void sendSeatIdOfWhiteWorfKill(int seat) {
        TableRequestFacade<Client>::send(WireMessage("<#BOOM_KILL#>").putInt(seat));
    }
    // The knight calls this seat to a duel.
    static void sendSeatIdOfKnightDuel(int seat) {
        TableRequestFacade<Client>::send(WireMessage("<#FIGHT#>").putInt(seat));
    }
};
