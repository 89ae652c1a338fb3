#pragma once

#include "TableSocketStatics.h"

// A table socket client that nothing opens: kept with the others' interface.
// It decodes the Bear table messages without the matching counter, gifts,
// diamonds and identity snatching.
class GameSocketUtil : public TableSocketStatics<GameSocketUtil> {
public:
    static TableSocketClient& client();
    // Server role number to the client's identity code (see BearTableMessages).
    static int transformGameIdentity(int serverIdentity, bool isWolfKingSeat);
};
