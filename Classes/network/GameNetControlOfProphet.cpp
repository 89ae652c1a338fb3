/*
 * Opens and closes the connection of the standard 6-seat table and keeps the port in use in
 * presentPort. Matching, team matching and reconnecting store a fresh result of getGamePort there
 * before they connect, so LocalStateData must already hold the rule set and arena.
 */
#include "GameNetControlOfProphet.h"

#include "LocalStateData.h"
#include "engine/Log.h"

std::string GameNetControlOfProphet::gameIp = "127.0.0.1";
unsigned short GameNetControlOfProphet::presentPort = 0;
unsigned short GameNetControlOfProphet::freePlayPort = 59024;
unsigned short GameNetControlOfProphet::arenaPorts[3] = {58024, 57024, 56024};

// Both the rule set and the arena must fit. RULES_STANDARD_6 with arena 105 gives arenaPorts[1],
// 57024, while RULES_STANDARD_12 inside an arena matches nothing and returns 0.
unsigned short GameNetControlOfProphet::getGamePort() {
    unsigned short port = 0;
    const int arena = LocalStateData::gameArenaType;
    if (LocalStateData::gameRulesType == LocalStateData::RULES_STANDARD_12) {
        if (arena == LocalStateData::NO_ARENA) port = 59022;
    } else if (LocalStateData::gameRulesType == LocalStateData::RULES_STANDARD_6) {
        switch (arena) {
            case LocalStateData::NO_ARENA: port = freePlayPort; break;
            case 104: port = arenaPorts[0]; break;
            case 105: port = arenaPorts[1]; break;
            case 106: port = arenaPorts[2]; break;
            default: break;
        }
    }
    if (port != 0) {
        engine::log("标准版的端口号 %d", port);
    } else {
        engine::log("注意 标准版 端口号不存在");
    }
    return port;
}

void GameNetControlOfProphet::isMatchingGames(bool start) {
    if (start) {
        presentPort = getGamePort();
        // With the client already Closed, a stop request does nothing and presentPort keeps its
        // value.
        GameSocketUtilOfProphet::startLongCon(gameIp, presentPort);
    } else if (GameSocketUtilOfProphet::state() != Connection::State::Closed) {
        stopMatching();
        presentPort = 0;
    }
}

void GameNetControlOfProphet::matchGamesTeam(const std::string& team) {
    presentPort = getGamePort();
    GameSocketUtilOfProphet::startLongConTeam(gameIp, presentPort, team);
}

void GameNetControlOfProphet::reConnectGame() {
    presentPort = getGamePort();
    GameSocketUtilOfProphet::startLongGameCon(gameIp, presentPort);
}

void GameNetControlOfProphet::closeConnect() {
    presentPort = 0;
    GameSocketUtilOfProphet::closeConnect();
}

void GameNetControlOfProphet::sendThrowGift(int seat, int giftId) {
    engine::log("发送的座位号 %d  礼物id %d", seat, giftId);
    // The base class must be named here: an unqualified call would find this method again and
    // recurse without end.
    TableRequestFacade<GameSocketUtilOfProphet>::sendThrowGift(seat, giftId);
}
