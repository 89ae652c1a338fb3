#pragma once

#include "TableSocketStatics.h"

// Socket client of the Bear 12-seat table (reached through
// NetContralForBearGame). It decodes the Bear table messages.
class RQSocketUtilBear : public TableSocketStatics<RQSocketUtilBear> {
public:
    static TableSocketClient& client();
    // Server role number to the client's identity code (see BearTableMessages).
    static int transformGameIdentity(int serverIdentity, bool isWolfKingSeat);
};
