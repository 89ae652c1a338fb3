#pragma once

#include <cstring>
#include <string>

#include "TableSocketClient.h"
#include "WireMessage.h"
#include "engine/Log.h"

// The static interface that every table socket client offers, written once.
// A client derives from it with itself as the parameter and supplies
// `static TableSocketClient& client()`.
//
// The field writers (sendInt, sendStr, sendString) put one field on the wire
// each; requests of the facades are built whole and written with
// sendMessage, so no other thread's message can land between their fields.
template <class Client>
class TableSocketStatics {
public:
    static void startLongCon(const std::string& host, unsigned short port) { Client::client().startMatch(host, port); }
    static void startLongConTeam(const std::string& host, unsigned short port, const std::string& team) {
        Client::client().startTeamMatch(host, port, team);
    }
    static void startLongGameCon(const std::string& host, unsigned short port) {
        Client::client().startRejoin(host, port);
    }

    static bool sendMessage(const WireMessage& message) { return Client::client().send(message); }
    static void sendInt(int value) { Client::client().send(WireMessage().putInt(value)); }
    // An empty text goes out as the length 0. A negative length is a caller's
    // mistake and writes nothing.
    static void sendStr(const char* data, int length) {
        if (length < 0 || (data == nullptr && length > 0)) return;
        Client::client().send(WireMessage().putString(std::string_view(data ? data : "", size_t(length))));
    }
    static void sendString(const std::string& text) { Client::client().send(WireMessage().putString(text)); }

    // Fields of the message being decoded, for a handler on this client's
    // receive thread; anywhere else they read nothing (0 and "").
    static int receiveInt() {
        WireReader* reader = Connection::readerOfThisThread(&Client::client());
        return reader ? reader->readInt() : 0;
    }
    static std::string receiveStr() {
        WireReader* reader = Connection::readerOfThisThread(&Client::client());
        return reader ? reader->readString() : std::string();
    }

    static void closeConnect() { Client::client().closeConnect(); }
    // The table clients do not reconnect by themselves: the table scenes do.
    static void reConnect() { closeConnect(); }

    static bool isConnected() { return Client::client().isConnected(); }
    static Connection::State state() { return Client::client().state(); }
    static Connection::Ending ending() { return Client::client().ending(); }
    static bool answered() { return Client::client().answered(); }
    static unsigned rejoinAttempts() { return Client::client().rejoinAttempts(); }
};
