#pragma once

#include <functional>
#include <string>

// What the player sees outside the table, told as lines of text: the
// scenes as they come, the account the menu shows (name, level, diamonds,
// the ladder stage), chat lines, friend requests, the team room (whose it
// is, the start button), the search, the ready count and its countdown, the
// identity snatch. Each frame it compares what
// it sees with the frame before; it only reads.
class LobbyTrace {
public:
    using Sink = std::function<void(const std::string&)>;

    explicit LobbyTrace(Sink sink);

    void observe(double gameSeconds);
    void say(const std::string& text);

    // The running scene's class as the player would name the screen.
    static std::string sceneName();

private:
    struct Seen {
        std::string scene;
        std::string account;
        int chatTag = 0;  // UserData::gameMsgTag
        size_t requests = 0;
        size_t friends = 0;
        int matching = 0;
        int ready = 0;
        std::string countdown;
        std::string teamRoom;  // whose room, and whether its start button shows
        bool snatchAnswered = false;
    };
    Seen look() const;
    void write(const std::string& text);

    Sink _sink;
    double _now = 0;
    bool _first = true;
    Seen _last;
    int _chatTagTold = 0;
};
