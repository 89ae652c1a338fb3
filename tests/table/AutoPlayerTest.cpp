// The desktop host's automatic player at a real standard table: it answers
// every showing of the vote prompt, the sheriff run-off included.
#include "AutoPlayer.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "TableSceneTest.h"

using testsupport::WireFields;

namespace {

class AutoPlayerTest : public TableSceneTest {
protected:
    // Runs the table and the player for `seconds` of game time.
    void playAlong(AutoPlayer& player, double seconds) {
        auto* director = engine::Director::getInstance();
        for (int frame = 0; frame < static_cast<int>(seconds * 10); ++frame) {
            runFrames(1, 0.1f);
            player.act(director->getTotalTime());
        }
    }
};

TEST_F(AutoPlayerTest, EveryShowingOfTheVotePromptGetsAVoteTheSheriffRunOffToo) {
    std::vector<std::string> said;
    AutoPlayer player([&said](const std::string& line) { said.push_back(line); });
    connect();
    ASSERT_NE(startScene(), nullptr);
    serverSays({"<#SELF_IDENTITY#>", kSelf, PlayerData::IDENTITY_VILLAGER});
    serverSays({"<#CLOSE_EYES#>"});
    playAlong(player, 1);
    // Seats 2 and 5 stand, the vote ties, the tie-break vote follows on the same day.
    serverSays({{"<#SHERIFF_ALL#>", 2, 2, 5}, {"<#VOTER_1#>"}});
    playAlong(player, 3);
    serverSays(WireFields{"<#SHERIFF_ELECTED#>"});
    playAlong(player, 1);
    serverSays({{"<#SHERIFF_ALL#>", 2, 2, 5}, {"<#VOTER_1#>"}});
    playAlong(player, 3);
    NetContral::setReady(true);
    EXPECT_TRUE(server.expect(connection, {"<#SELECT_SHERIFF_ID#>", 2}));
    EXPECT_TRUE(server.expect(connection, {"<#SELECT_SHERIFF_ID#>", 2}));
    EXPECT_TRUE(server.expect(connection, {"<#SET_READY#>"}));
}

}  // namespace
