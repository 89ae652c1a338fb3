/*
 * Chooses the server port at the moment of a connect and hands it, with the shared address, to the
 * socket client of the Bear 6-seat table. Matching, team matching and reconnecting each ask
 * getGamePort afresh, so the rule set and arena in LocalStateData must be set before they are
 * called.
 */
#include "GameNetControlOfBear.h"

#include "LocalStateData.h"
#include "NetContralForBearGame.h"
#include "engine/Log.h"

std::string GameNetControlOfBear::gameIp = "127.0.0.1";
unsigned short GameNetControlOfBear::freePlayPort = 59025;
unsigned short GameNetControlOfBear::arenaPorts[3] = {58025, 57025, 56025};

// Port 0 stands until a branch finds a match. RULES_BEAR_6 with arena 102 gives arenaPorts[1],
// 57025; with arena 104, a level this table does not serve, it stays 0.
unsigned short GameNetControlOfBear::getGamePort() {
    unsigned short port = 0;
    const int arena = LocalStateData::gameArenaType;
    if (LocalStateData::gameRulesType == LocalStateData::RULES_BEAR_12) {
        if (arena == LocalStateData::NO_ARENA) port = NetContralForBearGame::gamePort;
    } else if (LocalStateData::gameRulesType == LocalStateData::RULES_BEAR_6) {
        switch (arena) {
            case LocalStateData::NO_ARENA: port = freePlayPort; break;
            case 101: port = arenaPorts[0]; break;
            case 102: port = arenaPorts[1]; break;
            case 103: port = arenaPorts[2]; break;
            default: break;
        }
    }
    if (port != 0) {
        engine::log("熊版本的端口号 %d", port);
    } else {
        engine::log("注意 熊版本 端口号不存在");
    }
    return port;
}

void GameNetControlOfBear::isMatchingGames(bool on) {
    if (on) {
        GameSocketUtilOfBear::startLongCon(gameIp, getGamePort());
    } else {
        stopMatching();
    }
}

void GameNetControlOfBear::matchGamesTeam(const std::string& team) {
    GameSocketUtilOfBear::startLongConTeam(gameIp, getGamePort(), team);
}

void GameNetControlOfBear::reConnectGame() { GameSocketUtilOfBear::startLongGameCon(gameIp, getGamePort()); }
