/*
 * Sets up one lasting client on first use; its log text for bad lengths is in place before any
 * caller gets it.
 */
#include "GameSocketUtilOfProphet.h"

#include "StandardTableMessages.h"

TableSocketClient& GameSocketUtilOfProphet::client() {
    static TableSocketClient* const instance = [] {
        auto* client =
            new TableSocketClient("GameSocketUtilOfProphet", StandardTableMessages::decoder("GameSocketUtilOfProphet"));
        client->setBadLengthLog("GameSocketUtilOfProphet::receiveStr()  ERRNO");
        return client;
    }();
    return *instance;
}
