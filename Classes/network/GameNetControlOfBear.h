#pragma once

#include <string>

#include "BearTableRequestFacade.h"
#include "GameSocketUtilOfBear.h"

// Request facade of the Bear 6-seat table (rules 12), in free play and in the
// arena: the table requests on the Bear 6-seat connection, whose server port
// follows the rule set and the arena level at every connect.
class GameNetControlOfBear : public BearTableRequestFacade<GameSocketUtilOfBear> {
public:
    static std::string gameIp;
    // Server ports of the 6-seat Bear table: free play, and arena levels
    // 101, 102 and 103.
    static unsigned short freePlayPort;   // 59025
    static unsigned short arenaPorts[3];  // 58025, 57025, 56025

    // By LocalStateData: rules 10 outside the arena the 12-seat Bear port
    // (NetContralForBearGame::gamePort, 59023); rules 12 outside the arena
    // freePlayPort, in arena 101/102/103 its arena port; anything else 0
    // (which opens nothing). Logged either way.
    static unsigned short getGamePort();

    static void isMatchingGames(bool on);
    static void matchGamesTeam(const std::string& team);
    static void reConnectGame();
};
