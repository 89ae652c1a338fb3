// The two Bear table connections and their request facades, against the
// scripted server on 127.0.0.1: greetings, the port of the 6-seat table,
// the Bear requests on the right connection, and one byte stream decoded the
// same way by both tables.
#include <gtest/gtest.h>

#include <sstream>

#include "BearTableMessages.h"
#include "engine/Engine.h"
#include "GameNetControlOfBear.h"
#include "GameSocketUtilOfBear.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"
#include "PlayerData.h"
#include "RQSocketUtilBear.h"
#include "RQSocketUtilMain.h"
#include "UserData.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

using testsupport::ServerWire;
using testsupport::concat;
using testsupport::WireFields;

namespace {

// One Bear table as the views reach it.
struct BearTable {
    const char* name;
    // Runs before matching starts, since the 6-seat table picks its port from the current rules
    // and arena.
    void (*selectRules)();
    // True starts matching and opens the connection; false cancels it and closes the connection.
    void (*startMatching)(bool);
    bool (*isConnected)();
    void (*duel)(int);
    void (*whiteWolfKingKill)(int);
    // The line the socket class logs on closing. It differs between the tables, so one table's
    // entry can't pass for the other's.
    const char* closeLog;
};

// The facade that sends and the socket class that holds the connection are separate classes, so an
// entry must name a matching pair: requests of one table checked against the connection of the
// other would prove nothing.
const BearTable kTwelveSeats = {
    "12 seats",
    [] { LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_BEAR_12); },
    NetContralForBearGame::isMatchingGames,
    RQSocketUtilBear::isConnected,
    NetContralForBearGame::sendSeatIdOfKnightDuel,
    NetContralForBearGame::sendSeatIdOfWhiteWorfKill,
    "-----RQSocketUtilBear::closeConnect()-----",
};
const BearTable kSixSeats = {
    "6 seats",
    [] { LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_BEAR_6); },
    GameNetControlOfBear::isMatchingGames,
    GameSocketUtilOfBear::isConnected,
    GameNetControlOfBear::sendSeatIdOfKnightDuel,
    GameNetControlOfBear::sendSeatIdOfWhiteWorfKill,
    "-----GameSocketUtilOfBear::closeConnect()-----",
};

// The table state that a Bear game's messages write, as one comparable text.
std::string tableState() {
    // Labels stand before the values so that a failed comparison of two states shows which field
    // differs. The four flags are printed without separators, so "flags 1010" means that the first
    // and the third are set.
    std::ostringstream out;
    out << "room " << PlayerData::roomID << " state " << PlayerData::gameState << " day " << PlayerData::dayCount
        << " seat " << PlayerData::selfSeatId << " identity " << PlayerData::selfIdentity << " king "
        << PlayerData::worfkingSeatId << " sheriff " << PlayerData::sheriffId << " kill " << PlayerData::killID
        << " roar " << PlayerData::isBearRoar << " knight " << PlayerData::knightSeatId << '/'
        << PlayerData::knightEnemySeatId << '/' << PlayerData::isKnightDeadOfDuel << " pk " << PlayerData::isKnightPk
        << " taken " << PlayerData::whiteWorfKillSeatId << " win " << PlayerData::winID << " finished "
        << PlayerData::isActionFinish << " flags " << PlayerData::isUpdateIdentity << PlayerData::isDieUpdate
        << PlayerData::isGotoGame << PlayerData::isEnterGame << " seats";
    // A seat is printed as name:identity:dead, also when nobody sits there, so a write to the
    // wrong seat shows up too.
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        out << ' ' << PlayerData::allPlayerName[seat] << ':' << PlayerData::playerIdentity[seat] << ':'
            << PlayerData::allPlayerDie[seat];
    }
    return out.str();
}

}  // namespace

// Points the ports of the standard table and both Bear tables at one scripted server and puts them
// back afterwards. Connections are told apart by the order in which the server accepts them, so
// the tests open them one at a time and wait for each greeting.
class BearTableConnection_ : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::resetAll();
        // The greetings and several requests carry this ID, so the expected bytes contain "u42".
        UserData::userID = "u42";
        // TearDown() reads this list by position: 0 is the standard table, 1 the 12-seat table, 2
        // the 6-seat table without an arena, 3 to 5 its arenas. A port added here needs the same
        // place there.
        _saved = {NetContral::gamePort, NetContralForBearGame::gamePort, GameNetControlOfBear::freePlayPort,
                  GameNetControlOfBear::arenaPorts[0], GameNetControlOfBear::arenaPorts[1],
                  GameNetControlOfBear::arenaPorts[2]};
        _rules = LocalStateData::gameRulesType;
        _arena = LocalStateData::gameArenaType;
        NetContral::gamePort = NetContralForBearGame::gamePort = GameNetControlOfBear::freePlayPort = _server.port();
        for (unsigned short& port : GameNetControlOfBear::arenaPorts) port = _server.port();
    }
    void TearDown() override {
        // The connections are closed while the server, a member of the fixture, still exists and
        // before the ports and the player data are put back.
        RQSocketUtilBear::closeConnect();
        GameSocketUtilOfBear::closeConnect();
        RQSocketUtilMain::closeConnect();
        NetContral::gamePort = _saved[0];
        NetContralForBearGame::gamePort = _saved[1];
        GameNetControlOfBear::freePlayPort = _saved[2];
        for (int i = 0; i < 3; ++i) GameNetControlOfBear::arenaPorts[i] = _saved[3 + i];
        // Rules and arena are static and select the 6-seat table's port, so a leftover value would
        // change which port a later test connects to.
        LocalStateData::setupGameRules(_rules, _arena);
        PlayerData::resetAll();
        UserData::userID.clear();
        EngineTest::TearDown();
    }

    // Starts matching on `table` and waits for its greeting on connection `c`.
    void open(const BearTable& table, size_t c) {
        // The server counts connections from the start of the test, so number c exists once c + 1
        // have been accepted. The greeting reaching the server isn't enough for the callers; the
        // client side must report the connection as open as well.
        table.selectRules();
        table.startMatching(true);
        ASSERT_TRUE(_server.waitForConnections(c + 1));
        ASSERT_TRUE(_server.expect(c, {"<#MATCH_BEGIN#>", "u42"}));
        ASSERT_TRUE(runUntil(table.isConnected));
    }

    testsupport::ScriptedServer _server;
    std::vector<unsigned short> _saved;
    int _rules = 0;
    int _arena = -1;
};

TEST_F(BearTableConnection_, BothBearTablesDecodeOneByteStreamIntoTheSameTableState) {
    // Part of a game for the white wolf king in seat 3, up to a rejoin
    // snapshot and the end; the standard reply to "<#GAME_OK#>" included.
    const std::string script = ServerWire::encode(concat({
        {"<#GAME_OK#>"},
        {"<#GAME_BEGIN#>", 900},
        {"<#U_HEAD_LV_NAME#>", 2, "熊大", "nopic", 3, 10, 4, "knight", "http://h/2.png", 8, 30, 17},
        {"<#SELF_IDENTITY#>", 3, 0, 3},
        {"<#WORF_TEAM#>", 2, 3, 8},
        {"<#ACTION_1#>"},
        {"<#KILL_NIGHT#>", 1},
        {"<#HUNTER_SKILL#>"},
        {"<#BEAR_IS_AOWU#>", 1},
        {"<#GAMESTATE_BEAR_AOWU#>"},
        {"<#!#>"},
        {"<#FIGHT#>", 5, 8, 0},
        {"<#DIE_BY_SEAT#>", 8},
        {"<#PROP_CHECK#>", 5, 5},
        {"<#GAMESTATE_WHITEWORF_KILL#>"},
        {"<#WHITE_KILL_ID#>", 6},
        {"<#GAMESTATE_WHITEWORF_KILL_2#>"},
        {"<#READ_ALL_MESSAGE#>", 3, 1, "熊大", "nopic", 3, 10, 4, 21, 3, 5, 0, 0, -1},
        {3, 1, 1, 0, 2, 3, 8, 1},
        {"<#DAY_TIME#>", 2},
        {"<#GAME_FINISH#>", 0},
    }));
    // One state per table, in the order of the loop below.
    std::vector<std::string> states;
    size_t c = 0;
    for (const BearTable* table : {&kTwelveSeats, &kSixSeats}) {
        SCOPED_TRACE(table->name);
        // Both tables write to the same static PlayerData, so without the reset the second table
        // could pass on values that the first one left.
        PlayerData::resetAll();
        open(*table, c);
        _server.sendRaw(c, script);
        // The game's end is the last message of the script, so once its state 999 is there the
        // messages before it have been applied.
        ASSERT_TRUE(runUntil([] { return PlayerData::gameState == 999; }));
        EXPECT_TRUE(_server.expect(c, {"<#P_NAME#>", "u42"}));
        // The state is taken before matching is cancelled, so that nothing done on closing can get
        // into the comparison.
        states.push_back(tableState());
        table->startMatching(false);
        ASSERT_TRUE(_server.waitForClientClose(c));
        ++c;
    }
    // The checks below read what the second table left in PlayerData; this equality extends them
    // to the first one.
    EXPECT_EQ(states[0], states[1]);
    // And what they agree on is the Bear reading of it.
    EXPECT_EQ(PlayerData::roomID, 900);
    // The server sent role 0 for seat 3 and named seat 3 as the king's, which together make code
    // 12. Seat 8 has the same role without being the king's seat and stays 0.
    EXPECT_EQ(PlayerData::selfIdentity, 12);
    EXPECT_EQ(PlayerData::worfkingSeatId, 3);
    EXPECT_EQ(PlayerData::playerIdentity[3], 12);
    // Seat 5 was checked with role 5, which is stored as 11. It survives the snapshot, whose wolf
    // list names seats 3 and 8.
    EXPECT_EQ(PlayerData::playerIdentity[5], 11);
    EXPECT_EQ(PlayerData::playerIdentity[8], 0);
    EXPECT_TRUE(PlayerData::isBearRoar);
    EXPECT_EQ(PlayerData::knightSeatId, 5);
    EXPECT_EQ(PlayerData::knightEnemySeatId, 8);
    EXPECT_FALSE(PlayerData::isKnightDeadOfDuel);
    EXPECT_EQ(PlayerData::whiteWorfKillSeatId, 6);
    EXPECT_FALSE(PlayerData::isKnightPk);
    // The snapshot's three alive flags are 1, 1, 0, so seat 2 is the dead one.
    EXPECT_TRUE(PlayerData::allPlayerDie[2]);
    EXPECT_EQ(PlayerData::dayCount, 2);
    EXPECT_EQ(PlayerData::winID, 0);
}

// Three connections are open at once: 0 for the standard table, 1 for the 12-seat and 2 for the
// 6-seat Bear table. The standard one is there so that a Bear request sent on it by mistake would
// be noticed.
TEST_F(BearTableConnection_, BearRequestsLeaveOnTheirFacadesConnectionOnly) {
    NetContral::isMatchingGames(true);
    ASSERT_TRUE(_server.waitForConnections(1));
    ASSERT_TRUE(_server.expect(0, {"<#MATCH_BEGIN#>", "u42"}));
    ASSERT_TRUE(runUntil(RQSocketUtilMain::isConnected));
    open(kTwelveSeats, 1);
    open(kSixSeats, 2);

    // The rejoin request carries the room number, so it is set before the calls.
    PlayerData::roomID = 777;
    struct Request {
        const char* name;
        std::function<void()> call;
        // Left empty when the call must send nothing. The item 201 is such a case, while 200 goes
        // out as a <#CLEAN#> with the seat alone and 105 as a <#RENG_DJ#> with seat and item.
        WireFields bytes;
    };
    // The two requests of the Bear rules, and some of the shared ones, each
    // through both facades.
    const std::vector<std::pair<size_t, std::vector<Request>>> facades = {
        {1,
         {
             {"duel", [] { NetContralForBearGame::sendSeatIdOfKnightDuel(3); }, {"<#FIGHT#>", 3}},
             {"take along", [] { NetContralForBearGame::sendSeatIdOfWhiteWorfKill(5); }, {"<#BOOM_KILL#>", 5}},
             {"exile vote", [] { NetContralForBearGame::selectDie(-1); }, {"<#SELECT_DIE_ID#>", -1}},
             {"hunter", [] { NetContralForBearGame::hunterKill(4, 0); }, {"<#HUNTER_KILL#>", 4, 0}},
             {"wiper", [] { NetContralForBearGame::sendThrowGift(2, 200); }, {"<#CLEAN#>", 2}},
             {"no gift", [] { NetContralForBearGame::sendThrowGift(2, 201); }, {}},
             {"rejoin", [] { NetContralForBearGame::reConnect(); }, {"<#RE_CONNECT_1#>", 777, "u42"}},
             {"extra time", [] { NetContralForBearGame::addTimes(); }, {"<#CHANGE_MONEY#>", "u42", -20}},
         }},
        {2,
         {
             {"duel", [] { GameNetControlOfBear::sendSeatIdOfKnightDuel(9); }, {"<#FIGHT#>", 9}},
             {"take along", [] { GameNetControlOfBear::sendSeatIdOfWhiteWorfKill(-1); }, {"<#BOOM_KILL#>", -1}},
             {"boom", [] { GameNetControlOfBear::boom(); }, {"<#BOOM#>"}},
             {"badge", [] { GameNetControlOfBear::sheriffFly(1, 0); }, {"<#SHERIFF_FLY#>", 1, 0}},
             {"gift", [] { GameNetControlOfBear::sendThrowGift(0, 105); }, {"<#RENG_DJ#>", 0, 105}},
             {"ready", [] { GameNetControlOfBear::setReady(true); }, {"<#SET_READY#>"}},
             {"snatch", [] { GameNetControlOfBear::sendSnatchIdentity(2); }, {"<#SELECT_IDENTITY#>", 2}},
         }},
    };
    for (const auto& [c, requests] : facades) {
        for (const Request& request : requests) {
            SCOPED_TRACE(request.name);
            request.call();
            // A call that must stay silent is checked by what follows: if "no gift" sent anything,
            // those bytes would come before the ones expected for "rejoin".
            if (!request.bytes.empty()) {
                EXPECT_TRUE(_server.expect(c, request.bytes));
            }
        }
    }
    // One more request on each connection: the next bytes of each are exactly
    // it, so nothing else went out on any of them.
    NetContral::finishSpeak();
    NetContralForBearGame::finishSpeak();
    GameNetControlOfBear::finishSpeak();
    for (size_t c : {0, 1, 2}) {
        EXPECT_TRUE(_server.expect(c, {"<#FINISH_SPEAK#>"}));
        EXPECT_TRUE(_server.expectNothingMore(c));
    }
}

TEST_F(BearTableConnection_, MatchingOpensOneConnectionAndCancellingTellsTheServerFirst) {
    // Counts the connections made so far, which is also the index of the next one. The server's
    // count includes closed connections, so it keeps growing from one table to the next.
    size_t c = 0;
    for (const BearTable* table : {&kTwelveSeats, &kSixSeats}) {
        SCOPED_TRACE(table->name);
        table->selectRules();
        // Closed: nothing to cancel, nothing sent, nothing opened.
        table->startMatching(false);
        table->duel(3);
        EXPECT_EQ(_server.connectionCount(), c);

        open(*table, c);
        table->startMatching(true);  // already open: stays the one connection
        table->startMatching(false);
        // The message is read before the wait for the close, which shows that it went out while
        // the connection was still up.
        EXPECT_TRUE(_server.expect(c, {"<#MATCH_END#>"}));
        ASSERT_TRUE(_server.waitForClientClose(c));
        EXPECT_TRUE(_server.expectNothingMore(c));
        EXPECT_TRUE(engine::LogSink::contains(table->closeLog));
        EXPECT_FALSE(table->isConnected());
        // Requests of a closed table are dropped.
        table->whiteWolfKingKill(1);
        ++c;
        // The dropped request must not open a connection either, so the count is still the one
        // from before it.
        EXPECT_EQ(_server.connectionCount(), c);
    }
}

TEST_F(BearTableConnection_, TeamMatchAndRejoinGreetOnTheBearTablesPorts) {
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_BEAR_12);
    // A team match greets with the team owner's ID after the player's own.
    NetContralForBearGame::matchGamesTeam("owner7");
    ASSERT_TRUE(_server.waitForConnections(1));
    EXPECT_TRUE(_server.expect(0, {"<#TEAM_MATCH_BEGIN#>", "u42", "owner7"}));
    ASSERT_TRUE(runUntil(RQSocketUtilBear::isConnected));
    // The facade's own close sends nothing.
    NetContralForBearGame::closeConnect();
    ASSERT_TRUE(_server.waitForClientClose(0));
    EXPECT_TRUE(_server.expectNothingMore(0));

    PlayerData::roomID = 901;
    // Opens a new connection and greets with <#RE_CONNECT_2#>, whereas reConnect() sends
    // <#RE_CONNECT_1#> on the connection that is already open.
    NetContralForBearGame::reConnectGame();
    ASSERT_TRUE(_server.waitForConnections(2));
    EXPECT_TRUE(_server.expect(1, {"<#RE_CONNECT_2#>", 901, "u42"}));
    ASSERT_TRUE(runUntil(RQSocketUtilBear::isConnected));

    // The 6-seat table in arena 102 rejoins on that arena's port, chosen at
    // connect time.
    GameNetControlOfBear::arenaPorts[0] = GameNetControlOfBear::arenaPorts[2] = 0;
    LocalStateData::setupGameRules(LocalStateData::RULES_BEAR_6, 102);
    GameNetControlOfBear::reConnectGame();
    ASSERT_TRUE(_server.waitForConnections(3));
    EXPECT_TRUE(_server.expect(2, {"<#RE_CONNECT_2#>", 901, "u42"}));
    ASSERT_TRUE(runUntil(GameSocketUtilOfBear::isConnected));
    GameNetControlOfBear::closeConnect();
    ASSERT_TRUE(_server.waitForClientClose(2));
    // Closing the 6-seat table must leave the 12-seat connection alone; they are separate sockets.
    EXPECT_TRUE(RQSocketUtilBear::isConnected());

    // Arena 101 has no port here: nothing opens.
    LocalStateData::setupGameRules(LocalStateData::RULES_BEAR_6, 101);
    // Emptied first so that the warning found below comes from this attempt.
    engine::LogSink::clear();
    GameNetControlOfBear::isMatchingGames(true);
    EXPECT_TRUE(engine::LogSink::contains("注意 熊版本 端口号不存在"));
    EXPECT_EQ(GameSocketUtilOfBear::state(), Connection::State::Closed);
    EXPECT_EQ(_server.connectionCount(), 3u);
}

// Runs without the fixture and checks the ports the program starts with, so it depends on the
// fixture's tests having put back the ports they changed.
TEST(BearTablePort, FollowsTheRulesAndTheArenaAndIsLogged) {
    const int rules = LocalStateData::gameRulesType;
    const int arena = LocalStateData::gameArenaType;
    struct Case {
        int rules, arena;
        unsigned short port;
    };
    // With rules 12 the port follows the arena: 59025 without one (-1), then 58025, 57025 and
    // 56025 for arenas 101 to 103. Rules 10 have a port just without an arena. Other combinations
    // give 0, which means that there is no port.
    const Case cases[] = {
        {12, -1, 59025}, {12, 101, 58025}, {12, 102, 57025}, {12, 103, 56025}, {12, 104, 0},
        {12, 100, 0},    {10, -1, 59023},  {10, 101, 0},     {11, -1, 0},      {0, -1, 0},
        {2, -1, 0},      {2, 104, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rules) + " " + std::to_string(c.arena));
        LocalStateData::setupGameRules(c.rules, c.arena);
        // Cleared for each case, or the log line of an earlier one could satisfy the check.
        engine::LogSink::clear();
        EXPECT_EQ(GameNetControlOfBear::getGamePort(), c.port);
        if (c.port != 0) {
            EXPECT_TRUE(engine::LogSink::contains("熊版本的端口号 " + std::to_string(c.port)));
        } else {
            EXPECT_TRUE(engine::LogSink::contains("注意 熊版本 端口号不存在"));
        }
    }
    EXPECT_EQ(NetContralForBearGame::gamePort, 59023);
    LocalStateData::setupGameRules(rules, arena);
}
