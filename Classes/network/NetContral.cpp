/*
 * Opens the standard table's connection for matching, team matching or rejoining; each call passes
 * the current gameIp and gamePort, so a change counts from the next call.
 */
#include "NetContral.h"

#include "WireMessage.h"

std::string NetContral::gameIp = "127.0.0.1";
unsigned short NetContral::gamePort = 59022;

void NetContral::connectToLoginServer() {}

void NetContral::isMatchingGames(bool on) {
    if (on) {
        RQSocketUtilMain::startLongCon(gameIp, gamePort);
    } else {
        stopMatching();
    }
}

void NetContral::matchGamesTeam(const std::string& team) { RQSocketUtilMain::startLongConTeam(gameIp, gamePort, team); }

void NetContral::reConnectGame() { RQSocketUtilMain::startLongGameCon(gameIp, gamePort); }
