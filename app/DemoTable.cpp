/*
 * Describes the four tables a game can be played at and finds one by rules type or arena tier.
 * Each record begins as plain data (name, script, identities, where to point the connection) and
 * passes through over(), which adds the connection functions, so a caller can match, watch and
 * close without knowing the facade behind it. The address setters write static members of the
 * facades, so they have to run before matching opens a connection.
 */
#include "DemoTable.h"

#include <algorithm>

#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "GameTrace.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"
#include "PlayerData.h"

namespace {

// The connection's side of a table, over its facade's socket client.
template <class Facade>
DemoTable over(DemoTable table) {
    using Socket = typename Facade::SocketClient;
    // Despite its name, this is the call that starts matching: the demo game invokes it with true.
    // The other functions come from the facade's socket client.
    table.match = &Facade::isMatchingGames;
    table.state = &Socket::state;
    table.ending = &Socket::ending;
    table.isConnected = &Socket::isConnected;
    table.answered = &Socket::answered;
    table.rejoinAttempts = &Socket::rejoinAttempts;
    table.closeConnect = &Socket::closeConnect;
    return table;
}

using P = PlayerData;

}  // namespace

const std::vector<DemoTable>& DemoTable::all() {
    // Built once, on the first call, and constant from then on. The lookups below hand out
    // pointers into this vector, so adding a table later could move the elements and leave those
    // pointers dangling.
    static const std::vector<DemoTable> tables = [] {
        std::vector<DemoTable> list;
        DemoTable standard12;
        standard12.rules = LocalStateData::RULES_STANDARD_12;
        standard12.name = "the standard 12-seat table";
        standard12.script = "standard12.game";
        standard12.identities = {P::IDENTITY_WOLF, P::IDENTITY_VILLAGER, P::IDENTITY_HUNTER,
                                 P::IDENTITY_PROPHET, P::IDENTITY_WITCH, P::IDENTITY_GUARD};
        // Used when the caller names no identity. It still has to pass takes(), so it must be in
        // the list above.
        standard12.defaultIdentity = P::IDENTITY_PROPHET;
        standard12.pointAt = [](const std::string& host, uint16_t port) {
            NetContral::gameIp = host;
            NetContral::gamePort = port;
        };
        list.push_back(over<NetContral>(standard12));

        // Whatever is not overwritten below carries over from the 12-seat record, here the prophet
        // as default identity. over() works on its own copy, so standard12 holds no connection
        // functions yet.
        DemoTable standard6 = standard12;
        standard6.rules = LocalStateData::RULES_STANDARD_6;
        standard6.name = "the standard 6-seat table";
        standard6.script = "standard6.game";
        standard6.identityScript = "identity-standard6.game";
        standard6.identities = {P::IDENTITY_WOLF, P::IDENTITY_HUNTER, P::IDENTITY_PROPHET, P::IDENTITY_WITCH,
                                P::IDENTITY_GUARD};
        // Outside the arena its connection opens on the free-play port.
        standard6.pointAt = [](const std::string& host, uint16_t port) {
            GameNetControlOfProphet::gameIp = host;
            GameNetControlOfProphet::freePlayPort = port;
        };
        standard6.firstArena = 104;
        standard6.pointArenaAt = [](const std::string& host, int tier, uint16_t port) {
            GameNetControlOfProphet::gameIp = host;
            // Expects a tier from 104 to 106, the range ofArena() matches to this table: 105 sets
            // arenaPorts[1]. The number repeats firstArena, so the two must change together.
            GameNetControlOfProphet::arenaPorts[tier - 104] = port;
        };
        list.push_back(over<GameNetControlOfProphet>(standard6));

        DemoTable bear12;
        bear12.rules = LocalStateData::RULES_BEAR_12;
        bear12.name = "the 12-seat Bear table";
        bear12.script = "bear12.game";
        bear12.identityScript = "identity-bear12.game";
        bear12.identities = {P::IDENTITY_WOLF,  P::IDENTITY_VILLAGER, P::IDENTITY_HUNTER,          P::IDENTITY_WITCH,
                             P::IDENTITY_BEAR, P::IDENTITY_KNIGHT,   P::IDENTITY_WHITE_WOLF_KING};
        bear12.defaultIdentity = P::IDENTITY_KNIGHT;
        bear12.pointAt = [](const std::string& host, uint16_t port) {
            NetContralForBearGame::gameIp = host;
            NetContralForBearGame::gamePort = port;
        };
        list.push_back(over<NetContralForBearGame>(bear12));

        // The knight stays the default identity, so he has to remain in this shorter list too.
        DemoTable bear6 = bear12;
        bear6.rules = LocalStateData::RULES_BEAR_6;
        bear6.name = "the 6-seat Bear table";
        bear6.script = "bear6.game";
        bear6.identityScript = "identity-bear6.game";
        bear6.identities = {P::IDENTITY_WOLF, P::IDENTITY_HUNTER, P::IDENTITY_WITCH, P::IDENTITY_BEAR,
                            P::IDENTITY_KNIGHT, P::IDENTITY_WHITE_WOLF_KING};
        bear6.pointAt = [](const std::string& host, uint16_t port) {
            GameNetControlOfBear::gameIp = host;
            GameNetControlOfBear::freePlayPort = port;
        };
        // Covers tiers 101 to 103, just below the standard table's 104 to 106. The ranges must not
        // overlap, as ofArena() returns the first match.
        bear6.firstArena = 101;
        bear6.pointArenaAt = [](const std::string& host, int tier, uint16_t port) {
            GameNetControlOfBear::gameIp = host;
            GameNetControlOfBear::arenaPorts[tier - 101] = port;
        };
        list.push_back(over<GameNetControlOfBear>(bear6));
        return list;
    }();
    return tables;
}

const DemoTable* DemoTable::of(int rules) {
    for (const DemoTable& table : all()) {
        if (table.rules == rules) return &table;
    }
    return nullptr;
}

const DemoTable* DemoTable::ofArena(int tier) {
    for (const DemoTable& table : all()) {
        // Without the zero test, a table whose firstArena is 0 would claim tiers 0 to 2.
        if (table.firstArena != 0 && tier >= table.firstArena && tier < table.firstArena + 3) return &table;
    }
    return nullptr;
}

// The arena tier outranks the rules type: tier 102 gives the 6-seat Bear table whatever `rules`
// says. Other tiers fall back to `rules`, and the result is null if that is unknown too.
const DemoTable* DemoTable::played(int rules, int arena) {
    const DemoTable* table = ofArena(arena);
    return table ? table : of(rules);
}

bool DemoTable::takes(int identity) const {
    return std::find(identities.begin(), identities.end(), identity) != identities.end();
}

// Lists the accepted identities for the message shown when takes() refuses one.
std::string DemoTable::identityList() const {
    std::string out;
    for (int identity : identities) {
        if (!out.empty()) out += ", ";
        out += std::to_string(identity) + " (" + GameTrace::identityName(identity) + ")";
    }
    return out;
}
