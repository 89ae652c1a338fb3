/*
 * Every call to client() returns the same object, built on first use with the full Bear decoder
 * and not deleted here afterwards.
 */
#include "GameSocketUtilOfBear.h"

#include "BearTableMessages.h"

TableSocketClient& GameSocketUtilOfBear::client() {
    static TableSocketClient* const instance =
        new TableSocketClient("GameSocketUtilOfBear", BearTableMessages::decoder("GameSocketUtilOfBear"));
    return *instance;
}

int GameSocketUtilOfBear::transformGameIdentity(int serverIdentity, bool isWolfKingSeat) {
    return BearTableMessages::transformGameIdentity(serverIdentity, isWolfKingSeat);
}
