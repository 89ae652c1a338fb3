/*
 * Points the static table settings at a scripted server and gives each test a known user and fresh
 * player data. The helpers run frames until the player data shows the state they wait for.
 */
#include "TableServerTest.h"

#include "GameSocketUtilOfProphet.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "UserData.h"
#include "WireMessage.h"

void TableServerTest::SetUp() {
    EngineTest::SetUp();
    PlayerData::resetAll();
    UserData::userID = "u42";
    NetContral::gameIp = "127.0.0.1";
    NetContral::gamePort = _server.port();
    _lobbyRequests.clear();
    NetContral::lobbySender = [this](const WireMessage& request) {
        _lobbyRequests.push_back(request.bytes());
        return true;
    };
}

void TableServerTest::TearDown() {
    RQSocketUtilMain::closeConnect();
    GameSocketUtilOfProphet::closeConnect();
    // Lets the closes take effect on the main thread before the player data is reset.
    runFrames(1);
    NetContral::gamePort = 59022;
    NetContral::lobbySender = nullptr;
    PlayerData::resetAll();
    UserData::userID.clear();
    EngineTest::TearDown();
}

void TableServerTest::openMatch(size_t c) {
    NetContral::isMatchingGames(true);
    // `c` counts from 0, and a failed assert ends only this helper, not the calling test.
    ASSERT_TRUE(_server.waitForConnections(c + 1));
    ASSERT_TRUE(_server.expect(c, {"<#MATCH_BEGIN#>", "u42"}));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
}

bool TableServerTest::sync(size_t c, int marker) {
    _server.send(c, {"<#DAY_TIME#>", marker});
    // Pick a marker that dayCount does not already hold, or the wait can end too early.
    return runUntil([marker] { return PlayerData::dayCount == marker; });
}
