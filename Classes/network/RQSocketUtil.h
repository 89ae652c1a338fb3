#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "Connection.h"
#include "WireMessage.h"

// Socket client of the login and lobby server (reached through NetContral).
// Static operations only.
//
// The connection opens on demand: a login request connects on its caller's
// thread (bounded by Connection::connectTimeoutMs) and writes on it; the
// server's answers come through the lobby messages (LobbyMessages). There is
// at most one connection, and at most one connect attempt at a time: a caller
// that finds an attempt under way waits for its outcome instead of opening a
// second socket.
//
// Once the account data has been stored (isCanConnect), a connection that the
// server or the network ends is reopened by one reconnect worker, one attempt
// every reconnectIntervalMs until one succeeds or reconnection is no longer
// allowed; the new connection then asks for the account data again
// (NetContral::reConnectToLogin). A connection that ends because the server
// said so ("<#CLOSE_ROOM#>", "<#CLOSE_ROOM1#>") or because it sent what no
// reader accepts (a string length or a count out of range) is not reopened.
class RQSocketUtil {
public:
    // Reconnection allowed: set when the account data has been stored, cleared
    // by the log-out before it calls closeConnect.
    static std::atomic<bool> isCanConnect;
    // A reconnect worker is running.
    static std::atomic<bool> miRen;
    // Pause before each reconnect attempt.
    static int reconnectIntervalMs;

    // Opens the connection on the caller's thread unless it is open. True when
    // it is open on return.
    static bool shortCon(const std::string& host, uint16_t port);

    static bool isConnected();
    static Connection::State state();

    // Write one whole message; nothing unless the connection is open.
    static bool sendMessage(const WireMessage& message);
    static void sendInt(int value);
    // An empty text goes out as the length 0.
    static void sendStr(const char* data, int length);
    static void sendString(const std::string& text);

    // The local side closes (the log-out): logs, closes the connection and
    // drops whatever it had queued for the main thread. When reconnection is
    // no longer allowed it also stops the reconnect worker and waits for it.
    static void closeConnect();

    // Main thread, when the connection has ended other than by closeConnect:
    // starts the reconnect worker if reconnection is allowed and none runs.
    static void reConnect();
};
