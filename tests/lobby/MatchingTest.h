#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WidgetLookup.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace lobbytest {

// Every table facade (both rule sets, free play and every arena level) pointed
// at `port` on 127.0.0.1 for this object's life; at its end their connections
// are closed and their addresses restored.
class TableServerPorts {
public:
    explicit TableServerPorts(unsigned short port);
    ~TableServerPorts();
    TableServerPorts(const TableServerPorts&) = delete;
    TableServerPorts& operator=(const TableServerPorts&) = delete;

private:
    std::vector<unsigned short> _saved;
};

// The table server sends `messages` on `c`, then a marker ("<#MATCH_NUM#>"
// with a number of its own); returns once the client applied the marker, so
// every message before it too. `runUntil` runs frames until its condition holds.
::testing::AssertionResult tableSays(testsupport::ScriptedServer& table, size_t c,
                                     const std::vector<testsupport::WireFields>& messages,
                                     const std::function<bool(const std::function<bool()>&)>& runUntil);

// The matching screens on the manual clock against one scripted table
// server: every table facade (both rule sets, free play and every arena
// level) connects to it, so the server sees what the screen sends through
// the real table connection and its answers come back through the real
// decoders. Fails a test whose views looked up a name the shipped layouts lack.
class MatchingTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `scene` as the only scene, one frame in.
    void runScene(engine::Scene* scene);
    engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }
    template <class S>
    S* runningAs() const {
        return dynamic_cast<S*>(running());
    }
    // The table of `rules` runs: its own scene class, made for that rules type.
    ::testing::AssertionResult tableOfRulesRuns(int rules) const;
    // Waits for connection `c` and its greeting "<#MATCH_BEGIN#>" with the user id.
    ::testing::AssertionResult expectMatchBegin(size_t c);
    // The server sends `messages` on `c`; returns once the client applied them.
    void serverSays(size_t c, const std::vector<testsupport::WireFields>& messages);
    // Runs the 0.1 s polls for `seconds` of game time.
    void play(double seconds) { advance(seconds, 0.1f); }
    static std::string textOf(engine::Node* root, const std::string& name);
    // The picture toasts shown on the running scene, in order.
    std::vector<std::string> toasts() const;

    testsupport::ScriptedServer table;

private:
    std::unique_ptr<TableServerPorts> _ports;
};

}  // namespace lobbytest
