// The life of a standard table connection against the scripted server:
// greetings, one connection at a time, cancelling, the server closing the
// room, a lost connection and the rejoin, broken messages.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "MainThreadQueue.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "StandardTableMessages.h"
#include "TableSocketStatics.h"
#include "TableServerTest.h"
#include "UserData.h"
#include "support/BlackHole.h"

using testsupport::ServerWire;
using testsupport::WireFields;

class TableConnection : public TableServerTest {};

TEST_F(TableConnection, EachStartGreetsWithItsFieldsInTheirOrder) {
    struct Start {
        const char* name;
        std::function<void()> start;
        WireFields greeting;
    };
    const std::vector<Start> starts = {
        {"match", [] { NetContral::isMatchingGames(true); }, {"<#MATCH_BEGIN#>", "u42"}},
        // The team text comes after the user id, the room id before it.
        {"team match", [] { NetContral::matchGamesTeam("owner7"); }, {"<#TEAM_MATCH_BEGIN#>", "u42", "owner7"}},
        {"rejoin", [] { NetContral::reConnectGame(); }, {"<#RE_CONNECT_2#>", 77, "u42"}},
        // An empty id still takes its place on the wire, as the length 0.
        {"match without a user id", [] { UserData::userID.clear(); NetContral::isMatchingGames(true); },
         {"<#MATCH_BEGIN#>", ""}},
    };
    PlayerData::roomID = 77;
    for (size_t c = 0; c < starts.size(); ++c) {
        SCOPED_TRACE(starts[c].name);
        UserData::userID = "u42";
        starts[c].start();
        ASSERT_TRUE(_server.waitForConnections(c + 1));
        EXPECT_TRUE(_server.expect(c, starts[c].greeting));
        ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
        ASSERT_TRUE(sync(c, 100 + int(c)));
        EXPECT_TRUE(_server.expectNothingMore(c));
        RQSocketUtilMain::closeConnect();
        EXPECT_TRUE(_server.waitForClientClose(c));
        runFrames(1);
        EXPECT_FALSE(PlayerData::isConnecting);
    }
}

TEST_F(TableConnection, StartsWhileConnectingOrOpenOpenNothingMore) {
    for (int i = 0; i < 5; ++i) NetContral::isMatchingGames(true);  // still connecting
    ASSERT_TRUE(_server.waitForConnections(1));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    const unsigned rejoins = RQSocketUtilMain::rejoinAttempts();
    for (int i = 0; i < 3; ++i) {
        NetContral::isMatchingGames(true);
        NetContral::matchGamesTeam("t");
        NetContral::reConnectGame();
    }
    EXPECT_EQ(RQSocketUtilMain::rejoinAttempts(), rejoins);  // none was started
    ASSERT_TRUE(sync(0, 5));
    EXPECT_TRUE(_server.expect(0, {"<#MATCH_BEGIN#>", "u42"}));
    EXPECT_TRUE(_server.expectNothingMore(0));
    EXPECT_EQ(_server.connectionCount(), 1u);
    // After a close the next start is the second connection, not a third.
    RQSocketUtilMain::closeConnect();
    NetContral::isMatchingGames(true);
    ASSERT_TRUE(_server.waitForConnections(2));
    EXPECT_TRUE(_server.expect(1, {"<#MATCH_BEGIN#>", "u42"}));
    EXPECT_EQ(_server.connectionCount(), 2u);
}

TEST_F(TableConnection, CancellingMatchingTellsAnOpenServerAndClosesWhateverIsOpening) {
    // Closed: nothing is sent, nothing opens, nothing is logged as closed.
    NetContral::isMatchingGames(false);
    EXPECT_FALSE(engine::LogSink::contains("closeConnect"));
    EXPECT_EQ(RQSocketUtilMain::state(), Connection::State::Closed);

    // Open: "<#MATCH_END#>", then the close.
    openMatch();
    NetContral::isMatchingGames(false);
    EXPECT_TRUE(_server.expect(0, {"<#MATCH_END#>"}));
    EXPECT_TRUE(_server.waitForClientClose(0));
    EXPECT_TRUE(engine::LogSink::contains("-----RQSocketUtilMain::closeConnect()-----"));
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    EXPECT_TRUE(_server.expectNothingMore(0));
}

TEST_F(TableConnection, CancellingWhileConnectingSendsNoGreetingLater) {
    {
        // A server that never accepts keeps the attempt connecting.
        testsupport::BlackHole hole;
        NetContral::gamePort = hole.port();
        NetContral::isMatchingGames(true);
        EXPECT_EQ(RQSocketUtilMain::state(), Connection::State::Connecting);
        NetContral::isMatchingGames(false);
        EXPECT_EQ(RQSocketUtilMain::state(), Connection::State::Closed);
        runFrames(2);
        EXPECT_FALSE(PlayerData::isConnecting);
    }

    // And the client can match again at once.
    NetContral::gamePort = _server.port();
    openMatch();
}

TEST_F(TableConnection, CloseRoomEndsTheConnectionAfterItsEffect) {
    openMatch();
    _server.sendRaw(0, ServerWire::encode({"<#MATCH_OK#>"}) + ServerWire::encode({"<#CLOSE_ROOM#>"}) +
                           ServerWire::encode({"<#MATCH_NUM#>", 9}));
    ASSERT_TRUE(runUntil([] { return PlayerData::playerReadyFail && !PlayerData::isConnecting; }));
    EXPECT_TRUE(PlayerData::isMatching);
    EXPECT_EQ(PlayerData::matchingNumber, 1);  // nothing after the close is read
    EXPECT_TRUE(_server.waitForClientClose(0));
    EXPECT_EQ(RQSocketUtilMain::state(), Connection::State::Closed);
    EXPECT_TRUE(engine::LogSink::contains("--------++++++++++++++++++++++++++++------"));
    // The receive thread has ended: matching again opens a new connection.
    openMatch(1);
}

TEST_F(TableConnection, TheGameOkAnswerGoesOutOnTheSameConnection) {
    openMatch();
    _server.send(0, {"<#GAME_OK#>"});
    EXPECT_TRUE(_server.expect(0, {"<#P_NAME#>", "u42"}));
}

TEST_F(TableConnection, AServerDropThenARejoinOnANewConnection) {
    openMatch();
    _server.send(0, {"<#GAME_BEGIN#>", 31});
    _server.drop(0);  // the server goes away after a whole message
    ASSERT_TRUE(runUntil([] { return PlayerData::isEnterGame && !PlayerData::isConnecting; }));
    EXPECT_EQ(PlayerData::roomID, 31);
    EXPECT_EQ(RQSocketUtilMain::state(), Connection::State::Closed);
    EXPECT_EQ(RQSocketUtilMain::ending().kind, Connection::Ending::Kind::ClosedByServer);

    // The table scene's rejoin poll.
    const unsigned rejoins = RQSocketUtilMain::rejoinAttempts();
    NetContral::reConnectGame();
    EXPECT_EQ(RQSocketUtilMain::rejoinAttempts(), rejoins + 1);
    ASSERT_TRUE(_server.waitForConnections(2));
    EXPECT_TRUE(_server.expect(1, {"<#RE_CONNECT_2#>", 31, "u42"}));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    // Open, but the server has not answered the rejoin yet.
    EXPECT_FALSE(RQSocketUtilMain::answered());
    // The new connection does not hide why the last one ended.
    EXPECT_EQ(RQSocketUtilMain::ending().text, "the server closed the connection");
    _server.send(1, {"<#READ_ALL_MESSAGE_2#>", 16, 0});
    ASSERT_TRUE(runUntil([] { return PlayerData::gameState == 16; }));
    EXPECT_TRUE(RQSocketUtilMain::answered());
    ASSERT_TRUE(sync(1, 8));
}

TEST_F(TableConnection, NothingOfAConnectionLeftBehindReachesTheNextTable) {
    openMatch();
    for (int i = 0; i < 20; ++i) _server.send(0, {"<#MATCH_NUM#>", 50 + i});
    _server.send(0, {"<#GAME_BEGIN#>", 5});
    // Everything has arrived; the player leaves before the main thread has run any of it.
    ASSERT_TRUE(waitForQueuedMainThreadFunctions(21));
    RQSocketUtilMain::closeConnect();
    PlayerData::resetAll();
    openMatch(1);
    ASSERT_TRUE(sync(1, 3));
    EXPECT_EQ(PlayerData::matchingNumber, 1);
    EXPECT_EQ(PlayerData::roomID, -1);
    EXPECT_FALSE(PlayerData::isEnterGame);
}

TEST_F(TableConnection, AFailedConnectLeavesTheTableClosedForTheNextTry) {
    {
        testsupport::ScriptedServer gone;
        NetContral::gamePort = gone.port();
    }
    NetContral::isMatchingGames(true);
    ASSERT_TRUE(runUntil([] { return engine::LogSink::contains("no connect!!!"); }));
    runFrames(1);
    EXPECT_FALSE(PlayerData::isConnecting);
    NetContral::gamePort = _server.port();
    openMatch();

    // Port 0: logged, and no connect is tried at all.
    RQSocketUtilMain::closeConnect();
    engine::LogSink::clear();
    NetContral::gamePort = 0;
    NetContral::isMatchingGames(true);
    EXPECT_EQ(RQSocketUtilMain::state(), Connection::State::Closed);
    EXPECT_TRUE(engine::LogSink::contains("no connect!!! (RQSocketUtilMain: no server port for this table)"));
    EXPECT_EQ(_server.connectionCount(), 1u);
}

// A message that cannot be read whole stores nothing of itself, closes the
// connection, and what came whole before it still counts.
TEST_F(TableConnection, ABrokenMessageStoresNothingAndCloses) {
    const std::string players = ServerWire::encode({"<#U_HEAD_LV_NAME#>", 2, "ann", "nopic", 3, 4, 5, "bo", "h", 6, 7, 8});
    struct Broken {
        const char* name;
        std::string bytes;
        bool cut;  // the server closes after the bytes
    };
    const std::string tag = ServerWire::text("<#U_HEAD_LV_NAME#>");
    const std::vector<Broken> cases = {
        {"end after the tag", tag, true},
        {"end inside an int", tag + ServerWire::int32(2).substr(0, 2), true},
        {"end inside a string length", players.substr(0, tag.size() + 6), true},
        {"end inside a string body", players.substr(0, tag.size() + 4 + 4 + 2), true},
        {"end inside the last int", players.substr(0, players.size() - 1), true},
        {"negative string length", tag + ServerWire::int32(1) + ServerWire::int32(-4) + "abcd", false},
        {"string length of 2 GiB", tag + ServerWire::int32(1) + ServerWire::int32(0x7fffffff) + "abcd", false},
        {"count of a million", tag + ServerWire::int32(1000000), false},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(cases[c].name);
        PlayerData::resetAll();
        openMatch(c);
        _server.send(c, {"<#MATCH_NUM#>", 4});
        if (cases[c].cut) {
            _server.sendAndCut(c, cases[c].bytes, cases[c].bytes.size());
        } else {
            _server.sendRaw(c, cases[c].bytes);
        }
        // Whatever follows is never read.
        if (!cases[c].cut) _server.send(c, {"<#GAME_BEGIN#>", 3});
        ASSERT_TRUE(runUntil([] { return PlayerData::matchingNumber == 4 && !PlayerData::isConnecting; }));
        EXPECT_EQ(RQSocketUtilMain::state(), Connection::State::Closed);
        EXPECT_EQ(PlayerData::allPlayerName[0], "");
        EXPECT_EQ(PlayerData::allPlayerLv[0], 0);
        EXPECT_FALSE(PlayerData::isEnterGame);
        if (!cases[c].cut) {
            EXPECT_TRUE(_server.waitForClientClose(c));
        }
    }
    EXPECT_TRUE(engine::LogSink::contains("string length out of range"));
    EXPECT_TRUE(engine::LogSink::contains("list count out of range"));
}

TEST_F(TableConnection, AMessageSentOneByteAtATimeDecodesWhole) {
    openMatch();
    const std::string bytes = ServerWire::encode({"<#U_HEAD_LV_NAME#>", 1, "慢慢来", "nopic", 1, 2, 3});
    for (char b : bytes) _server.sendRaw(0, std::string(1, b));
    ASSERT_TRUE(runUntil([] { return PlayerData::allPlayerName[0] == "慢慢来"; }));
    EXPECT_EQ(PlayerData::allPlayerWinCount[0], 3);
}

TEST_F(TableConnection, ASeatOutsideTheTableIsSkippedAndTheNextMessageStillCounts) {
    openMatch();
    _server.send(0, {"<#READY_OK#>", 12});
    _server.send(0, {"<#KILL_NOW#>", 4000});
    _server.send(0, {"<#READY_OK#>", 2});
    ASSERT_TRUE(runUntil([] { return PlayerData::playerReady[2]; }));
    EXPECT_EQ(PlayerData::nowDie1, -1);
    EXPECT_TRUE(RQSocketUtilMain::isConnected());
}

namespace {

// A table client of the tests' own, whose extra tag reads its fields with
// the client's static receiveInt and receiveStr.
class PairTableClient : public TableSocketStatics<PairTableClient> {
public:
    static TableSocketClient& client() {
        static TableSocketClient* const instance = [] {
            TableMessageDecoder vocabulary = StandardTableMessages::vocabulary("PairTableClient");
            vocabulary.set("<#TEST_PAIR#>", [](WireReader&, const SessionInfo&, DecodedMessage& out) {
                const int number = PairTableClient::receiveInt();
                const std::string text = PairTableClient::receiveStr();
                out.apply = [number, text] {
                    PlayerData::matchingNumber = number;
                    PlayerData::allPlayerName[0] = text;
                };
            });
            return new TableSocketClient("PairTableClient",
                                         std::make_shared<const TableMessageDecoder>(std::move(vocabulary)));
        }();
        return *instance;
    }
};

}  // namespace

TEST_F(TableConnection, HandlersCanReadWithTheClientsStaticReceiveOperations) {
    PairTableClient::startLongCon("127.0.0.1", _server.port());
    ASSERT_TRUE(_server.waitForConnections(1));
    _server.send(0, {"<#TEST_PAIR#>", 9, "close"});
    ASSERT_TRUE(sync(0, 4));
    EXPECT_EQ(PlayerData::matchingNumber, 9);
    EXPECT_EQ(PlayerData::allPlayerName[0], "close");
    // Off its receive thread nothing is read.
    EXPECT_EQ(PairTableClient::receiveInt(), 0);
    EXPECT_EQ(PairTableClient::receiveStr(), "");
    EXPECT_EQ(RQSocketUtilMain::receiveInt(), 0);
    PairTableClient::closeConnect();
}
