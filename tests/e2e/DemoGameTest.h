#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "DemoGame.h"
#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "GameSocketUtilOfBear.h"
#include "GameSocketUtilOfProphet.h"
#include "LocalStateData.h"
#include "MainMenuScene.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"
#include "PlayerData.h"
#include "ProcessStatus.h"
#include "RQSocketUtilBear.h"
#include "RQSocketUtilMain.h"
#include "UserData.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"

// A desktop-host demo game in a test: the application's frame interval, a
// logged-in user, a fresh table state, and the table servers' addresses put
// back afterwards.
class DemoGameTest : public testsupport::EngineTest {
public:
    static constexpr const char* kUser = "e2e-player";
    // Game time per real second: fast, with room for the sanitizer builds
    // to keep pace with the server's clock.
    static constexpr double kSpeed = 10;

    // The local seat's greetings: matching, and the rejoin of `room`.
    static std::string matchGreeting() { return std::string("<#MATCH_BEGIN#> \"") + kUser + "\""; }
    static std::string rejoinGreeting(int room) {
        return "<#RE_CONNECT_2#> " + std::to_string(room) + " \"" + kUser + "\"";
    }

    // What a game showed the player (the trace) and what went over the wire
    // (the bundled server's own record, written on its thread); a failed
    // test prints both when it goes.
    class Record {
    public:
        explicit Record(DemoGame::Options& options) {
            options.trace = [this](const std::string& line) { _trace.push_back(line); };
            options.serverTrace = [this](const std::string& line) {
                std::lock_guard<std::mutex> lock(_mutex);
                _wire.push_back(line);
            };
        }
        ~Record() {
            if (!::testing::Test::HasFailure()) return;
            std::lock_guard<std::mutex> lock(_mutex);
            std::string all;
            for (const std::string& line : _trace) all += line + "\n";
            for (const std::string& line : _wire) all += "wire: " + line + "\n";
            std::fprintf(stderr, "the trace of the failed game:\n%s", all.c_str());
        }
        Record(const Record&) = delete;
        Record& operator=(const Record&) = delete;

        const std::vector<std::string>& trace() const { return _trace; }
        std::vector<std::string> wire() const {
            std::lock_guard<std::mutex> lock(_mutex);
            return _wire;
        }
        // The first trace line at or after `from` that holds `text`; the
        // trace's size when none does.
        size_t at(const std::string& text, size_t from = 0) const { return find(_trace, text, from, false); }
        // The same over the wire, by the start of its lines.
        size_t onWire(const std::string& start, size_t from = 0) const { return find(wire(), start, from, true); }
        size_t wireSize() const { return wire().size(); }

    private:
        static size_t find(const std::vector<std::string>& lines, const std::string& text, size_t from, bool prefix) {
            for (size_t i = from; i < lines.size(); ++i) {
                if (prefix ? lines[i].compare(0, text.size(), text) == 0 : lines[i].find(text) != std::string::npos) {
                    return i;
                }
            }
            return lines.size();
        }
        std::vector<std::string> _trace;
        mutable std::mutex _mutex;
        std::vector<std::string> _wire;
    };

protected:
    // The requests the bundled server received, as texts, after checking
    // that there was one greeting per connection: `greeting` on the first,
    // the rejoin greeting `rejoin` on the second.
    static std::vector<std::string> requestsOnTwoConnections(const DemoGame::Outcome& outcome,
                                                             const std::string& greeting, const std::string& rejoin) {
        std::vector<std::string> requests;
        int connections = 0;
        for (const auto& request : outcome.requests) {
            requests.push_back(request.text());
            connections = std::max(connections, request.connection + 1);
            if (request.tag == "<#RE_CONNECT_2#>") {
                EXPECT_EQ(request.connection, 1) << request.text();
            }
        }
        EXPECT_EQ(connections, 2);
        if (requests.empty()) {
            ADD_FAILURE() << "no request reached the server";
            return requests;
        }
        EXPECT_EQ(requests[0], greeting);
        EXPECT_EQ(outcome.requests[0].connection, 0);
        EXPECT_NE(std::find(requests.begin(), requests.end(), rejoin), requests.end()) << rejoin;
        return requests;
    }

    // On the wire: the drop, then the rejoin greeting answered by the
    // snapshot, and no snapshot before.
    static void expectTheDropAnsweredByASnapshot(const Record& record) {
        const size_t drop = record.onWire("server: dropping the connection");
        const size_t greeting = record.onWire("client -> <#RE_CONNECT_2#>", drop);
        const size_t snapshot = record.onWire("server -> <#READ_ALL_MESSAGE#>", greeting);
        EXPECT_LT(snapshot, record.wireSize()) << "drop " << drop << ", rejoin greeting " << greeting;
        EXPECT_EQ(record.onWire("server -> <#READ_ALL_MESSAGE#>"), snapshot) << "a snapshot before the rejoin";
    }

    // The trace holds these lines in this order.
    static void expectInThisOrder(const Record& record, const std::vector<std::string>& story) {
        size_t told = 0;
        for (const std::string& line : story) {
            told = record.at(line, told);
            ASSERT_LT(told, record.trace().size()) << "not in this order: " << line;
        }
    }

    // Back at the menu with the table state reset, the table's connection
    // (`state`) closed and no thread of the game left (at most as many as
    // `threadsBefore`: a thread of the previous case may still have been on
    // its way out when they were counted).
    void expectBackAtTheMenuWithNothingLeft(int threadsBefore, Connection::State (*state)()) {
        EXPECT_NE(dynamic_cast<MainMenuScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_EQ(PlayerData::gameState, 0);
        EXPECT_EQ(PlayerData::roomID, -1);
        EXPECT_EQ(PlayerData::selfSeatId, -1);
        EXPECT_EQ(PlayerData::sayId, -1);
        EXPECT_EQ(PlayerData::sheriffId, -1);
        EXPECT_EQ(PlayerData::worfkingSeatId, -1);
        EXPECT_EQ(PlayerData::whiteWorfKillSeatId, -1);
        EXPECT_EQ(PlayerData::knightEnemySeatId, -1);
        EXPECT_FALSE(PlayerData::isConnecting);
        for (int s = 0; s < PlayerData::SEAT_COUNT; ++s) {
            EXPECT_FALSE(PlayerData::allPlayerDie[s]) << s;
            EXPECT_TRUE(PlayerData::allPlayerName[s].empty()) << s;
        }
        EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
        EXPECT_EQ(state(), Connection::State::Closed);
        EXPECT_TRUE(runUntil([&] { return ProcessStatus::threads() <= threadsBefore; }, 5))
            << ProcessStatus::threads() << " threads, " << threadsBefore << " before the game";
    }

    void SetUp() override {
        EngineTest::SetUp();
        // The frame interval the application sets on launch.
        engine::Director::getInstance()->setAnimationInterval(1.0 / 30);
        _addresses = Addresses::now();
        UserData::resetAll();
        UserData::userID = kUser;
        PlayerData::resetAll();
    }
    void TearDown() override {
        RQSocketUtilMain::closeConnect();
        RQSocketUtilBear::closeConnect();
        GameSocketUtilOfBear::closeConnect();
        GameSocketUtilOfProphet::closeConnect();
        _addresses.restore();
        LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_12);
        PlayerData::resetAll();
        UserData::resetAll();
        EngineTest::TearDown();
    }

private:
    // The four tables' server addresses, as the host points them.
    struct Addresses {
        std::string standard12Ip, bear12Ip, bear6Ip, standard6Ip;
        unsigned short standard12Port = 0, bear12Port = 0, bear6Port = 0, standard6Port = 0;
        static Addresses now() {
            return {NetContral::gameIp,          NetContralForBearGame::gameIp,  GameNetControlOfBear::gameIp,
                    GameNetControlOfProphet::gameIp, NetContral::gamePort,       NetContralForBearGame::gamePort,
                    GameNetControlOfBear::freePlayPort, GameNetControlOfProphet::freePlayPort};
        }
        void restore() const {
            NetContral::gameIp = standard12Ip;
            NetContral::gamePort = standard12Port;
            NetContralForBearGame::gameIp = bear12Ip;
            NetContralForBearGame::gamePort = bear12Port;
            GameNetControlOfBear::gameIp = bear6Ip;
            GameNetControlOfBear::freePlayPort = bear6Port;
            GameNetControlOfProphet::gameIp = standard6Ip;
            GameNetControlOfProphet::freePlayPort = standard6Port;
        }
    };
    Addresses _addresses;
};
