#pragma once

#include <functional>
#include <string>

#include "AutoPlayer.h"
#include "DueSteps.h"

namespace engine {
class Node;
}

// The automatic player outside the table: from the login scene through the
// menu, a rule set, matching and the ready check (or the arena's ticket, the
// identity snatch), to the table, where AutoPlayer plays; then back at the
// menu the chat, a friend request and the log-out. Like AutoPlayer it only
// looks at the running scene and presses its widgets with real touches, a
// moment after they show.
class LobbyAutoPlayer {
public:
    struct Plan {
        int rules = 0;     // 0, 10 (12 seats), 2, 12 (6 seats)
        int arena = -1;    // 101..106: the arena's ticket instead of a rule set
        bool snatch = false;  // claims card 1 when the snatch stage comes
        // Owner: opens a team room from solo matching and starts its search;
        // Invited: agrees to a friend's invitation at the menu and waits in
        // the friend's room for the owner's start.
        enum class Team { None, Owner, Invited } team = Team::None;
        // Leaves through the table's settings panel once the identity card
        // was shown, instead of playing the game to its end.
        bool leaveAfterIdentity = false;
        // Back at the menu: answers a peer's chat line and agrees to a
        // friend request before logging out.
        bool socialAtMenu = false;
        std::string chatLine = "我回来了，谢谢大家！";
    };
    using Say = std::function<void(const std::string&)>;

    LobbyAutoPlayer(Plan plan, Say say);

    void act(double gameSeconds);

    // The way it went, for the host's last words.
    bool loggedIn() const { return _loggedIn; }
    bool reachedTable() const { return _reachedTable; }
    bool backAtMenu() const { return _backAtMenu; }
    bool loggedOut() const { return _loggedOut; }
    // What it waits for now, as a person would say it.
    const std::string& waitingFor() const { return _waitingFor; }

    static constexpr double kThinkSeconds = 0.8;

private:
    bool due(const std::string& key, double delay = kThinkSeconds);
    bool press(engine::Node* root, const std::string& name, const std::string& what);
    void waitFor(const std::string& what) { _waitingFor = what; }

    void login(engine::Node* scene);
    void menu(engine::Node* scene);
    void menuAfterGame(engine::Node* scene);
    void chooseRules(engine::Node* scene);
    void match(engine::Node* scene, const char* search);
    void teamRoom(engine::Node* scene);
    void arena(engine::Node* scene);
    void snatch(engine::Node* scene);
    void table(engine::Node* scene);
    void friends(engine::Node* scene);

    Plan _plan;
    Say _say;
    AutoPlayer _table;
    double _now = 0;
    DueSteps _steps;
    std::string _waitingFor = "the login scene";

    bool _loggedIn = false;
    bool _reachedTable = false;
    double _identitySince = -1;
    bool _backAtMenu = false;
    bool _chatSent = false;
    bool _friendAgreed = false;
    bool _loggedOut = false;
};
