#pragma once

#include "TableSocketStatics.h"

// Socket client of the standard 6-seat table (reached through
// GameNetControlOfProphet). It decodes the same messages as the 12-seat table.
class GameSocketUtilOfProphet : public TableSocketStatics<GameSocketUtilOfProphet> {
public:
    static TableSocketClient& client();
};
