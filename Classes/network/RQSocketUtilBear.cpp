#include "RQSocketUtilBear.h"

#include "BearTableMessages.h"

TableSocketClient& RQSocketUtilBear::client() {
    // Lives as long as the process, like the other socket clients.
    static TableSocketClient* const instance =
        new TableSocketClient("RQSocketUtilBear", BearTableMessages::decoder("RQSocketUtilBear"));
    return *instance;
}

int RQSocketUtilBear::transformGameIdentity(int serverIdentity, bool isWolfKingSeat) {
    return BearTableMessages::transformGameIdentity(serverIdentity, isWolfKingSeat);
}
