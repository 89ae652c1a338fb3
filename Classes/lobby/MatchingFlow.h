#pragma once

#include <functional>

class KZScene;
class MatchLoadingLayer;
class MatchSuccessLayer;

// The matching of a screen (solo matching, the arena): its two overlays, the
// search through the table connection of LocalStateData::gameRulesType, the
// 0.1 s poll of the server's answers and the way into the next scene. The
// owning scene keeps it as a member and builds it in its layout.
//
// A screen left while searching or in the ready check, other than into the
// game, cancels the search (the owner calls ownerExits from its onExit).
class MatchingFlow {
public:
    static constexpr const char* kPollKey = "schedule_gameMatching";

    // Both overlays, hidden, under `owner` at their z-orders. Hiding them
    // resets the matching flags, so an old match never reaches this screen.
    void build(KZScene* owner, int seats, int loadingZ, int successZ);

    void startMatching();
    void stopMatching();
    // The next scene: the reconnect loading scene (reload), the snatch stage
    // or the table of the rules type; nothing when none applies.
    void enterMainGame(bool reload);
    void ownerExits();

    bool isSearching() const { return _searching; }
    bool isInReadyCheck() const;
    MatchLoadingLayer* loadingLayer() const { return _loading; }
    MatchSuccessLayer* successLayer() const { return _success; }

private:
    void poll();
    void cancel();

    KZScene* _owner = nullptr;
    MatchLoadingLayer* _loading = nullptr;
    MatchSuccessLayer* _success = nullptr;
    bool _searching = false;
    bool _leaving = false;
};
