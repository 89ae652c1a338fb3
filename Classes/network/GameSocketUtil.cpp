/*
 * Creates the client on the first call to client() and keeps it for the life of the process, since
 * nothing here deletes it.
 */
#include "GameSocketUtil.h"

#include "BearTableMessages.h"

TableSocketClient& GameSocketUtil::client() {
    static TableSocketClient* const instance =
        new TableSocketClient("GameSocketUtil", BearTableMessages::decoderWithoutShop("GameSocketUtil"));
    return *instance;
}

int GameSocketUtil::transformGameIdentity(int serverIdentity, bool isWolfKingSeat) {
    return BearTableMessages::transformGameIdentity(serverIdentity, isWolfKingSeat);
}
