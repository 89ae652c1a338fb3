#pragma once

#include "TableSocketStatics.h"

// Socket client of the standard 12-seat table (reached through NetContral).
class RQSocketUtilMain : public TableSocketStatics<RQSocketUtilMain> {
public:
    static TableSocketClient& client();
};
