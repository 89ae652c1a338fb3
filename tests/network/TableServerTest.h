#pragma once

#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

// A scripted table server with the standard facade pointed at it, a logged-in
// user "u42", and the lobby requests recorded instead of sent.
class TableServerTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts matching on the standard table and waits until the connection
    // `c` is open and greeted.
    void openMatch(size_t c = 0);
    // Sends "<#DAY_TIME#>" with `marker` on `c` and runs frames until it has
    // been applied: everything the server sent before it has been handled.
    bool sync(size_t c, int marker);

    testsupport::ScriptedServer _server;
    std::vector<std::string> _lobbyRequests;
};
