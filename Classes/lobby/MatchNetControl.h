#pragma once

// The matching requests of the table connection of a rules type (0
// NetContral, 10 NetContralForBearGame, 2 GameNetControlOfProphet, 12
// GameNetControlOfBear); any other rules type sends nothing. The matching
// screens, the snatch scene and the reconnect loading scene call only these.
class MatchNetControl {
public:
    static bool hasTable(int rules);
    static void isMatchingGames(int rules, bool on);
    static void setReady(int rules, bool ready);
    static void sendSnatchIdentity(int rules, int card);
    // Rejoin on the open connection, chosen by the arena type first (101..103
    // the Bear 6-seat table, 104..106 the standard 6-seat one, any other arena
    // type nothing), then by the rules type outside the arena.
    static void reConnect(int rules, int arena);
    // Whether that table's connection has ended (closed).
    static bool isClosed(int rules, int arena);
};
