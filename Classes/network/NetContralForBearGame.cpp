/*
 * Opens the Bear table's connection for the same three purposes as NetContral, but with an address
 * and port of its own, so setting one leaves the other alone.
 */
#include "NetContralForBearGame.h"

std::string NetContralForBearGame::gameIp = "127.0.0.1";
unsigned short NetContralForBearGame::gamePort = 59023;

void NetContralForBearGame::isMatchingGames(bool on) {
    if (on) {
        RQSocketUtilBear::startLongCon(gameIp, gamePort);
    } else {
        stopMatching();
    }
}

void NetContralForBearGame::matchGamesTeam(const std::string& team) {
    RQSocketUtilBear::startLongConTeam(gameIp, gamePort, team);
}

void NetContralForBearGame::reConnectGame() { RQSocketUtilBear::startLongGameCon(gameIp, gamePort); }
