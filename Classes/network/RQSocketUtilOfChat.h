#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Connection.h"
#include "MessageDecoder.h"

// Socket client of the chat server (reached through NetContralOfChat).
// Static operations only. The chat connection carries no tags: every message,
// both ways, is one length-prefixed string holding the JSON text of one chat
// record (KZGameMsgModel).
class RQSocketUtilOfChat {
public:
    // Connects on the caller's thread (bounded by Connection::connectTimeoutMs)
    // and starts the receive thread. True when connected or already connected.
    static bool connectServer(const std::string& host, uint16_t port);
    static bool isConnected();
    static Connection::State state();

    // Logs, closes the socket, waits for the receive thread and drops what it
    // had queued for the main thread.
    static void closeConnect();

    // One string field; false (nothing written) unless connected.
    static bool sendString(const std::string& text);

    // Main thread: a received text becomes a chat record at the end of
    // UserData::gameMsgVector, which keeps the newest 50, and counts
    // UserData::gameMsgTag up. A text that is no valid record is dropped; a
    // name or a message longer than the panels show is cut (at a character)
    // and logged.
    static void addReceivedMessage(const std::string& json);

    static constexpr size_t kMaxKeptMessages = 50;
    static constexpr size_t kMaxNameCharacters = 32;
    static constexpr size_t kMaxMessageCharacters = 500;

    // The decoder of the chat connection's messages (also fed by the fuzz target).
    static std::shared_ptr<const MessageDecoder> decoder();
};
