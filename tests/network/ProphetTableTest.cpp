// The standard 6-seat table: its port table, its facade's own operations, and
// that its connection decodes a stream exactly as the 12-seat table does.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Engine.h"
#include "GameGiftInfoModel.h"
#include "GameGiftModel.h"
#include "GameNetControlOfProphet.h"
#include "GameSocketUtilOfProphet.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "TableServerTest.h"

using testsupport::ServerWire;
using testsupport::WireFields;

namespace {

// Every table field that a server message can change, as one text.
std::string dumpTableState() {
    // The state is flattened to text so that two runs can be compared with one string comparison,
    // and a mismatch shows the labelled line that differs.
    std::ostringstream o;
    // Generic over the container type, so the same helper prints numbers and names. Six names give
    // a line that begins "name: p0 p1 p2 p3 p4 p5", a form the stream comparison test searches
    // for.
    auto seats = [&](const char* name, const auto& field) {
        o << name << ":";
        for (const auto& v : field) o << " " << v;
        o << "\n";
    };
    o << "matching " << PlayerData::isMatching << " " << PlayerData::matchingNumber << " " << PlayerData::playerReadyFail
      << " " << PlayerData::isEnterSnatchIdStage << " " << PlayerData::snatchResult.received << " "
      << PlayerData::snatchResult.cardIndex << " " << PlayerData::snatchResult.success << " "
      << PlayerData::snatchRemainder[0] << PlayerData::snatchRemainder[1] << PlayerData::snatchRemainder[2] << "\n";
    o << "room " << PlayerData::isEnterGame << " " << PlayerData::roomID << " " << PlayerData::isReLoad << " "
      << PlayerData::isGotoGame << "\n";
    // The label and the order of the first three values matter: the stream comparison test
    // searches for "game 2 0 999", which is seat, identity and game state.
    o << "game " << PlayerData::selfSeatId << " " << PlayerData::selfIdentity << " " << PlayerData::gameState << " "
      << PlayerData::dayCount << " " << PlayerData::winID << " " << PlayerData::sayId << " " << PlayerData::sheriffId
      << "\n";
    seats("ready", PlayerData::playerReady);
    seats("identity", PlayerData::playerIdentity);
    seats("die", PlayerData::allPlayerDie);
    seats("name", PlayerData::allPlayerName);
    seats("img", PlayerData::allPlayerImg);
    seats("lv", PlayerData::allPlayerLv);
    seats("count", PlayerData::allPlayerCount);
    seats("win", PlayerData::allPlayerWinCount);
    seats("select", PlayerData::selectSeatId);
    seats("vote", PlayerData::allPlayerSelect);
    seats("sheriffUp", PlayerData::sheriffUp);
    seats("tired", PlayerData::tiredUp);
    o << "night " << PlayerData::allWorfSelect << " " << PlayerData::warlocksafeCount << " "
      << PlayerData::warlockkillCount << " " << PlayerData::killID << " " << PlayerData::nowDie1 << " "
      << PlayerData::nowDie2 << " " << PlayerData::hunterID << " " << PlayerData::boomID << "\n";
    for (const auto& [day, votes] : PlayerData::ticketModelMap) {
        o << "tickets " << day << ":";
        for (int v : votes) o << " " << v;
        o << " sheriff " << PlayerData::ticketSheriffMap[day] << "\n";
    }
    // Bounded by the PlayerData limits and not by the six seats of the scripted game, so a value
    // written to any other seat in that range shows up as well.
    for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
        o << "gifts " << seat << ":";
        for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT; ++slot) {
            // Printed as type, then x, then number: three of type 101 read "101x3".
            o << " " << PlayerData::playerGoodGiftTypeArray[seat][slot] << "x" << PlayerData::playerGoodGiftNumber[seat][slot];
        }
        // Gifts are held by pointer, so their contents are printed; the addresses could differ
        // between two runs that decoded the same thing.
        for (GameGiftModel* gift : PlayerData::playerBadGiftArray[seat]) {
            o << " bad" << gift->getGiftType() << "@" << gift->getGiftPointX() << "," << gift->getGiftPointY();
        }
        o << "\n";
    }
    for (GameGiftInfoModel* gift : PlayerData::receivedGiftContainer) {
        o << "thrown " << gift->getGiftType() << " to " << gift->getReceiverSeatId() << "\n";
    }
    // The flags run together without spaces, so a flag is recognised by its position; adding one
    // in the middle shifts those after it.
    o << "flags " << PlayerData::isActionFinish << PlayerData::isWorfKillFinish << PlayerData::isUpdateIdentity
      << PlayerData::isUpdateSelect << PlayerData::isUpdateSheriff << PlayerData::isSheriffUp << PlayerData::isTiredUp
      << PlayerData::isPK << PlayerData::isChangeSay << PlayerData::isDieUpdate << PlayerData::isPlayBoom
      << PlayerData::isRefreshAllGiftList << PlayerData::isUpdateAddTime << "\n";
    return o.str();
}

// A six-seat game from matching to its end, one message of each kind.
std::string sixSeatGame() {
    // Each inner list is one message, its tag followed by its fields. Where a message holds a
    // list, the count comes first: the 6 after U_HEAD_LV_NAME is followed by six groups of five
    // fields, a name, a picture and three numbers. The unknown tag stands before further messages
    // on purpose of order: both decoders must get past it alike to read what follows.
    const std::vector<WireFields> messages = {
        {"<#OK#>"}, {"<#MATCH_OK#>"}, {"<#MATCH_NUM#>", 6}, {"<#READY_OK#>", 0}, {"<#READY_OK#>", 5},
        {"<#IDENTITY_Q#>"}, {"<#SNATCH_IDENTITY#>", 1, 0, 1}, {"<#SELECT_IDENTITY#>", 0, 1}, {"<#GAME_BEGIN#>", 4242},
        {"<#U_HEAD_LV_NAME#>", 6, "p0", "nopic", 1, 2, 1, "p1", "h1", 2, 3, 1, "p2", "h2", 3, 4, 2, "p3", "h3", 4, 5, 2,
         "p4", "h4", 5, 6, 3, "p5", "h5", 6, 7, 3},
        {"<#SELF_IDENTITY#>", 2, 0}, {"<#WORF_TEAM#>", 2, 2, 4}, {"<#DAY_TIME#>", 1}, {"<#CLOSE_EYES#>"},
        {"<#ACTION_1#>"}, {"<#WORF_KILL#>", 2, 1}, {"<#WORF_KILL#>", 4, 1}, {"<#WORF_FINISH#>"}, {"<#GUARD_ONE#>"},
        {"<#ACTION_2#>"}, {"<#WARLOCK_ALL#>", 1, 1, 1}, {"<#SHERIFF_1#>"}, {"<#SHERIFF_ALL#>", 2, 0, 3},
        {"<#SHERIFF_2#>"}, {"<#CHANGE_SAY_SHERIFF#>", 0}, {"<#CHANGE_MONEY#>", 1}, {"<#RENG_DJ#>", 0, 101, 3, 3},
        {"<#CLEAN#>", 0}, {"<#VOTER_1#>"}, {"<#ALL_SELECT_STICK#>", 2, 1, 0, 2, 3}, {"<#SHERIFF_ELECTED#>"},
        {"<#PIAO_XING#>", 0, 6, 0, 0, -1, 3, 0, 3, -1}, {"<#SHERIFF_SEAT_ID#>", 0}, {"<#CHANGE_KNOW_MESSAGE#>"},
        {"<#KILL_NOW#>", 1}, {"<#KILL_NIGHT#>", 1}, {"<#LAST_MESSAGE#>"}, {"<#HUNTER_SKILL#>"}, {"<#HUNTER_SID#>", 1},
        {"<#DIE_BY_SEAT#>", 5}, {"<#SHERIFF_ACTION#>"}, {"<#ALL_SAY#>"}, {"<#CHANGE_LAST_SPEAK#>", 3},
        {"<#PROP_CHECK#>", 3, 7}, {"<#VOTE#>"}, {"<#PK_UP#>", 2, 2, 3, 1}, {"<#VOTE_DIE#>"},
        {"<#PIAO_XING#>", 1, 6, 2, -1, 3, 2, -1, 2, 0}, {"<#VOTE_LAST_MESSAGE#>"}, {"<#BOOM_NOW#>", 4},
        {"<#OPEN_EYES#>"}, {"<#RECON_DJ#>", 1, 0, 3, 100, 0, 0, 2, 4, 4, 100, 0, 0}, {"<#!#>"}, {"<#UNKNOWN_TAG#>"},
        {"<#ZUANSHI_BUZU#>"}, {"<#READ_ALL_MESSAGE_2#>", 16, 1}, {"<#GAME_FINISH#>", 0},
    };
    std::string bytes;
    // The messages are joined with no separator, so a decoder finds the next tag only by reading
    // exactly the fields of the current message. One field too many or too few puts it out of step
    // for the rest of the stream.
    for (const auto& m : messages) bytes += ServerWire::encode(m);
    return bytes;
}

}  // namespace

// Adds to the table server fixture the resetting of the static state these tests change. The rule
// set and the kept port outlive a test object, so a value such as the 1234 set below would
// otherwise reach the next test.
class ProphetTable : public TableServerTest {
protected:
    void TearDown() override {
        LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
        GameNetControlOfProphet::presentPort = 0;
        TableServerTest::TearDown();
    }
};

TEST_F(ProphetTable, ThePortFollowsTheRuleSetAndTheArena) {
    struct Port {
        int rules, arena;
        unsigned short port;
    };
    // Rows are rule set, arena and expected port, with -1 for play outside an arena. Rule set 2
    // has arena ports for 104 to 106 only, so 101 and 107 on either side give 0. Rule set 0 has a
    // port only outside the arenas: {0, -1} gives 59022 while {0, 104} gives 0.
    const std::vector<Port> table = {
        {2, -1, 59024}, {2, 104, 58024}, {2, 105, 57024}, {2, 106, 56024}, {2, 101, 0}, {2, 107, 0},
        {0, -1, 59022}, {0, 104, 0},     {1, -1, 0},      {10, -1, 0},     {12, -1, 0}, {12, 101, 0},
    };
    for (const Port& p : table) {
        SCOPED_TRACE(testing::Message() << "rules " << p.rules << " arena " << p.arena);
        LocalStateData::setupGameRules(p.rules, p.arena);
        // Cleared for each row, because a message left by an earlier row could satisfy the log
        // check of this one.
        engine::LogSink::clear();
        EXPECT_EQ(GameNetControlOfProphet::getGamePort(), p.port);
        if (p.port != 0) {
            EXPECT_TRUE(engine::LogSink::contains("标准版的端口号 " + std::to_string(p.port)));
        } else {
            EXPECT_TRUE(engine::LogSink::contains("注意 标准版 端口号不存在"));
        }
    }
}

TEST_F(ProphetTable, TheFacadeKeepsThePortItOpenedAndForgetsItOnItsOwnClose) {
    // A rule set without a table: port 0, logged, nothing is tried.
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_9);
    GameNetControlOfProphet::isMatchingGames(true);
    EXPECT_EQ(GameNetControlOfProphet::presentPort, 0);
    EXPECT_EQ(GameSocketUtilOfProphet::state(), Connection::State::Closed);
    EXPECT_TRUE(engine::LogSink::contains("no connect!!! (GameSocketUtilOfProphet: no server port for this table)"));

    // This is the 57024 row of the port table. The kept port is checked straight after the call,
    // with no wait for a connection, and closeConnect() must set it back to 0.
    LocalStateData::setupGameRules(LocalStateData::RULES_STANDARD_6, 105);
    GameNetControlOfProphet::reConnectGame();
    EXPECT_EQ(GameNetControlOfProphet::presentPort, 57024);
    GameNetControlOfProphet::closeConnect();
    EXPECT_EQ(GameNetControlOfProphet::presentPort, 0);
    EXPECT_TRUE(engine::LogSink::contains("-----GameSocketUtilOfProphet::closeConnect()-----"));

    // Cancelling while closed changes nothing, not even the kept port.
    GameNetControlOfProphet::presentPort = 1234;
    // The marker 1234 differs from 0 and from the ports in the table, so both a reset and a fresh
    // port lookup would be noticed.
    GameNetControlOfProphet::isMatchingGames(false);
    EXPECT_EQ(GameNetControlOfProphet::presentPort, 1234);
}

TEST_F(ProphetTable, ItsPortsAreSettingsThatATestPointsAtLoopback) {
    // The ports are static, so the old values are kept for the last two lines to put back. Index 1
    // is the entry for arena 105, the second of 104, 105 and 106.
    const unsigned short saved[] = {GameNetControlOfProphet::freePlayPort, GameNetControlOfProphet::arenaPorts[1]};
    GameNetControlOfProphet::freePlayPort = GameNetControlOfProphet::arenaPorts[1] = _server.port();
    // The room number is what a reconnect reports: 41 must come back as the first field after the
    // RE_CONNECT_2 tag, ahead of the user id.
    PlayerData::roomID = 41;
    LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_6);
    GameNetControlOfProphet::reConnectGame();
    ASSERT_TRUE(_server.waitForConnections(1));
    EXPECT_TRUE(_server.expect(0, {"<#RE_CONNECT_2#>", 41, "u42"}));
    // Closed before the arena case so that the next call opens a new connection, which the server
    // counts as index 1. That one starts matching and therefore opens with MATCH_BEGIN, not
    // RE_CONNECT_2.
    GameNetControlOfProphet::closeConnect();
    LocalStateData::setupGameRules(LocalStateData::RULES_STANDARD_6, 105);
    GameNetControlOfProphet::isMatchingGames(true);
    ASSERT_TRUE(_server.waitForConnections(2));
    EXPECT_TRUE(_server.expect(1, {"<#MATCH_BEGIN#>", "u42"}));
    EXPECT_EQ(GameNetControlOfProphet::presentPort, _server.port());
    GameNetControlOfProphet::closeConnect();
    GameNetControlOfProphet::freePlayPort = saved[0];
    GameNetControlOfProphet::arenaPorts[1] = saved[1];
}

TEST_F(ProphetTable, ItsRequestsGoOnTheSixSeatConnectionOnly) {
    // Connects straight to the test server, without the port lookup of the facade. MATCH_BEGIN
    // follows with no request from the test, so it has to be consumed before the others are
    // compared.
    GameSocketUtilOfProphet::startLongCon("127.0.0.1", _server.port());
    ASSERT_TRUE(_server.waitForConnections(1));
    EXPECT_TRUE(_server.expect(0, {"<#MATCH_BEGIN#>", "u42"}));
    GameNetControlOfProphet::propCheck(3);
    GameNetControlOfProphet::guardOne(-1);
    // The two gifts take different paths. Type 201 for seat 3 is logged but puts nothing on this
    // connection, while type 200 for seat 2 goes out as the CLEAN tag with the seat, so CLEAN is
    // expected right after GUARD_ONE.
    GameNetControlOfProphet::sendThrowGift(3, 201);
    GameNetControlOfProphet::sendThrowGift(2, 200);
    NetContral::selectDie(4);  // the 12-seat table is closed: dropped
    // Cancelling on an open connection sends MATCH_END and then closes it from the client side;
    // both are checked below.
    GameNetControlOfProphet::isMatchingGames(false);
    EXPECT_TRUE(_server.expect(0, {"<#PROP_CHECK#>", 3}));
    EXPECT_TRUE(_server.expect(0, {"<#GUARD_ONE#>", -1}));
    EXPECT_TRUE(_server.expect(0, {"<#CLEAN#>", 2}));
    EXPECT_TRUE(_server.expect(0, {"<#MATCH_END#>"}));
    EXPECT_TRUE(_server.waitForClientClose(0));
    // Checked after the close, when no more bytes can come: this is what shows that neither gift
    // 201 nor the 12-seat vote was written here.
    EXPECT_TRUE(_server.expectNothingMore(0));
    EXPECT_TRUE(engine::LogSink::contains("发送的座位号 3  礼物id 201"));
}

TEST_F(ProphetTable, DecodesAStreamExactlyAsTheTwelveSeatTable) {
    const std::string game = sixSeatGame();
    // Plays the game on server connection c and returns the resulting state. Both tables write to
    // the same static PlayerData, so the runs go one after the other and each begins with
    // resetAll().
    auto play = [&](size_t c, auto start, auto closed) {
        PlayerData::resetAll();
        start();
        EXPECT_TRUE(_server.waitForConnections(c + 1));
        EXPECT_TRUE(_server.expect(c, {"<#MATCH_BEGIN#>", "u42"}));
        _server.sendRaw(c, game);
        _server.send(c, {"<#CLOSE_ROOM#>"});
        // Waits for the failed-ready flag and for the closed socket, since either alone could come
        // before the other. One more frame then runs before the dump.
        EXPECT_TRUE(runUntil([&] { return PlayerData::playerReadyFail && closed(); }));
        runFrames(1);
        return dumpTableState();
    };
    // This run must come first, because the connection index follows the order of connecting: 0
    // here and 1 for the six-seat table.
    const std::string twelve = play(
        0, [] { NetContral::isMatchingGames(true); },
        [] { return RQSocketUtilMain::state() == Connection::State::Closed; });
    const std::string six = play(
        1, [&] { GameSocketUtilOfProphet::startLongCon("127.0.0.1", _server.port()); },
        [] { return GameSocketUtilOfProphet::state() == Connection::State::Closed; });
    EXPECT_EQ(six, twelve);
    // The stream did reach the table state (not two empty dumps).
    EXPECT_NE(twelve.find("name: p0 p1 p2 p3 p4 p5"), std::string::npos) << twelve;
    // Seat 2 and identity 0 are the two fields of the SELF_IDENTITY message; 999 is the game state
    // once the stream has ended.
    EXPECT_NE(twelve.find("game 2 0 999"), std::string::npos) << twelve;
    // The dumps do not show what decoding sends to the lobby, so the requests are counted over
    // both runs: 5 and 5 make 10.
    EXPECT_EQ(_lobbyRequests.size(), 2u * 5);  // gift, wiper, snapshot, snatch and diamonds, on each table
}

TEST_F(ProphetTable, ANegativeLengthIsLoggedAsItsOwnBeforeTheClose) {
    GameSocketUtilOfProphet::startLongCon("127.0.0.1", _server.port());
    ASSERT_TRUE(_server.waitForConnections(1));
    // The flag must be seen set before the bad length is sent; otherwise the later wait for it to
    // clear could succeed before the connection was ever up.
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    // Four bytes holding -1 arrive where the length of a tag is due. The connection must drop, and
    // the log line must carry the name of the six-seat class.
    _server.sendRaw(0, ServerWire::int32(-1));
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    EXPECT_TRUE(engine::LogSink::contains("GameSocketUtilOfProphet::receiveStr()  ERRNO"));
}
