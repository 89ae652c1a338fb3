/*
 * Routes each table request to one of four connection classes. Every class is reduced to a set of
 * plain function pointers, and the public methods look that set up on each call, so no chosen
 * table is remembered between calls. A rules type without a set drops the request silently.
 * Rejoining and the closed check use a second lookup that weighs the arena type before the rules
 * type.
 */
#include "MatchNetControl.h"

#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"

namespace {

// The facade's table of a rules type as one set of calls.
struct Calls {
    void (*isMatchingGames)(bool);
    void (*setReady)(bool);
    void (*sendSnatchIdentity)(int);
    void (*reConnect)();
    Connection::State (*state)();
};

// The named members must be static in each facade, since their addresses are kept as plain
// function pointers; the state is the one reached through the facade's SocketClient.
template <class Facade>
Calls callsOf() {
    return {&Facade::isMatchingGames, &Facade::setReady, &Facade::sendSnatchIdentity, &Facade::reConnect,
            &Facade::SocketClient::state};
}

const Calls* callsOfRules(int rules) {
    static const Calls standard = callsOf<NetContral>();
    static const Calls bear12 = callsOf<NetContralForBearGame>();
    static const Calls prophet = callsOf<GameNetControlOfProphet>();
    static const Calls bear6 = callsOf<GameNetControlOfBear>();
    switch (rules) {
        case LocalStateData::RULES_STANDARD_12: return &standard;
        case LocalStateData::RULES_BEAR_12: return &bear12;
        case LocalStateData::RULES_STANDARD_6: return &prophet;
        case LocalStateData::RULES_BEAR_6: return &bear6;
        default: return nullptr;
    }
}

// Arena 102 with rules 0 gives the Bear 6-seat table, not NetContral; arena 107 gives none,
// whatever the rules type.
const Calls* callsOfRejoin(int rules, int arena) {
    if (arena >= 101 && arena <= 103) return callsOfRules(LocalStateData::RULES_BEAR_6);
    if (arena >= 104 && arena <= 106) return callsOfRules(LocalStateData::RULES_STANDARD_6);
    if (arena != LocalStateData::NO_ARENA) return nullptr;
    return callsOfRules(rules);
}

}  // namespace

bool MatchNetControl::hasTable(int rules) { return callsOfRules(rules) != nullptr; }

void MatchNetControl::isMatchingGames(int rules, bool on) {
    if (const Calls* calls = callsOfRules(rules)) calls->isMatchingGames(on);
}

void MatchNetControl::setReady(int rules, bool ready) {
    if (const Calls* calls = callsOfRules(rules)) calls->setReady(ready);
}

void MatchNetControl::sendSnatchIdentity(int rules, int card) {
    if (const Calls* calls = callsOfRules(rules)) calls->sendSnatchIdentity(card);
}

void MatchNetControl::reConnect(int rules, int arena) {
    if (const Calls* calls = callsOfRejoin(rules, arena)) calls->reConnect();
}

// A choice without a table reports closed, the same as a table whose connection has ended.
bool MatchNetControl::isClosed(int rules, int arena) {
    const Calls* calls = callsOfRejoin(rules, arena);
    return !calls || calls->state() == Connection::State::Closed;
}
