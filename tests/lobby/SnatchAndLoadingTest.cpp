/*
 * Drives the identity-snatch stage and the loading scene against a scripted table server, checking
 * the messages they send and the scene that follows. Where a connection is needed, the rule set
 * goes into LocalStateData first, then matching opens the connection, and then the scene is run on
 * it. A game start or a ready snapshot leads to the table of the current rule set, while a closed
 * connection without a game leads back to a lone main menu after five seconds. Connections are
 * numbered from 0 within a test, so loops carry an index `c` and wait for PlayerData::isConnecting
 * to fall before opening the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadingScene.h"
#include "LocalStateData.h"
#include "MainMenuScene.h"
#include "MatchNetControl.h"
#include "MatchingTest.h"
#include "PayData.h"
#include "PlayerData.h"
#include "SnatchIdCardNode.h"
#include "SnatchIdentityScene.h"
#include "UserData.h"
#include "engine/Sprite.h"
#include "support/TouchHelper.h"

using lobbytest::MatchingTest;
using testsupport::pressByName;

namespace {

class SnatchStage : public MatchingTest {
protected:
    // The table connection of `rules` open, as matching leaves it, and the stage on.
    SnatchIdentityScene* open(int rules = 0, size_t c = 0) {
        // The rule set is stored before the stage is created, because the stage's wolf card
        // picture depends on it.
        LocalStateData::setupGameRulesOfNoArena(rules);
        startTable(rules, c);
        auto* stage = SnatchIdentityScene::create();
        runScene(stage);
        return stage;
    }
    // This is a separate void helper because gtest's ASSERT macros return without a value. A
    // failure leaves this helper only; open() still goes on to create the stage.
    void startTable(int rules, size_t c) {
        MatchNetControl::isMatchingGames(rules, true);
        ASSERT_TRUE(expectMatchBegin(c));
        ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    }
    bool tapCard(SnatchIdentityScene* stage, int index) { return pressByName("btn", stage->cards()[index]); }
    // Lists the card states in card order, so one comparison covers all three. In these tests 1
    // can be claimed, 2 is the player's own successful claim, 3 is closed, and 0 is a card named
    // by a later <#SNATCH_IDENTITY#>.
    std::vector<int> states(SnatchIdentityScene* stage) const {
        std::vector<int> found;
        for (SnatchIdCardNode* card : stage->cards()) found.push_back(card->getCardState());
        return found;
    }
};

TEST_F(SnatchStage, AClaimGoesOutOnceAndOnlyWithEnoughDiamonds) {
    SnatchIdentityScene* stage = open();
    ASSERT_EQ(stage->cards().size(), 3u);
    // The order is that of the cards, so index 1, the card tapped below, costs paySnatchID_min.
    const int prices[] = {PayData::paySnatchID_wolf, PayData::paySnatchID_min, PayData::paySnatchID_god};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(textOf(stage->cards()[k], "txt_money"), "x" + std::to_string(prices[k]));

    // One diamond short gives the toast. A claim sent here by mistake would be left over and
    // caught by expectNothingMore() below.
    UserData::money = PayData::paySnatchID_min - 1;
    ASSERT_TRUE(tapCard(stage, 1));
    EXPECT_EQ(toasts(), std::vector<std::string>{"commonImage/toast_zuanShiBuZu.png"});
    UserData::money = PayData::paySnatchID_min;
    ASSERT_TRUE(tapCard(stage, 1));
    EXPECT_TRUE(table.expect(0, {"<#SELECT_IDENTITY#>", 1}));
    // Until the answer, no second claim on any card.
    UserData::money = 5000;
    // With 5000 diamonds the price no longer stands in the way, so the pending claim alone must
    // hold these taps back. Their results go unchecked; what counts is that the server receives
    // nothing.
    tapCard(stage, 1);
    tapCard(stage, 2);
    // The second field is the card and the last is the outcome: 0 refuses and leaves every card at
    // state 1, 1 accepts.
    serverSays(0, {{"<#SELECT_IDENTITY#>", 1, 0}});  // refused
    play(0.2);
    EXPECT_TRUE(table.expectNothingMore(0));
    EXPECT_EQ(states(stage), (std::vector<int>{1, 1, 1}));
    // After a failure the card can be claimed again.
    ASSERT_TRUE(tapCard(stage, 1));
    EXPECT_TRUE(table.expect(0, {"<#SELECT_IDENTITY#>", 1}));
    serverSays(0, {{"<#SELECT_IDENTITY#>", 1, 1}});
    play(0.2);
    // One accepted claim settles the whole row: card 1 becomes the player's own, and the other two
    // close.
    EXPECT_EQ(states(stage), (std::vector<int>{3, 2, 3}));
    // Closed cards keep their price shown; the claimed one shows its sign.
    EXPECT_TRUE(WidgetLookup::find(stage->cards()[0], "s_zs")->isVisible());
    EXPECT_FALSE(WidgetLookup::find(stage->cards()[1], "s_zs")->isVisible());
    EXPECT_EQ(WidgetLookup::findAs<engine::Sprite>(stage->cards()[1], "s_sign")->getTextureName(),
              "SnatchIdentityScene/sis_sign_qiangdao.png");
    // Taps off the available state send nothing.
    for (int k = 0; k < 3; ++k) tapCard(stage, k);
    serverSays(0, {{"<#SNATCH_IDENTITY#>", 0, 0, 1}});
    play(0.2);
    // Card 0 goes from 3 to 0, so a closed card can still change when the server names it; the
    // other two keep their states.
    EXPECT_EQ(states(stage), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(WidgetLookup::findAs<engine::Sprite>(stage->cards()[0], "s_sign")->getTextureName(),
              "SnatchIdentityScene/sis_sign_guang.png");
    EXPECT_TRUE(table.expectNothingMore(0));

    serverSays(0, {{"<#GAME_BEGIN#>", 3}});
    play(0.2);
    EXPECT_TRUE(tableOfRulesRuns(0));
}

TEST_F(SnatchStage, TheGameStartOpensTheTableOfTheRuleSet) {
    // Index of the current connection. It grows by one per rule set, so the last of the four runs
    // on connection 3.
    size_t c = 0;
    for (int rules : {0, 2, 10, 12}) {
        SCOPED_TRACE("rules " + std::to_string(rules));
        open(rules, c);
        serverSays(c, {{"<#GAME_BEGIN#>", 3}});
        play(0.2);
        EXPECT_TRUE(tableOfRulesRuns(rules));
        // The table plays on the stage's connection.
        EXPECT_EQ(table.connectionCount(), c + 1);
        EXPECT_FALSE(table.closedByClient(c));
        // The wait is needed because startTable() waits for isConnecting to become true; a value
        // left over from this round would satisfy it at once.
        table.drop(c);
        ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
        runScene(engine::Scene::create());
        ++c;
    }
}

TEST_F(SnatchStage, TheCountdownShowsSecondsDownToZeroAndTheWolfCardFollowsTheRuleSet) {
    SnatchIdentityScene* stage = open(10);
    EXPECT_EQ(WidgetLookup::findAs<engine::Sprite>(stage->cards()[0], "s_idBox")->getTextureName(),
              "SnatchIdentityScene/sis_card_lang1.png");
    // The clock starts at 15: after 1.05 s it shows 14, and after 15.05 s in total it shows 0. The
    // extra 0.05 s keeps the checks off the exact second. Three more seconds must not take it
    // below zero.
    advance(1.05, 0.05f);
    EXPECT_EQ(textOf(stage, "txt_time"), "14s");
    advance(14.0, 0.05f);
    EXPECT_EQ(textOf(stage, "txt_time"), "0s");
    advance(3.0, 0.05f);
    EXPECT_EQ(textOf(stage, "txt_time"), "0s");
    EXPECT_NE(runningAs<SnatchIdentityScene>(), nullptr);  // an open connection still waits

    table.drop(0);
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    LocalStateData::setupGameRulesOfNoArena(2);
    runScene(engine::Scene::create());
    auto* standard = SnatchIdentityScene::create();
    // Pushed over a blank scene so that the stack holds two. The count of 1 at the end then proves
    // that the whole stack was replaced, not merely popped. The zero-length frame brings the stage
    // on without using up any of its five seconds.
    engine::Director::getInstance()->pushScene(standard);
    runFrames(1, 0);
    EXPECT_EQ(WidgetLookup::findAs<engine::Sprite>(standard->cards()[0], "s_idBox")->getTextureName(),
              "SnatchIdentityScene/sis_card_lang0.png");
    // Closed for 5 s with no game: back to a new menu, matching state cleared.
    PlayerData::isMatching = true;
    // 4.8 s stays under the five-second limit and the further 0.4 s makes 5.2 s, so the two checks
    // enclose it.
    advance(4.8, 0.1f);
    EXPECT_NE(runningAs<SnatchIdentityScene>(), nullptr);
    advance(0.4, 0.1f);
    EXPECT_NE(runningAs<MainMenuScene>(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u) << "the menu alone";
    EXPECT_FALSE(PlayerData::isMatching);
}

class ReconnectLoading : public MatchingTest {};

TEST_F(ReconnectLoading, TheRejoinGoesThroughTheFacadeOfTheArenaTypeThenTheRulesType) {
    // `sent` tells whether a rejoin must go out. An arena decides before the rules type does: {0,
    // 104} has to use the connection of rules 2. Arena 107 lies outside both ranges, so nothing is
    // sent even though rules 12 has an open table.
    const struct {
        int rules, arena;
        bool sent;
    } cases[] = {{0, -1, true},  {2, -1, true},  {10, -1, true}, {12, -1, true}, {1, -1, false},
                 {2, 105, true}, {0, 104, true}, {12, 102, true}, {0, 101, true}, {12, 107, false}};
    size_t c = 0;
    PlayerData::roomID = 31;
    for (const auto& k : cases) {
        SCOPED_TRACE("rules " + std::to_string(k.rules) + " arena " + std::to_string(k.arena));
        // Open the connection that the case's rejoin must use.
        const int openRules = k.arena >= 101 && k.arena <= 103   ? 12
                              : k.arena >= 104 && k.arena <= 106 ? 2
                                                                 : k.rules;
        LocalStateData::setupGameRules(openRules, k.arena >= 101 && k.arena <= 106 ? k.arena : -1);
        MatchNetControl::isMatchingGames(openRules, true);
        const bool opened = MatchNetControl::hasTable(openRules);
        if (opened) {
            ASSERT_TRUE(expectMatchBegin(c));
            ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
        }
        // The case's real pair is stored only now, after the connection is open. For {0, 104} the
        // rules type then says 0 while the open connection belongs to rules 2, so a rejoin
        // arriving there shows that the arena was followed.
        LocalStateData::setupGameRules(k.rules, k.arena);
        runScene(LoadingScene::create());
        if (k.sent) {
            EXPECT_TRUE(table.expect(c, {"<#RE_CONNECT_1#>", 31, "u42"}));
        } else if (opened) {
            // Two frames of 0.1 s give the scene its chance to send before the silence is checked.
            runFrames(2, 0.1f);
            EXPECT_TRUE(table.expectNothingMore(c));
        }
        // The index moves on only if this case opened a connection; otherwise the next case would
        // look for its messages on a connection that does not exist.
        if (opened) {
            table.drop(c);
            ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
            ++c;
        }
    }
}

TEST_F(ReconnectLoading, TheSnapshotOpensTheTableAndAClosedConnectionGivesUpAfterFiveSeconds) {
    for (int rules : {0, 2, 10, 12}) {
        SCOPED_TRACE("rules " + std::to_string(rules));
        LocalStateData::setupGameRulesOfNoArena(rules);
        // Set before the scene runs, with no matching begun, so the flag alone must open the
        // table. The scene also has to clear it, or the next loading would jump straight to a
        // table.
        PlayerData::isGotoGame = true;
        runScene(LoadingScene::create());
        advance(0.1, 0.1f);
        runFrames(1, 0);
        EXPECT_TRUE(tableOfRulesRuns(rules));
        EXPECT_FALSE(PlayerData::isGotoGame);
        runScene(engine::Scene::create());
    }

    LocalStateData::setupGameRulesOfNoArena(10);
    MatchNetControl::isMatchingGames(10, true);
    ASSERT_TRUE(expectMatchBegin(0));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    runScene(engine::Scene::create());
    engine::Director::getInstance()->pushScene(LoadingScene::create());
    runFrames(1, 0);
    // Eight seconds is beyond the limit, yet an open connection keeps the scene. The scene is also
    // still there 4.8 s after the drop, so the time spent connected does not count towards the
    // five seconds.
    advance(8.0, 0.1f);
    EXPECT_NE(runningAs<LoadingScene>(), nullptr);  // open: it waits
    table.drop(0);
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    // Raised by hand so that the final check shows giving up clears it.
    PlayerData::isReLoad = true;
    advance(4.8, 0.1f);
    EXPECT_NE(runningAs<LoadingScene>(), nullptr);
    advance(0.4, 0.1f);
    EXPECT_NE(runningAs<MainMenuScene>(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u) << "the menu alone";
    EXPECT_FALSE(PlayerData::isReLoad);
}

}  // namespace
