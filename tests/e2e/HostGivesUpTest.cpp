// The desktop host when its table server is gone or only listens: the table
// goes on rejoining, and after 30 s of real time without an answered
// connection the host gives up and says which it was. The host's clock is
// driven here: it stands still until the case's server has done its part,
// then moves a fixed step each frame, so the 30 s pass in a known number of
// frames whatever the machine's speed.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "DemoGame.h"
#include "DemoGameTest.h"
#include "PlayerData.h"
#include "support/ScriptedServer.h"

using testsupport::ScriptedServer;
using testsupport::WireFields;

namespace {

constexpr int kRoom = 7;
constexpr int kSelf = 3;
// Real seconds per frame of the host's clock: 30 s are 3000 frames, that is
// 100 s of game time, some 50 rejoins of the table (one per 2 s).
constexpr double kClockStep = 0.01;

// The host's clock: still while `running` says no, then kClockStep a frame
// (the host reads it once a frame). Should a case never get going, a minute
// of the system's time ends the host's every limit at once: a failure, not a
// hang.
std::function<double()> clockFrom(std::function<bool()> running) {
    const auto start = std::chrono::steady_clock::now();
    return [running, start, now = 0.0]() mutable {
        if (std::chrono::steady_clock::now() - start > std::chrono::minutes(1)) return 1e9;
        return running() ? now += kClockStep : now;
    };
}

class HostGivesUp : public DemoGameTest {
protected:
    // The host plays against `server` until it gives up. The server seats the
    // player and starts the first night; when the player sees the night
    // fall, `onNight` does to the server what the case needs.
    DemoGame::Outcome play(std::unique_ptr<ScriptedServer>& server, const std::function<void()>& onNight) {
        std::thread seating([&server] { seat(*server); });
        bool night = false;
        DemoGame::Options options = against(*server, [&night] { return night; });
        options.trace = [&](const std::string& line) {
            trace.push_back(line);
            if (!night && line.find("night falls") != std::string::npos) {
                night = true;
                seating.join();
                onNight();
            }
        };
        DemoGame game(options);
        const DemoGame::Outcome outcome = game.play();
        if (seating.joinable()) seating.join();
        return outcome;
    }

    // The demo against `server`, fast, on the host's clock that runs once
    // `running` says so; the trace kept.
    DemoGame::Options against(const ScriptedServer& server, std::function<bool()> running) {
        DemoGame::Options options;
        options.serverHost = "127.0.0.1";
        options.serverPort = static_cast<uint16_t>(server.port());
        options.speed = 50;
        options.realClock = clockFrom(std::move(running));
        options.trace = [this](const std::string& line) { trace.push_back(line); };
        return options;
    }

    size_t linesWith(const std::string& text) const {
        size_t count = 0;
        for (const std::string& line : trace) count += line.find(text) != std::string::npos;
        return count;
    }

    std::vector<std::string> trace;

private:
    // What a table server says from the greeting to the first night.
    static void seat(ScriptedServer& server) {
        if (!server.waitForConnections(1)) return;
        EXPECT_TRUE(server.expect(0, {"<#MATCH_BEGIN#>", kUser}));
        std::vector<WireFields> messages = {{"<#MATCH_OK#>"},      {"<#MATCH_NUM#>", 12}, {"<#READY_OK#>", kSelf},
                                            {"<#GAME_BEGIN#>", kRoom}, {"<#GAME_OK#>"}};
        WireFields names = {"<#U_HEAD_LV_NAME#>", 12};
        for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) {
            for (const auto& field : WireFields{"p" + std::to_string(seat + 1), "nopic", 1, 0, 0}) {
                names.push_back(field);
            }
        }
        messages.push_back(names);
        messages.push_back({"<#DAY_TIME#>", 1});
        messages.push_back({"<#SELF_IDENTITY#>", kSelf, PlayerData::IDENTITY_VILLAGER});
        messages.push_back({"<#CLOSE_EYES#>"});
        for (const WireFields& message : messages) server.send(0, message);
    }
};

TEST_F(HostGivesUp, AServerGoneMidGameIsGivenUpOnAfterThirtySecondsOfRejoins) {
    auto server = std::make_unique<ScriptedServer>();
    const std::string address = "127.0.0.1:" + std::to_string(server->port());
    // The server goes away whole: its connection and its listener.
    const DemoGame::Outcome outcome = play(server, [&server] { server.reset(); });

    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.reachedTable);
    std::smatch attempts;
    ASSERT_TRUE(std::regex_match(outcome.failure, attempts,
                                 std::regex("the table server at " + address + R"( is gone \((\d+) rejoin attempts failed\))")))
        << outcome.failure;
    // One rejoin per 2 s of game time for 30 s of the host's clock.
    const int rejoins = std::stoi(attempts[1]);
    EXPECT_GE(rejoins, 40);
    EXPECT_LE(rejoins, 51);
    EXPECT_EQ(linesWith("connected to the table server"), 1u);
    EXPECT_EQ(linesWith("the table connection dropped"), 1u);
}

TEST_F(HostGivesUp, AListenerThatNeverAnswersIsNamedAsSuch) {
    {
        SCOPED_TRACE("while matching");
        ScriptedServer listener;
        // The clock runs once the greeting has reached the listener.
        DemoGame game(
            against(listener, [&listener] { return listener.connectionCount() > 0 && !listener.received(0).empty(); }));
        const DemoGame::Outcome outcome = game.play();
        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.reachedTable);
        EXPECT_TRUE(listener.expect(0, {"<#MATCH_BEGIN#>", kUser}));
        EXPECT_EQ(outcome.failure, "127.0.0.1:" + std::to_string(listener.port()) +
                                       " accepted the connection but never answered the greeting");
        EXPECT_EQ(linesWith("connected to the table server"), 0u);
    }
    {
        SCOPED_TRACE("rejoining in the game");
        trace.clear();
        PlayerData::resetAll();
        auto server = std::make_unique<ScriptedServer>();
        const std::string address = "127.0.0.1:" + std::to_string(server->port());
        // The connection drops; the listener takes the rejoin and says nothing.
        const DemoGame::Outcome outcome = play(server, [&server] { server->drop(0); });
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.reachedTable);
        EXPECT_EQ(outcome.failure, address + " accepted the connection but never answered the greeting");
        ASSERT_TRUE(server->waitForConnections(2));
        EXPECT_TRUE(server->expect(1, {"<#RE_CONNECT_2#>", kRoom, kUser}));
        EXPECT_EQ(linesWith("connected to the table server"), 1u);
    }
}

}  // namespace
