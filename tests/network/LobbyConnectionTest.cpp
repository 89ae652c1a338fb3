// The login and lobby connection against a scripted lobby server: login
// requests, the login exchange, the account data, and when the connection
// reopens itself.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Connection.h"
#include "engine/Engine.h"
#include "FriendApplyInfoModel.h"
#include "FriendInfoModel.h"
#include "NetContral.h"
#include "PayData.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "UserData.h"
#include "support/BlackHole.h"
#include "support/LobbyScript.h"

using testsupport::LobbyScript;
using testsupport::ServerWire;
using testsupport::WireFields;

namespace {

// One way to log in: call runs the client function, and wire is the request the server must then
// receive, tag first. The name serves as the label in failure messages.
struct LoginRequest {
    const char* name;
    std::function<void()> call;
    WireFields wire;
};

// Arguments are distinct texts so that a swapped field or a leaked credential can be recognised.
// The order on the wire may differ from the order of the parameters: loginGameWithYJSDK takes
// "a-prod" before "b-chan", but its request carries "b-chan" first.
std::vector<LoginRequest> loginRequests() {
    return {
        {"loginGame", [] { NetContral::loginGame("tok-secret", "open-secret"); },
         {"<#LOGIN#>", "tok-secret", "open-secret"}},
        {"loginGame_t", [] { NetContral::loginGame_t(); }, {"<#T_LOGIN#>"}},
        {"loginGameWithYJSDK", [] { NetContral::loginGameWithYJSDK("a-prod", "b-chan", "c-user", "d-token"); },
         {"<#LOGIN_YIJIE#>", "b-chan", "a-prod", "c-user", "d-token"}},
        {"loginGameWithMI", [] { NetContral::loginGameWithMI("mi-secret"); }, {"<#MI_LOGIN#>", "mi-secret"}},
        {"reginUser", [] { NetContral::reginUser("新名字"); }, {"<#REGIN_USER#>", "新名字"}},
    };
}

}  // namespace

// Adds nothing to its base, from which lobby, logIn(), runUntil() and runFrames() come; it gives
// these tests a suite name of their own.
class LobbyConnectionTest : public testsupport::LobbyServerTest {};

// Five requests are tried against two ports, one that nobody listens on any more and one held by a
// BlackHole. None of the ten attempts may take two seconds or end up connected.
TEST_F(LobbyConnectionTest, LoginRequestsWriteNothingWithoutAServerAndDoNotWaitPastTheTimeout) {
    uint16_t gone;
    {
        // The inner scope destroys the server, so that its port number outlives it and a
        // connection there finds no listener.
        testsupport::ScriptedServer closed;
        gone = closed.port();
    }
    testsupport::BlackHole hole;
    // The timeout is a static that later tests share, so it is put back after the loop. The checks
    // in the loop are EXPECTs, which do not leave the test, so a failed one still reaches that
    // line.
    const int saved = Connection::connectTimeoutMs;
    // 300 ms is far below the 2 seconds allowed for each call, which leaves room for a slow
    // machine.
    Connection::connectTimeoutMs = 300;
    for (const LoginRequest& request : loginRequests()) {
        for (uint16_t port : {gone, hole.port()}) {
            NetContral::loginPort = port;
            const auto before = std::chrono::steady_clock::now();
            request.call();
            EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2)) << request.name;
            EXPECT_FALSE(RQSocketUtil::isConnected()) << request.name;
        }
    }
    Connection::connectTimeoutMs = saved;
    EXPECT_TRUE(engine::LogSink::contains("no connect!!!"));
    // Requests on the closed connection are dropped too.
    NetContral::requestZuanshiNumber();
    EXPECT_FALSE(RQSocketUtil::sendMessage(WireMessage("<#REF_MONEY#>")));
    // The fixture's own server was listening throughout, but loginPort pointed elsewhere, so it
    // must have seen nobody.
    EXPECT_EQ(lobby.connectionCount(), 0u);
}

// The five requests are issued back to back before anything is checked, so the later ones meet a
// connection that is already there or being opened. They must arrive on connection 0, in table
// order.
TEST_F(LobbyConnectionTest, EveryLoginRequestReusesTheOpenConnectionAndLogsNoCredential) {
    for (const LoginRequest& request : loginRequests()) request.call();
    // Connection 0 has to exist before expect() can read from it.
    ASSERT_TRUE(lobby.waitForConnections(1));
    for (const LoginRequest& request : loginRequests()) EXPECT_TRUE(lobby.expect(0, request.wire)) << request.name;
    EXPECT_EQ(lobby.connectionCount(), 1u);
    EXPECT_TRUE(engine::LogSink::contains("易接SDK 渠道登录"));
    EXPECT_TRUE(engine::LogSink::contains("登录发送"));
    EXPECT_TRUE(engine::LogSink::contains("小米账号登录"));
    // The texts searched for are arguments of the calls above, including the user id "c-user". The
    // log lines just checked show that the logins were logged, so finding no secret is not due to
    // an empty log.
    for (const char* secret : {"tok-secret", "open-secret", "d-token", "c-user", "mi-secret"}) {
        EXPECT_FALSE(engine::LogSink::contains(secret)) << secret;
    }
}

// A failed login is the tag and a 0, while a successful one carries two more fields. A decoder
// that read those after a failure too would swallow the start of the next message.
TEST_F(LobbyConnectionTest, AFailedLoginReadsOnlyItsFlagAndAnswersNothing) {
    NetContral::loginGame_t();
    ASSERT_TRUE(lobby.expect(0, {"<#T_LOGIN#>"}));
    // The message after the failure is read as a message of its own.
    lobby.send(0, {"<#LOGIN_RES#>", 0});
    lobby.send(0, {"<#REF_MONEY#>", 17});
    // Once money is 17 the login result before it has been handled, so the empty user id below is
    // a result and not just an early look.
    ASSERT_TRUE(runUntil([] { return UserData::money == 17; }));
    EXPECT_TRUE(UserData::userID.empty());
    EXPECT_FALSE(PlayerData::loginOK);
    EXPECT_TRUE(engine::LogSink::contains("登陆失败!"));
    NetContral::requestExpBallNumber();  // the next thing on the wire is this, not an account request
    EXPECT_TRUE(lobby.expect(0, {"<#EXPBALL_NUM#>"}));
}

TEST_F(LobbyConnectionTest, ASuccessfulLoginAsksForTheAccountOfTheNewUserId) {
    NetContral::loginGame_t();
    ASSERT_TRUE(lobby.expect(0, {"<#T_LOGIN#>"}));
    // The fields are the success flag, the user id, and a last value after which
    // isCompleteNoviceGuide must be true. The id has to come back in the READ_MESSAGE request.
    lobby.send(0, {"<#LOGIN_RES#>", 1, "u31", 1});
    EXPECT_TRUE(lobby.expect(0, {"<#READ_MESSAGE#>", "u31"}));
    ASSERT_TRUE(runUntil([] { return UserData::userID == "u31"; }));
    EXPECT_TRUE(PlayerData::isCompleteNoviceGuide);
    EXPECT_TRUE(engine::LogSink::contains("登陆成功!"));
    EXPECT_FALSE(PlayerData::loginOK);  // only the account data completes the login
}

// The first half checks what one account message stores and the state at the moment its
// notification is posted. The second half sends a changed account on the same connection and
// checks that lists are merged by id.
TEST_F(LobbyConnectionTest, TheAccountDataLandsWholeThenMarksTheLoginDoneAndAllowsReconnection) {
    LobbyScript::Account account;
    account.friends = {{"f1", "阿福", "nopic", 3}, {"f2", "Bea", "cph_head_2.png", 9}};
    account.requests = {{{"r1", "Rui", "nopic", 2}, 1}, {{"r2", "Ro", "nopic", 4}, 2}};
    // Starts false, so a notification that is not posted at all fails the check as well.
    bool storedWhenPosted = false;
    // Carries no data; its address identifies the registration when it is removed again.
    struct Observer : engine::Ref {} observer;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer,
        [&](engine::Ref*) {
            // Evaluated inside the post, because afterwards the order of the steps could no longer
            // be told. The login flag, the name and both friends must already be stored while
            // isCanConnect is still false.
            storedWhenPosted = PlayerData::loginOK && UserData::userName == "小明" && UserData::allFriends.size() == 2 &&
                               !RQSocketUtil::isCanConnect;  // reconnection is allowed only after the post
        },
        "NND_RefreshUserInfo");
    ASSERT_TRUE(logIn(account));
    // The callback refers to locals of this test, so it must be gone before they are.
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
    EXPECT_TRUE(storedWhenPosted);

    // The test set just friends and requests; the other expected values are what the support code
    // supplies, such as user id "u7" and money 88, which later tests rely on too.
    EXPECT_EQ(PayData::productID_1, "p1");
    EXPECT_EQ(PayData::productID_6, "p6");
    EXPECT_EQ(UserData::userID, "u7");
    EXPECT_EQ(UserData::level, 5);
    EXPECT_EQ(UserData::exp, 340);
    EXPECT_EQ(UserData::scorePaiWei, 1200);
    EXPECT_EQ(UserData::userHeadID, "http://heads.example/u7.png");
    EXPECT_EQ(UserData::money, 88);
    EXPECT_EQ(UserData::wechetName, "未绑定");
    // Seven pairs of a count and its win count, listed in the order of account.counters because
    // the two are compared element by element.
    const int counters[14] = {UserData::playCount,       UserData::playWinCount,      UserData::useWorfCount,
                              UserData::useWorfWinCount, UserData::useManCount,       UserData::useManWinCount,
                              UserData::useHunterCount,  UserData::useHunterWinCount, UserData::usePorpCount,
                              UserData::usePorpWinCount, UserData::useWarlockCount,   UserData::useWarlockWinCount,
                              UserData::useGuardCount,   UserData::useGuardWinCount};
    EXPECT_EQ(std::vector<int>(counters, counters + 14), account.counters);
    // Asserted first because the lines below dereference the entry.
    ASSERT_EQ(UserData::allFriends.count("f2"), 1u);
    EXPECT_EQ(UserData::allFriends["f2"]->name, "Bea");
    EXPECT_EQ(UserData::allFriends["f2"]->level, 9);
    // A friend in the account has an id, a name, a head and a level but no state, so Offline is
    // the state it starts with.
    EXPECT_EQ(UserData::allFriends["f2"]->state, FriendInfoModel::Offline);
    ASSERT_EQ(UserData::allFriendsApply.size(), 2u);
    EXPECT_EQ(UserData::allFriendsApply[1]->userId, "r2");
    // The 2 sent with "r2" is read as Agreed.
    EXPECT_EQ(UserData::allFriendsApply[1]->state, FriendApplyInfoModel::Agreed);

    // Sent again (as after every reconnection): friends and requests are
    // replaced by id, none shows twice.
    account.friends[0].name = "阿福2";
    // "r1" changes from 1 to 2 and "r3" is new, so the second message covers both an update and an
    // addition.
    account.requests[0].second = 2;
    account.requests.push_back({{"r3", "Ray", "nopic", 1}, 1});
    lobby.send(0, LobbyScript::accountData(account));
    // Appending instead of replacing would give 2 + 3 = 5 requests, and this wait would fail.
    ASSERT_TRUE(runUntil([] { return UserData::allFriendsApply.size() == 3; }));
    EXPECT_EQ(UserData::allFriends.size(), 2u);
    EXPECT_EQ(UserData::allFriends["f1"]->name, "阿福2");
    // An updated request keeps its place: "r1" is still first and the new "r3" comes last.
    EXPECT_EQ(UserData::allFriendsApply[0]->userId, "r1");
    EXPECT_EQ(UserData::allFriendsApply[0]->state, FriendApplyInfoModel::Agreed);
    EXPECT_EQ(UserData::allFriendsApply[2]->userId, "r3");
}

// The account data must be applied as a whole or not at all. Nearly the entire message arrives
// here, so a decoder that stored fields as it read them would leave some behind.
TEST_F(LobbyConnectionTest, AnAccountDataCutShortStoresNothing) {
    NetContral::loginGame_t();
    ASSERT_TRUE(lobby.expect(0, {"<#T_LOGIN#>"}));
    LobbyScript::Account account;
    account.friends = {{"f1", "阿福", "nopic", 3}};
    const std::string bytes = ServerWire::encode(LobbyScript::accountData(account));
    // Three bytes are missing at the end, after the products, the name and the friend have already
    // gone out.
    lobby.sendAndCut(0, bytes, bytes.size() - 3);
    ASSERT_TRUE(runUntil([] { return RQSocketUtil::state() == Connection::State::Closed; }));
    // Two more frames give anything still waiting to be applied the chance to show up.
    runFrames(2);
    EXPECT_FALSE(PlayerData::loginOK);
    EXPECT_TRUE(UserData::userName.empty());
    EXPECT_TRUE(PayData::productID_1.empty());
    EXPECT_TRUE(UserData::allFriends.empty());
    EXPECT_FALSE(RQSocketUtil::isCanConnect);
}

TEST_F(LobbyConnectionTest, ADropBeforeTheAccountIsLoadedDoesNotReconnect) {
    // With 1 ms between attempts, an unwanted reconnection would show within the few frames below.
    RQSocketUtil::reconnectIntervalMs = 1;
    NetContral::loginGame_t();
    ASSERT_TRUE(lobby.expect(0, {"<#T_LOGIN#>"}));
    lobby.drop(0);
    // This log line marks that the drop has been noticed. It appears even though no reconnection
    // follows.
    ASSERT_TRUE(runUntil([] { return engine::LogSink::contains("重新连接"); }));
    runFrames(3);
    // miRen is true while the reconnect worker is at work.
    EXPECT_FALSE(RQSocketUtil::miRen);
    EXPECT_FALSE(RQSocketUtil::isConnected());
    EXPECT_EQ(lobby.connectionCount(), 1u);
}

TEST_F(LobbyConnectionTest, ADropAfterTheAccountIsLoadedReopensOnceAndAsksForTheAccountAgain) {
    ASSERT_TRUE(logIn());
    RQSocketUtil::reconnectIntervalMs = 1;
    // Created after the login, so its post is not counted and the one expected below belongs to
    // the second account data.
    testsupport::NotificationLog refreshed({"NND_RefreshUserInfo"});
    lobby.drop(0);
    // The worker starts from the main thread, where the end is noticed.
    ASSERT_TRUE(runUntil([&] { return lobby.connectionCount() == 2; }));
    EXPECT_TRUE(runUntil([&] { return lobby.waitForBytes(1, 1, 0); }));
    EXPECT_TRUE(lobby.expect(1, {"<#READ_MESSAGE#>", "u7"}));
    LobbyScript::Account account;
    // Differs from the 88 of the first login, which proves that the value came over the new
    // connection.
    account.money = 99;
    lobby.send(1, LobbyScript::accountData(account));
    // Waits for the worker to finish as well, so that a further socket it opened would be in the
    // count below.
    ASSERT_TRUE(runUntil([&] { return refreshed.posts.size() == 1 && !RQSocketUtil::miRen; }));
    EXPECT_EQ(UserData::money, 99);
    EXPECT_TRUE(RQSocketUtil::isConnected());
    // Requests go out on the new connection; no further socket was opened.
    NetContral::requestZuanshiNumber();
    EXPECT_TRUE(lobby.expect(1, {"<#REF_MONEY#>"}));
    EXPECT_EQ(lobby.connectionCount(), 2u);
}

// The test does not care who wins the race, just that exactly one new socket results: connection 0
// was the login and connection 1 is the reopened one.
TEST_F(LobbyConnectionTest, ALoginDuringTheReconnectOpensNoSecondSocket) {
    ASSERT_TRUE(logIn());
    RQSocketUtil::reconnectIntervalMs = 0;
    lobby.drop(0);
    // The worker may start and finish between two looks, and then miRen is false again; being
    // connected covers that case.
    ASSERT_TRUE(runUntil([] { return RQSocketUtil::miRen.load() || RQSocketUtil::isConnected(); }));
    NetContral::loginGame_t();  // races the worker: one of them connects, the other uses that
    ASSERT_TRUE(runUntil([&] { return lobby.connectionCount() == 2; }));
    ASSERT_TRUE(runUntil([] { return !RQSocketUtil::miRen; }));
    // A second socket opened late would raise the count to 3 here.
    runFrames(2);
    EXPECT_TRUE(RQSocketUtil::isConnected());
    EXPECT_EQ(lobby.connectionCount(), 2u);
}

TEST_F(LobbyConnectionTest, TheLogOutStopsAWaitingReconnectWorkerAndNothingReconnectsAfterIt) {
    ASSERT_TRUE(logIn());
    // One hour, so the worker is certainly still waiting when the log-out comes.
    RQSocketUtil::reconnectIntervalMs = 60 * 60 * 1000;  // the worker waits for its first attempt
    lobby.drop(0);
    ASSERT_TRUE(runUntil([] { return RQSocketUtil::miRen.load(); }));
    const auto before = std::chrono::steady_clock::now();
    // Cleared before the close, so that the end of the connection finds reconnection already
    // forbidden.
    RQSocketUtil::isCanConnect = false;  // the log-out, in its order
    RQSocketUtil::closeConnect();
    EXPECT_FALSE(RQSocketUtil::miRen);  // stopped and joined, at once
    // Far less than the hour the worker had left, so the close must have woken it instead of
    // waiting it out.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));

    // Logged out while connected: the server's close of the old socket is no
    // reason to reconnect either.
    RQSocketUtil::reconnectIntervalMs = 1;
    // The first half opened no new socket, so this login is connection 1.
    ASSERT_TRUE(logIn({}, 1));
    RQSocketUtil::isCanConnect = false;
    RQSocketUtil::closeConnect();
    EXPECT_TRUE(lobby.waitForClientClose(1));
    lobby.drop(1);
    runFrames(5);
    EXPECT_FALSE(RQSocketUtil::miRen);
    // Two logins, two connections; with the interval back at 1 ms a third would have appeared by
    // now.
    EXPECT_EQ(lobby.connectionCount(), 2u);
    EXPECT_TRUE(lobby.expectNothingMore(1));
}

TEST_F(LobbyConnectionTest, EndsThatTheServerMeansAreNotReconnected) {
    // An ending and its effect: bytes is what the server sends, and readyFail is the value
    // playerReadyFail must have afterwards.
    struct End {
        const char* name;
        std::string bytes;
        bool readyFail;
    };
    // The first two are tags that end the connection, of which CLOSE_ROOM alone sets
    // playerReadyFail. The other two are malformed: -4 stands where the length of the GONGGAO text
    // belongs, and PAIHANG announces 1 << 30 = 1,073,741,824 players without sending one.
    const End ends[] = {
        {"CLOSE_ROOM", ServerWire::encode({"<#CLOSE_ROOM#>"}), true},
        {"CLOSE_ROOM1", ServerWire::encode({"<#CLOSE_ROOM1#>"}), false},
        {"negative length", ServerWire::encode({"<#GONGGAO#>", 1}) + ServerWire::int32(-4), false},
        {"huge count", ServerWire::encode({"<#PAIHANG#>", 1 << 30}), false},
    };
    RQSocketUtil::reconnectIntervalMs = 1;
    // Index of the connection used in this round. Since nothing reconnects, round c logs in on
    // connection c and must leave c + 1 connections in total.
    size_t c = 0;
    for (const End& end : ends) {
        SCOPED_TRACE(end.name);
        ASSERT_TRUE(logIn({}, c));
        PlayerData::playerReadyFail = false;
        // "<#REF_MONEY#>" after the end is never read.
        lobby.sendRaw(c, end.bytes + ServerWire::encode({"<#REF_MONEY#>", 5}));
        EXPECT_TRUE(lobby.waitForClientClose(c));
        ASSERT_TRUE(runUntil([] { return engine::LogSink::contains("not reconnecting"); }));
        // Cleared so that the next round's wait cannot be satisfied by this round's line.
        engine::LogSink::clear();
        runFrames(3);
        EXPECT_EQ(PlayerData::playerReadyFail, end.readyFail);
        // Still the amount from the login; the 5 sent behind the ending was not applied.
        EXPECT_EQ(UserData::money, 88);
        EXPECT_FALSE(RQSocketUtil::miRen);
        EXPECT_EQ(lobby.connectionCount(), c + 1);
        ++c;
    }
}
