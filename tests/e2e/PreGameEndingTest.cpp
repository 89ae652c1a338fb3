// The desktop host's demo against table servers that end the connection
// before the game begins: each ending is told for what it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "DemoGame.h"
#include "DemoGameTest.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "engine/Engine.h"
#include "UserData.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace {

// Plays a table script that stops short of a table and hands the demo's failure text back, so that
// one test can compare the wording of several endings.
class PreGameEnding : public DemoGameTest {
protected:
    // The demo's failure with the bundled server playing `steps`.
    std::string failureWith(const std::string& steps) {
        const std::string path = writablePath() + "/pregame.game";
        {
            // The inner block closes the file, and so flushes it, before the game is given its
            // path. Opening truncates, so a later case never sees the steps of an earlier one.
            std::ofstream file(path);
            file << "identities 1 0 3 1 4 0 2 1 5 0 1 0\nroom 7\n" << steps;
        }
        DemoGame::Options options;
        options.scriptPath = path;
        options.speed = 10;
        options.realSecondsLimit = 30;
        DemoGame game(options);
        const DemoGame::Outcome outcome = game.play();
        // These checks don't stop the function, so the failure text still reaches the caller's
        // comparison.
        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.reachedTable);
        return outcome.failure;
    }
};

TEST_F(PreGameEnding, EachEndBeforeTheGameSaysWhatHappened) {
    {
        SCOPED_TRACE("nobody answers");
        int port;
        {
            // The server lives only for this block: it lends a port number and is destroyed before
            // the demo connects there.
            testsupport::ScriptedServer gone;
            port = gone.port();
        }
        DemoGame::Options options;
        options.serverHost = "127.0.0.1";
        options.serverPort = static_cast<uint16_t>(port);
        options.realSecondsLimit = 30;
        DemoGame game(options);
        const DemoGame::Outcome outcome = game.play();
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.failure, "no table server answered at 127.0.0.1:" + std::to_string(port));
    }
    struct Case {
        const char* what;
        const char* steps;
        std::string failure;  // after "the table server at 127.0.0.1:PORT "
    } cases[] = {
        {"closed while matching", "send <#MATCH_OK#>\nsend <#MATCH_NUM#> 4\n",
         "answered, then the connection ended while matching: the server closed the connection"},
        {"closed during the ready check", "send <#MATCH_OK#>\nsend <#MATCH_NUM#> 12\nsend <#READY_OK#> $self\n",
         "answered, then the connection ended during the ready check: the server closed the connection"},
        {"closed before anything", "wait 0.1\n",
         "answered, then the connection ended before matching began: the server closed the connection"},
        {"the room closed", "send <#MATCH_OK#>\nsend <#CLOSE_ROOM#>\nwait 5\n", "closed the room before the game began"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases play one after another within one test, so player state left by the previous
        // game is cleared first.
        PlayerData::resetAll();
        const std::string failure = failureWith(c.steps);
        const std::string prefix = "the table server at 127.0.0.1:";
        // A failure shorter than the prefix, even an empty one, compares unequal here and ends the
        // test.
        ASSERT_EQ(failure.compare(0, prefix.size(), prefix), 0) << failure;
        // The port changes from run to run, so it is skipped: the prefix is 30 characters long, so
        // with port 40123 the space is found at 35 and the compared text starts at 36.
        const size_t space = failure.find(' ', prefix.size());
        // Without this stop, npos + 1 would wrap to 0 and the whole message would be compared.
        ASSERT_NE(space, std::string::npos) << failure;
        EXPECT_EQ(failure.substr(space + 1), c.failure);
    }
}

}  // namespace
