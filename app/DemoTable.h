#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Connection.h"

// The table of one rule set as the desktop host plays it: its bundled game,
// the identities its local seat may take, and its own table connection,
// reached through that rule set's request facade (pointed at a table server,
// used to match) and its socket client (state, answers, rejoins, close).
struct DemoTable {
    int rules = 0;
    const char* name = "";        // "the 6-seat Bear table"
    const char* script = "";      // the bundled game, under tools/scripts/
    // The bundled game that ends once the identities are dealt; null when
    // there is none.
    const char* identityScript = nullptr;
    std::vector<int> identities;  // as the client codes them
    int defaultIdentity = 0;

    void (*pointAt)(const std::string& host, uint16_t port) = nullptr;
    void (*match)(bool on) = nullptr;
    Connection::State (*state)() = nullptr;
    Connection::Ending (*ending)() = nullptr;
    bool (*isConnected)() = nullptr;
    bool (*answered)() = nullptr;
    unsigned (*rejoinAttempts)() = nullptr;
    void (*closeConnect)() = nullptr;
    // The arena tiers played at this table (three from `firstArena`; 0:
    // none), each on its own port.
    int firstArena = 0;
    void (*pointArenaAt)(const std::string& host, int tier, uint16_t port) = nullptr;

    // The table of rules type 0, 2, 10 or 12; null for any other.
    static const DemoTable* of(int rules);
    // The table of arena tier `tier` (101..106); null for any other.
    static const DemoTable* ofArena(int tier);
    // The arena tier's table when `arena` is one, else that of `rules`.
    static const DemoTable* played(int rules, int arena);
    static const std::vector<DemoTable>& all();
    bool takes(int identity) const;
    // "0 wolf, 1 villager, ..." for the help text and errors.
    std::string identityList() const;
};
