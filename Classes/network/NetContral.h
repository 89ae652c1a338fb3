#pragma once

#include <functional>
#include <string>

#include "RQSocketUtilMain.h"
#include "TableRequestFacade.h"

class WireMessage;

// Request facade of the login/lobby connection and of the standard 12-seat
// table connection. Static operations only. Its table half writes on
// RQSocketUtilMain and opens and closes that connection for matching and
// rejoining; the other table requests come from TableRequestFacade.
class NetContral : public TableRequestFacade<RQSocketUtilMain> {
public:
    // Kept for the launch sequence: the login/lobby connection opens with the
    // first login request, so there is nothing to do here.
    static void connectToLoginServer();

    // ---- Table half ----
    static std::string gameIp;
    static unsigned short gamePort;  // 59022

    // true: connects on a thread of its own and greets with "<#MATCH_BEGIN#>";
    // false: when connected, "<#MATCH_END#>" and a close; while still
    // connecting, the attempt is abandoned; when closed, nothing.
    static void isMatchingGames(bool on);
    // Team matching, greeting "<#TEAM_MATCH_BEGIN#>", user id, team text.
    static void matchGamesTeam(const std::string& team);
    // Rejoin a running game, greeting "<#RE_CONNECT_2#>", room id, user id.
    static void reConnectGame();

    // ---- Lobby half (what the table connections use of it) ----
    // "<#REF_MONEY#>": asks the lobby server for the diamond count.
    static void requestZuanshiNumber();
    // Writes a whole lobby request on the login/lobby connection; set by the
    // login/lobby socket client. Unset or false: the connection is not open
    // and the request is dropped, as every request on a closed connection.
    static std::function<bool(const WireMessage&)> lobbySender;
};
