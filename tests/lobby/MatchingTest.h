#pragma once

#include <string>
#include <vector>

#include "WidgetLookup.h"
#include "engine/Engine.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace lobbytest {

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
    int _sync = 100;
    std::vector<unsigned short> _saved;
};

}  // namespace lobbytest
