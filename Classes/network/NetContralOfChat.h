#pragma once

#include <string>

// Request facade of the chat connection. Static operations only.
class NetContralOfChat {
public:
    static std::string chatIp;
    static unsigned short chatPort;  // 59035

    static bool isConnect();
    // Connects (on the caller's thread) unless connected; true when connected.
    static bool connectServer();
    static void closeConnect();
    // Sends one chat text, connecting first when needed. True when it was
    // written.
    static bool sendMessage(const std::string& text);
};
