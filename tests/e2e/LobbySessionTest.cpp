// Whole sessions of the desktop host against the bundled lobby, chat and
// table servers, on real threads and sockets: from the login scene through
// the lobby to a table and back to the login scene, one path per row.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "KZNotificationManager.h"
#include "LobbyGame.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"
#include "NetContralOfChat.h"
#include "PlayerData.h"
#include "ProcessStatus.h"
#include "RQSocketUtil.h"
#include "UserData.h"
#include "YJGameSDKManager.h"
#include "aggregator/SFGameNativeInterface.h"
#include "engine/Engine.h"
#include "LoginScene.h"
#include "support/EngineTest.h"

namespace {

constexpr double kSpeed = 20;

struct Path {
    const char* name;
    LobbyAutoPlayer::Plan plan;
    const char* tableScript;  // under tools/scripts; empty: the plan's own
    // Requests the table server must have had, in this order (others may
    // come between them, except on the whole game's path: all of them).
    std::vector<std::string> table;
    // Lobby requests, in order, after the login's (others may come between
    // them, except on the whole game's path: all of them but the friends'
    // online polls, whose count follows the time the friends are shown).
    std::vector<std::string> lobby;
    // Lines the trace must show, in order.
    std::vector<std::string> story;
};

void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

using Team = LobbyAutoPlayer::Plan::Team;

LobbyAutoPlayer::Plan plan(bool social, bool snatch = false, int arena = -1, Team team = Team::None) {
    LobbyAutoPlayer::Plan p;
    p.socialAtMenu = social;
    p.snatch = snatch;
    p.arena = arena;
    p.team = team;
    p.rules = arena >= 104 ? LocalStateData::RULES_STANDARD_6 : arena >= 101 ? LocalStateData::RULES_BEAR_6 : 0;
    p.leaveAfterIdentity = arena >= 101;
    return p;
}

// A rule set's table, left through its settings after the identity card.
LobbyAutoPlayer::Plan rules(int type) {
    LobbyAutoPlayer::Plan p;
    p.rules = type;
    p.leaveAfterIdentity = true;
    return p;
}

const char* const kGreeting = "<#MATCH_BEGIN#> \"lobby-player\"";

// What the main menu asks each time it shows, and what a new menu asks
// before that.
const std::vector<std::string> kMenuShows = {"<#F_PAIHANG#>",  "<#GET_SHARE_DAY#>", "<#GET_TOLVABI#>",
                                             "<#TIXIAN_CHA#>", "<#REF_MONEY#>",     "<#EXPBALL_NUM#>",
                                             "<#GET_ALL_MAIL#>", "<#GET_PJ#>"};
const std::vector<std::string> kNewMenu = {"<#PAIHANG#>", "<#CHENGJIU#>"};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The whole game's lobby requests: the menu, the table's refreshes of the
// diamonds (a speech's end, the rejoin, the gifts, the extra speaking
// time), a new menu after the table, the friend request agreed to in the
// friends scene, the menu shown again.
std::vector<std::string> soloLobby() {
    return joined({kNewMenu, kMenuShows, std::vector<std::string>(7, "<#REF_MONEY#>"), kNewMenu, kMenuShows,
                   {"<#IS_AGREE#> \"f-bo\" 2"}, kMenuShows});
}
const std::vector<std::string> kUpToTheIdentity = {kGreeting, "<#SET_READY#>", "<#P_NAME#> \"lobby-player\""};

std::vector<Path> paths() {
    return {
        {"solo",
         plan(true),
         "",
         {kGreeting, "<#SET_READY#>", "<#P_NAME#> \"lobby-player\"", "<#PROP_CHECK#> 0", "<#SHERIFF_UP#>",
          "<#FINISH_SPEAK#>", "<#SHERIFF_L_R#> 1", "<#RE_CONNECT_2#> 1001 \"lobby-player\"",
          "<#CHANGE_MONEY#> \"lobby-player\" -20", "<#FINISH_SPEAK#>", "<#SELECT_DIE_ID#> 11", "<#SELECT_DIE_ID#> 1",
          "<#PROP_CHECK#> 1", "<#FINISH_SPEAK#>", "<#SHERIFF_FLY#> 0 0"},
         soloLobby(),
         {"== the login", "> you log in with the channel account", "== the main menu",
          "the menu shows 小狼, level 7, 500 diamonds", "== the rule-set choice", "== solo matching",
          "the ready check: 20 s left", "ready: 12", "== the standard 12-seat table", "result: the good side wins",
          "== the main menu", "the menu shows 小狼, level 7, 500 diamonds, ladder stage 3 with 2 stars (best 5)",
          "chat: 阿青: 好局！再来一把？",
          "chat: 小狼: 我回来了，谢谢大家！", "a friend request came", "== the friends", "friends: 2",
          "== the login"}},
        {"snatch",
         plan(false, true),
         "",
         {kGreeting, "<#SET_READY#>", "<#SELECT_IDENTITY#> 1", "<#P_NAME#> \"lobby-player\""},
         {"<#GET_PJ#>", "<#REF_MONEY#>", "<#REF_MONEY#>", "<#GET_PJ#>"},
         {"== solo matching", "== the identity snatch", "> you claim identity card 1", "identity card 1 is yours",
          "== the standard 12-seat table", "result: the good side wins", "== the main menu", "== the login"}},
        {"rejoin of a running game",
         plan(false),
         "rejoin12.game",
         {kGreeting, "<#RE_CONNECT_1#> 3003 \"lobby-player\""},
         {"<#GET_PJ#>", "<#GET_PJ#>"},
         {"== solo matching", "== the rejoin's loading screen", "== the standard 12-seat table",
          "result: the good side wins", "== the main menu", "== the login"}},
        {"arena 105",
         plan(false, false, 105),
         "",
         {kGreeting, "<#SET_READY#>", "<#P_NAME#> \"lobby-player\""},
         {"<#GET_PJ#>", "<#GET_PJ#>"},
         {"== the arena", "> you take the arena ticket 105", "ready: 6", "== a rule-set table",
          "prompt: identity card", "> you leave the table", "== the main menu", "== the login"}},
        {"arena 102",
         plan(false, false, 102),
         "",
         kUpToTheIdentity,
         {"<#GET_PJ#>", "<#GET_PJ#>"},
         {"== the arena", "> you take the arena ticket 102", "ready: 6", "== a rule-set table",
          "prompt: identity card", "> you open the table's settings", "> you leave the table",
          "== the main menu", "== the login"}},
        {"team as owner",
         plan(false, false, -1, Team::Owner),
         "",
         {"<#TEAM_MATCH_BEGIN#> \"lobby-player\" \"lobby-player\"", "<#SET_READY#>", "<#P_NAME#> \"lobby-player\""},
         {"<#GET_PJ#>", "<#ENTER_TEAM#>", "<#TEAM_MATCH#>", "<#GET_PJ#>"},
         {"== solo matching", "> you open a team room", "== the team room",
          "a team room of your own (mode 0), with the start button", "> you start the team's search",
          "ready: 12", "== the standard 12-seat table", "result: the good side wins", "== the main menu",
          "== the login"}},
        {"invitation accepted",
         plan(false, false, -1, Team::Invited),
         "",
         {"<#TEAM_MATCH_BEGIN#> \"lobby-player\" \"f-ann\"", "<#SET_READY#>", "<#P_NAME#> \"lobby-player\""},
         {"<#GET_PJ#>", "<#AGREE_TEAM#> \"f-ann\"", "<#REF_TEAM#>", "<#GET_PJ#>"},
         {"== the main menu", "> you agree to join the friend's team", "== the team room",
          "a friend's team room, joined (mode 1), no start button", "ready: 12",
          "== the standard 12-seat table", "result: the good side wins", "== the main menu", "== the login"}},
        {"rules 10", rules(10), "", kUpToTheIdentity, {"<#GET_PJ#>", "<#GET_PJ#>"},
         {"> you choose the Bear rules", "> you choose 12 seats", "ready: 12", "== a rule-set table",
          "prompt: identity card", "> you open the table's settings", "> you leave the table",
          "== the main menu", "== the login"}},
        {"rules 2", rules(2), "", kUpToTheIdentity, {"<#GET_PJ#>", "<#GET_PJ#>"},
         {"> you choose the classic rules", "> you choose 6 seats", "ready: 6", "== a rule-set table",
          "prompt: identity card", "> you leave the table", "== the main menu", "== the login"}},
        {"rules 12", rules(12), "", kUpToTheIdentity, {"<#GET_PJ#>", "<#GET_PJ#>"},
         {"> you choose the Bear rules", "> you choose 6 seats", "ready: 6", "== a rule-set table",
          "prompt: identity card", "> you leave the table", "== the main menu", "== the login"}},
    };
}

// The host's statics as a launched application has them, put back after.
class LobbySession : public testsupport::EngineTest, public ::testing::WithParamInterface<Path> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Director::getInstance()->setAnimationInterval(1.0 / 30);
        _saved = {NetContral::gamePort, NetContralForBearGame::gamePort, GameNetControlOfBear::freePlayPort,
                  GameNetControlOfProphet::freePlayPort};
        for (unsigned short port : GameNetControlOfBear::arenaPorts) _saved.push_back(port);
        for (unsigned short port : GameNetControlOfProphet::arenaPorts) _saved.push_back(port);
        _login = {NetContral::loginPort, NetContralOfChat::chatPort};
        // A lobby connection lost is retried sooner, so the wait after the
        // log-out for a retry that must not come is short too.
        _reconnectMs = RQSocketUtil::reconnectIntervalMs;
        RQSocketUtil::reconnectIntervalMs = 300;
        UserData::resetAll();
        PlayerData::resetAll();
        LocalStateData::setupGameRulesOfNoArena(0);
        SFGameNativeInterface::clearCalls();
        // As the application's launch: the channel login's callback, then
        // where it starts.
        YJGameSDKManager::getManager()->createAndSetupLoginCallback();
        KZNotificationManager::getManager()->start();
        engine::Director::getInstance()->runWithScene(LoginScene::create());
    }
    void TearDown() override {
        RQSocketUtil::isCanConnect = false;
        RQSocketUtil::closeConnect();
        NetContralOfChat::closeConnect();
        size_t i = 0;
        for (unsigned short* port : {&NetContral::gamePort, &NetContralForBearGame::gamePort,
                                     &GameNetControlOfBear::freePlayPort, &GameNetControlOfProphet::freePlayPort}) {
            *port = _saved[i++];
        }
        for (unsigned short& port : GameNetControlOfBear::arenaPorts) port = _saved[i++];
        for (unsigned short& port : GameNetControlOfProphet::arenaPorts) port = _saved[i++];
        RQSocketUtil::reconnectIntervalMs = _reconnectMs;
        NetContral::loginPort = _login[0];
        NetContralOfChat::chatPort = _login[1];
        LocalStateData::setupGameRulesOfNoArena(0);
        PlayerData::resetAll();
        UserData::resetAll();
        EngineTest::TearDown();
    }

private:
    std::vector<unsigned short> _saved;
    std::vector<unsigned short> _login;
    int _reconnectMs = 0;
};

// `wanted` appear in `seen` in their order, others between them.
::testing::AssertionResult inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted,
                                   bool prefix = false) {
    size_t at = 0;
    for (const std::string& line : wanted) {
        while (at < seen.size() && (prefix ? seen[at].find(line) == std::string::npos : seen[at] != line)) ++at;
        if (at == seen.size()) return ::testing::AssertionFailure() << "missing, or out of order: " << line;
        ++at;
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> texts(const std::vector<tools::TableRequest>& requests) {
    std::vector<std::string> out;
    for (const auto& request : requests) out.push_back(request.text());
    return out;
}

TEST_P(LobbySession, GoesFromTheLoginThroughTheLobbyToATableAndBack) {
    const Path& path = GetParam();
    std::thread([] {}).join();  // the thread sanitizer's own thread, started before counting
    const int threadsBefore = ProcessStatus::threads();

    std::vector<std::string> trace;
    std::mutex wireMutex;
    std::vector<std::string> wire;
    LobbyGame::Options options;
    options.plan = path.plan;
    if (*path.tableScript) options.tableScript = std::string(WW_SOURCE_DIR "/tools/scripts/") + path.tableScript;
    options.speed = kSpeed;
    options.realSecondsLimit = 120;
    options.trace = [&trace](const std::string& line) { trace.push_back(line); };
    options.serverTrace = [&](const std::string& line) {
        std::lock_guard<std::mutex> lock(wireMutex);
        wire.push_back(line);
    };
    struct ShowOnFailure {
        const std::vector<std::string>& trace;
        std::mutex& mutex;
        const std::vector<std::string>& wire;
        ~ShowOnFailure() {
            if (!::testing::Test::HasFailure()) return;
            std::lock_guard<std::mutex> lock(mutex);
            std::string all;
            for (const std::string& line : trace) all += line + "\n";
            for (const std::string& line : wire) all += "wire: " + line + "\n";
            std::fprintf(stderr, "the trace of the failed session:\n%s", all.c_str());
        }
    } showOnFailure{trace, wireMutex, wire};

    LobbyGame game(options);
    const LobbyGame::Outcome outcome = game.play();
    ASSERT_TRUE(outcome.ok) << outcome.failure;

    // Back at the menu: one scene, the table's state reset, no table open.
    EXPECT_TRUE(outcome.atMenu.reached);
    EXPECT_EQ(outcome.atMenu.scenes, 1u);
    EXPECT_FALSE(outcome.atMenu.tableConnectionOpen);
    EXPECT_EQ(outcome.atMenu.roomId, -1);
    EXPECT_EQ(outcome.atMenu.selfSeat, -1);

    const std::vector<std::string> table = texts(outcome.tableRequests);
    if (path.plan.socialAtMenu) {
        EXPECT_EQ(table, path.table);
    } else {
        EXPECT_TRUE(inOrder(table, path.table)) << ::testing::PrintToString(table);
    }
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front(), path.table.front()) << "the greeting";

    // The lobby: one channel login, the account, then the path's requests;
    // the log-out leaves the server with its connection closed by the client
    // and never opened again.
    const std::vector<std::string> lobby = texts(outcome.lobbyRequests);
    ASSERT_GE(lobby.size(), 2u);
    EXPECT_EQ(lobby[0], "<#LOGIN_YIJIE#> \"desktop\" \"desktop-product\" \"desktop-user\" \"desktop-token\"");
    EXPECT_EQ(lobby[1], "<#READ_MESSAGE#> \"lobby-player\"");
    EXPECT_EQ(std::count_if(lobby.begin(), lobby.end(),
                            [](const std::string& r) { return r.compare(0, 14, "<#LOGIN_YIJIE#") == 0; }),
              1);
    if (path.plan.socialAtMenu) {
        std::vector<std::string> rest(lobby.begin() + 2, lobby.end());
        rest.erase(std::remove(rest.begin(), rest.end(), "<#FRIEND_ONLINE#>"), rest.end());
        EXPECT_EQ(rest, path.lobby);
        EXPECT_NE(std::find(lobby.begin(), lobby.end(), "<#FRIEND_ONLINE#>"), lobby.end())
            << "the friends scene asks who is online";
    } else {
        EXPECT_TRUE(inOrder(lobby, path.lobby)) << ::testing::PrintToString(lobby);
    }
    EXPECT_TRUE(outcome.lobbyClosedByClient);
    EXPECT_EQ(outcome.lobbyConnections, 1) << "a lobby connection after the log-out, or a second login";

    EXPECT_TRUE(inOrder(trace, path.story, true));
    // At most as many as before: a thread of the previous case may still
    // have been on its way out when they were counted, and a receive thread
    // of this one that ended on a server's close may still be leaving.
    EXPECT_TRUE(runUntil([&] { return ProcessStatus::threads() <= threadsBefore; }, 5))
        << ProcessStatus::threads() << " threads, " << threadsBefore << " before the session: one outlived it";
}

INSTANTIATE_TEST_SUITE_P(Paths, LobbySession, ::testing::ValuesIn(paths()),
                         [](const ::testing::TestParamInfo<Path>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

}  // namespace

namespace {

class LobbySessionFails : public LobbySession {};

// No lobby server at the address: the session stops at the login scene and
// names the address, without waiting for its real-time limit.
TEST_F(LobbySessionFails, AnUnreachableLobbyServerIsNamed) {
    // A port bound but never listened on refuses every connection, and no
    // other listener (a test beside this one) can take it meanwhile.
    struct RefusingPort {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int port = -1;
        RefusingPort() {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof address;
            if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
                port = ntohs(address.sin_port);
            }
        }
        ~RefusingPort() {
            if (fd >= 0) ::close(fd);
        }
    } refusing;
    ASSERT_GT(refusing.port, 0);
    const int closed = refusing.port;
    LobbyGame::Options options;
    options.plan = plan(true);
    options.speed = kSpeed;
    options.lobbyHost = "127.0.0.1";
    options.lobbyPort = static_cast<uint16_t>(closed);
    options.realSecondsLimit = 60;
    LobbyGame game(options);
    const LobbyGame::Outcome outcome = game.play();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failure, "no lobby server answered the login at 127.0.0.1:" + std::to_string(closed));
    EXPECT_FALSE(outcome.reachedTable);
    EXPECT_LT(outcome.realSeconds, 30);
}

}  // namespace

namespace {

// A lobby script that fails while it runs (a rule's answer names a value
// the script never set) fails the session at once, saying why, though the
// script's own steps would have waited on for minutes.
TEST_F(LobbySessionFails, AFailingLobbyScriptEndsTheSessionWithItsReason) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ww-lobby-fails-" + std::to_string(::getpid()) + ".lobby");
    std::ofstream(file) << "on <#PAIHANG#> send <#PAIHANG#> $ranking\n"
                           "expect <#LOGIN_YIJIE#> timeout=60\n"
                           "send <#LOGIN_RES#> 1 $userId $guide\n"
                           "expect <#READ_MESSAGE#> timeout=10\n"
                           "send <#READ_MESSAGE#> $account\n"
                           "wait 900\n";
    LobbyGame::Options options;
    options.plan = plan(true);
    options.lobbyScript = file.string();
    options.speed = kSpeed;
    options.realSecondsLimit = 60;
    LobbyGame game(options);
    const LobbyGame::Outcome outcome = game.play();
    std::filesystem::remove(file);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failure, "the lobby script failed: line 1: unknown name $ranking");
    EXPECT_FALSE(outcome.reachedTable);
    EXPECT_LT(outcome.realSeconds, 30);
}

}  // namespace
