#pragma once

#include <string>

#include "BearTableRequestFacade.h"
#include "RQSocketUtilBear.h"

// Request facade of the Bear 12-seat table (rules 10): the table requests on
// the Bear 12-seat connection.
class NetContralForBearGame : public BearTableRequestFacade<RQSocketUtilBear> {
public:
    static std::string gameIp;
    static unsigned short gamePort;  // 59023

    // true: connects on a thread of its own and greets with "<#MATCH_BEGIN#>";
    // false: when connected, "<#MATCH_END#>" and a close; else nothing.
    static void isMatchingGames(bool on);
    // Team matching, greeting "<#TEAM_MATCH_BEGIN#>", user id, team text.
    static void matchGamesTeam(const std::string& team);
    // Rejoin a running game, greeting "<#RE_CONNECT_2#>", room id, user id.
    static void reConnectGame();
};
