#pragma once

#include <functional>
#include <string>

// The game's share invitation, as the main menu and the share sign-in open
// it: its text, title, picture and the link of the share page. Settings,
// with the built-in values as defaults.
class ShareInvitation {
public:
    static std::string text;
    static std::string title;
    static std::string image;
    // The share page; its host is a deployment setting.
    static std::string link;

    // Opens the share board with the invitation. `onShared` hears true on the
    // main thread once the share succeeded; a failed or cancelled share calls
    // nothing. It replaces the callback of any share still open.
    static void open(std::function<void(bool)> onShared);
};
