/*
 * Forwards chat requests to the socket client, supplying the address held in its two static
 * fields.
 */
#include "NetContralOfChat.h"

#include "RQSocketUtilOfChat.h"

std::string NetContralOfChat::chatIp = "127.0.0.1";
unsigned short NetContralOfChat::chatPort = 59035;

bool NetContralOfChat::isConnect() { return RQSocketUtilOfChat::isConnected(); }

bool NetContralOfChat::connectServer() { return RQSocketUtilOfChat::connectServer(chatIp, chatPort); }

void NetContralOfChat::closeConnect() { RQSocketUtilOfChat::closeConnect(); }

bool NetContralOfChat::sendMessage(const std::string& text) {
    // Connecting here blocks the caller; if it fails, the text is dropped, not queued.
    if (!isConnect() && !connectServer()) return false;
    return RQSocketUtilOfChat::sendString(text);
}
