// The desktop host's lobby trace, fed the chat records the chat connection
// hands to the main thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyTrace.h"
#include "RQSocketUtilOfChat.h"
#include "UserData.h"
#include "support/EngineTest.h"
#include "support/LobbyScript.h"

namespace {

class LobbyTraceChat : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UserData::resetAll();
    }
    void TearDown() override {
        UserData::resetAll();
        EngineTest::TearDown();
    }

    // `count` records arrive within one frame, then the trace looks.
    void arrive(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string text = "line " + std::to_string(++_sent);
            RQSocketUtilOfChat::addReceivedMessage(testsupport::ChatScript::record("Ann", text));
        }
        trace.observe(0);
    }

    std::vector<std::string> chatLines() const {
        std::vector<std::string> out;
        for (const std::string& line : _lines) {
            const size_t at = line.find("chat: ");
            if (at != std::string::npos) out.push_back(line.substr(at + 6));
        }
        return out;
    }

    static std::vector<std::string> sent(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back("Ann: line " + std::to_string(i));
        return out;
    }

    std::vector<std::string> _lines;
    int _sent = 0;
    LobbyTrace trace{[this](const std::string& line) { _lines.push_back(line); }};
};

// The kept list stops growing at its cap and drops its oldest record for
// each new one: every line is still told once, in order, and a frame that
// brought more than the list keeps tells the newest it kept.
TEST_F(LobbyTraceChat, EveryLineIsToldOnceAlsoPastTheKeptNumber) {
    trace.observe(0);
    const int cap = static_cast<int>(RQSocketUtilOfChat::kMaxKeptMessages);
    arrive(cap - 2);
    for (int i = 0; i < 5; ++i) arrive(1);  // across the cap, one a frame
    arrive(3);
    EXPECT_EQ(chatLines(), sent(1, cap + 6));

    _lines.clear();
    arrive(cap + 10);  // one frame: the oldest ten were dropped before it looked
    EXPECT_EQ(chatLines(), sent(cap + 17, 2 * cap + 16));

    // A new account starts its list and its count again.
    _lines.clear();
    UserData::resetAll();
    _sent = 0;
    arrive(2);
    EXPECT_EQ(chatLines(), sent(1, 2));
}

}  // namespace
