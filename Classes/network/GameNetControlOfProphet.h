#pragma once

#include <string>

#include "GameSocketUtilOfProphet.h"
#include "TableRequestFacade.h"

// Request facade of the standard 6-seat table: the table requests of
// NetContral on the 6-seat connection, whose server port follows the rule set
// and the arena level.
class GameNetControlOfProphet : public TableRequestFacade<GameSocketUtilOfProphet> {
public:
    static std::string gameIp;
    // Port of the connection last opened through this facade; 0 once it has
    // been closed through it.
    static unsigned short presentPort;

    // Server ports of the 6-seat standard table: free play, and arena levels
    // 104, 105, 106.
    static unsigned short freePlayPort;   // 59024
    static unsigned short arenaPorts[3];  // 58024, 57024, 56024

    // By LocalStateData: rules 0 outside the arena 59022; rules 2 outside the arena freePlayPort,
    // in arena 104/105/106 its arena port; anything else 0.
    static unsigned short getGamePort();

    static void isMatchingGames(bool start);
    static void matchGamesTeam(const std::string& team);
    static void reConnectGame();
    static void closeConnect();
    // As the shared request, with a log line of what was thrown.
    static void sendThrowGift(int seat, int giftId);
};
