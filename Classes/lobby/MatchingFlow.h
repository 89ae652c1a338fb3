#pragma once

#include <functional>

class KZScene;
class MatchLoadingLayer;
class MatchSuccessLayer;

// The matching of a screen (solo matching, the arena, the team room): its two
// overlays, the search through the table connection of
// LocalStateData::gameRulesType, the 0.1 s poll of the server's answers and
// the way into the next scene. The owning scene keeps it as a member and
// builds it in its layout.
//
// A screen left while searching or in the ready check, other than into the
// game, cancels the search (the owner calls ownerExits from its onExit).
//
// A team search is the lobby's: the lobby server starts it and its decoder
// opens the table connection (rules 0 and 10 only); the screen cancels it
// with "<#CANCEL_TEAM_MATCH#>" on the lobby, the server then closes the
// table connection. It has no rejoin path, and under the other rules types
// no ready press and no table.
class MatchingFlow {
public:
    static constexpr const char* kPollKey = "schedule_gameMatching";
    enum class Kind { Solo, Team };

    // Both overlays, hidden, under `owner` at their z-orders. Hiding them
    // resets the matching flags, so an old match never reaches this screen.
    void build(KZScene* owner, int seats, int loadingZ, int successZ, Kind kind = Kind::Solo);

    // Shows the searching overlay and starts the poll; a solo search also
    // opens the table connection.
    void startMatching();
    void stopMatching();
    // The server ended the search: the poll, the searching overlay and a
    // ready check waiting on the connection the server has closed all go,
    // without asking the server anything.
    void searchEnded();
    // The next scene: the reconnect loading scene (reload), the snatch stage
    // or the table of the rules type; nothing when none applies.
    void enterMainGame(bool reload);
    void ownerExits();

    bool isSearching() const { return _searching; }
    bool isInReadyCheck() const;
    MatchLoadingLayer* loadingLayer() const { return _loading; }
    MatchSuccessLayer* successLayer() const { return _success; }

    // Whether a team search under `rules` can lead to a table: 0 and 10.
    static bool hasTeamTable(int rules);

private:
    void poll();
    void cancel();
    void ready();

    KZScene* _owner = nullptr;
    Kind _kind = Kind::Solo;
    // The rules type the search began under: the next scene may set another
    // before this screen has left (a new menu does), and the search's own
    // connection is the one to end.
    int _searchRules = 0;
    MatchLoadingLayer* _loading = nullptr;
    MatchSuccessLayer* _success = nullptr;
    bool _searching = false;
    bool _leaving = false;
};
