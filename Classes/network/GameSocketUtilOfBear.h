#pragma once

#include "TableSocketStatics.h"

// Socket client of the Bear 6-seat table, in free play and in the arena
// (reached through GameNetControlOfBear). It decodes the same messages as the
// Bear 12-seat table.
class GameSocketUtilOfBear : public TableSocketStatics<GameSocketUtilOfBear> {
public:
    static TableSocketClient& client();
    // Server role number to the client's identity code (see BearTableMessages).
    static int transformGameIdentity(int serverIdentity, bool isWolfKingSeat);
};
