/*
 * Takes the solo and arena match screens from the search button to the table scene, with scripted
 * servers playing the other side. A press opens a connection and sends <#MATCH_BEGIN#>;
 * <#MATCH_OK#> starts the ready check, the enter button answers with <#SET_READY#>, and
 * <#GAME_BEGIN#> opens the table on that same connection. Cancelling or leaving early sends
 * <#MATCH_END#> and closes it instead. The screens share state through the statics of PlayerData,
 * LocalStateData and UserData, so a loop must let isConnecting fall before its next search. The
 * arena screen differs in that the pressed ticket chooses the rule set, the arena and the port.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameArenaScene.h"
#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "GameStates.h"
#include "LoadingScene.h"
#include "LocalStateData.h"
#include "MainMenuScene.h"
#include "MatchLoadingLayer.h"
#include "MatchSuccessLayer.h"
#include "MatchingTest.h"
#include "PlayerData.h"
#include "SingleMatchScene.h"
#include "SnatchIdentityScene.h"
#include "UserData.h"
#include "VariantTableScene.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "support/TouchHelper.h"

using lobbytest::MatchingTest;
using testsupport::pressByName;
using testsupport::ScriptedServer;

namespace {

class SoloMatching : public MatchingTest {
protected:
    // The screen is pushed over a blank scene, so that popping it has somewhere to return to and a
    // later count of 1 proves the stack was replaced. The rule set is stored first because the
    // screen takes its seat count from it. The zero-length frame makes the screen the running one
    // without advancing its timers.
    SingleMatchScene* open(int rules) {
        LocalStateData::setupGameRulesOfNoArena(rules);
        runScene(engine::Scene::create());
        auto* solo = SingleMatchScene::create();
        engine::Director::getInstance()->pushScene(solo);
        runFrames(1, 0);
        return solo;
    }
    // A search on connection `c`, then the server's match.
    void matched(SingleMatchScene* solo, size_t c) {
        // A failed ASSERT here ends the helper but not the calling test, which goes on with its
        // next line. `c` must be the index of the next new connection, since the press opens one.
        ASSERT_TRUE(pressByName("btn_singlePipei"));
        ASSERT_TRUE(expectMatchBegin(c));
        serverSays(c, {{"<#MATCH_OK#>"}});
        play(0.2);
        ASSERT_TRUE(solo->matching().isInReadyCheck());
    }
};

TEST_F(SoloMatching, EachRulesTypeSearchesReadiesAndOpensItsTable) {
    // Rules 0 and 10 fill a table of 12, rules 2 and 12 a table of 6.
    const struct {
        int rules;
        int seats;
    } cases[] = {{0, 12}, {10, 12}, {2, 6}, {12, 6}};
    size_t c = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE("rules " + std::to_string(k.rules));
        SingleMatchScene* solo = open(k.rules);
        EXPECT_EQ(solo->matching().successLayer()->getSeats(), k.seats);
        ASSERT_TRUE(pressByName("btn_singlePipei"));
        ASSERT_TRUE(expectMatchBegin(c));
        EXPECT_TRUE(solo->matching().loadingLayer()->isVisible());
        serverSays(c, {{"<#MATCH_NUM#>", 7}});
        // serverSays leaves its own marker as the count; 7 comes again.
        table.send(c, {"<#MATCH_NUM#>", 7});
        ASSERT_TRUE(runUntil([] { return PlayerData::matchingNumber == 7; }));
        // The number has already arrived; this gives the label time to pick it up.
        play(1.0);
        // The count is shown as the server sent it and is not capped by the seats: rules 0 reads
        // 7/12, rules 2 reads 7/6.
        EXPECT_EQ(textOf(solo->matching().loadingLayer(), "txt_ready"), "7/" + std::to_string(k.seats) + "已经就绪");
        // Under the overlay the back button cannot be pressed.
        EXPECT_FALSE(pressByName("btn_back"));

        serverSays(c, {{"<#MATCH_OK#>"}});
        play(0.2);
        EXPECT_FALSE(solo->matching().loadingLayer()->isVisible());
        ASSERT_TRUE(solo->matching().isInReadyCheck());
        // The search counts as over once the match is found, although the connection stays open
        // for the ready check.
        EXPECT_FALSE(PlayerData::isMatching);
        ASSERT_TRUE(pressByName("btn_enterGame"));
        // Entering only reports the player as ready. The table waits for the server's
        // <#GAME_BEGIN#>, whose field becomes the room ID.
        EXPECT_TRUE(table.expect(c, {"<#SET_READY#>"}));
        serverSays(c, {{"<#GAME_BEGIN#>", 900}});
        play(0.4);
        EXPECT_TRUE(tableOfRulesRuns(k.rules));
        EXPECT_EQ(PlayerData::roomID, 900);
        // Entering the game keeps the connection: the table uses it.
        EXPECT_TRUE(table.expectNothingMore(c));
        EXPECT_FALSE(table.closedByClient(c));
        table.drop(c);
        ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
        // Without the reset, the 7 and the 900 of this round could satisfy the next round's checks
        // before its own messages arrive.
        PlayerData::resetAll();
        ++c;
    }
}

TEST_F(SoloMatching, AVariantTablePlaysOnTheMatchedConnectionAndLeavesToOneMenu) {
    const struct {
        int rules;
        testsupport::WireFields ownSeat;  // seat 3, a villager, in the rule set's shape
    } cases[] = {
        {2, {"<#SELF_IDENTITY#>", 3, 1}},
        {10, {"<#SELF_IDENTITY#>", 3, 1, 7}},
        {12, {"<#SELF_IDENTITY#>", 3, 1, 5}},
    };
    size_t c = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE("rules " + std::to_string(k.rules));
        SingleMatchScene* solo = open(k.rules);
        matched(solo, c);
        ASSERT_TRUE(pressByName("btn_enterGame"));
        EXPECT_TRUE(table.expect(c, {"<#SET_READY#>"}));
        serverSays(c, {{"<#GAME_BEGIN#>", 902}});
        play(0.4);
        auto* variant = runningAs<VariantTableScene>();
        ASSERT_NE(variant, nullptr);
        // The game goes on over the matching's connection: the table takes
        // its messages and does not open (or rejoin on) one of its own.
        serverSays(c, {k.ownSeat, {"<#CLOSE_EYES#>"}});
        // Long enough for the variant table to work through the seat message and reach the
        // closed-eyes state.
        play(2.5);
        EXPECT_EQ(variant->gameState(), GameStates::stateCloseEyes);
        EXPECT_EQ(PlayerData::selfSeatId, 3);
        EXPECT_TRUE(table.expectNothingMore(c));
        // Connections of earlier rounds stay in the count, so c + 1 means that this round opened
        // one and the table added none.
        EXPECT_EQ(table.connectionCount(), c + 1);

        variant->quitGame();
        runFrames(1, 0);
        EXPECT_TRUE(table.waitForClientClose(c));
        EXPECT_NE(runningAs<MainMenuScene>(), nullptr);
        // The match screen had been pushed over a blank scene, so quitting has to clear more than
        // the table itself.
        EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
        ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
        ++c;
    }
}

TEST_F(SoloMatching, TheSnatchStageWinsOverTheGameAndARunningGameTakesTheLoadingScene) {
    SingleMatchScene* solo = open(0);
    matched(solo, 0);
    // Both messages go out together, so the snatch stage and the game are on offer at the same
    // time and the order of the screen's own checks decides.
    serverSays(0, {{"<#IDENTITY_Q#>"}, {"<#GAME_BEGIN#>", 901}});
    // The first scene after the ready check (the snatch stage then opens the
    // table itself, the game having begun).
    ASSERT_TRUE(runUntil([&] { return running() != solo; }, 5.0, 0.05f));
    EXPECT_NE(runningAs<SnatchIdentityScene>(), nullptr);
    table.drop(0);
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    // Clears what the first half left in PlayerData, so that the second search does not start with
    // a snatch stage or a game already announced.
    PlayerData::resetAll();

    solo = open(10);
    ASSERT_TRUE(pressByName("btn_singlePipei"));
    ASSERT_TRUE(expectMatchBegin(1));
    // The room to rejoin comes along with the match, and the loading scene opens without the enter
    // button being pressed.
    serverSays(1, {{"<#MATCH_OK#>"}, {"<#RE_CON_ROOM_ID#>", 77}});
    play(0.2);
    EXPECT_NE(runningAs<LoadingScene>(), nullptr);
    EXPECT_TRUE(PlayerData::isMatching);  // the reconnect path leaves it
    // The loading scene asks for the room on the open connection.
    EXPECT_TRUE(table.expect(1, {"<#RE_CONNECT_1#>", 77, "u42"}));
}

TEST_F(SoloMatching, CancelEndsTheSearchAndAClosedRoomLeavesTheScreenIdle) {
    SingleMatchScene* solo = open(2);
    ASSERT_TRUE(pressByName("btn_singlePipei"));
    ASSERT_TRUE(expectMatchBegin(0));
    // The search is cancelled only once the connection is up, so that <#MATCH_END#> can reach the
    // server before the client closes.
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    ASSERT_TRUE(pressByName("btn_cancel"));
    EXPECT_FALSE(solo->matching().loadingLayer()->isVisible());
    EXPECT_TRUE(table.expect(0, {"<#MATCH_END#>"}));
    EXPECT_TRUE(table.waitForClientClose(0));
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));

    // The same screen searches again after a cancel, this time on connection 1.
    matched(solo, 1);
    // The room's heads, each picture in the cache: the downloaded ones go
    // with the room, the placeholders' stay.
    const struct {
        const char* address;
        bool kept;
    } heads[] = {{"http://h/0.png", false}, {"nopic", true},           {"", true},
                 {"http://h/3.png", false}, {"http://h/4.png", false}, {"http://h/5.png", false}};
    auto* cache = engine::TextureCache::getInstance();
    // Rules 2 seats six, so six heads fill the room. Each address serves as the texture's cache
    // key, which is how the loop further down finds out what was removed.
    for (int i = 0; i < 6; ++i) {
        PlayerData::allPlayerImg[i] = heads[i].address;
        auto* image = new engine::Image();
        ASSERT_TRUE(image->initWithColor(2, 2, 9, 9, 9, 255));
        ASSERT_NE(cache->addImage(image, heads[i].address), nullptr);
        // Gives back the reference held since `new`; the cache is asked by key from here on.
        image->release();
    }
    table.send(1, {"<#CLOSE_ROOM#>"});
    // Waits for the flag that the closed room raises; the screen then gets 0.3 s to react to it.
    ASSERT_TRUE(runUntil([] { return PlayerData::playerReadyFail; }));
    play(0.3);
    EXPECT_FALSE(solo->matching().isInReadyCheck());
    for (const auto& h : heads) EXPECT_EQ(cache->getTextureForKey(h.address) != nullptr, h.kept) << h.address;
    EXPECT_TRUE(table.waitForClientClose(1));
    // Idle: the back button works again.
    EXPECT_TRUE(pressByName("btn_back"));
}

TEST_F(SoloMatching, LeavingWhileSearchingOrInTheReadyCheckCancels) {
    open(12);
    ASSERT_TRUE(pressByName("btn_singlePipei"));
    ASSERT_TRUE(expectMatchBegin(0));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    // Leaves without the cancel button: removing the screen must itself send <#MATCH_END#> and
    // close the connection. The second half repeats this from the ready check, where the search is
    // already over but the connection is still open.
    engine::Director::getInstance()->popScene();
    runFrames(1, 0);
    EXPECT_TRUE(table.expect(0, {"<#MATCH_END#>"}));
    EXPECT_TRUE(table.waitForClientClose(0));
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));

    SingleMatchScene* solo = open(0);
    matched(solo, 1);
    engine::Director::getInstance()->popScene();
    runFrames(1, 0);
    EXPECT_TRUE(table.expect(1, {"<#MATCH_END#>"}));
    EXPECT_TRUE(table.waitForClientClose(1));
}

class ArenaMatching : public MatchingTest {
protected:
    // Unlike the solo helper this sets no rule set, because the ticket pressed later stores both
    // the rules and the arena.
    GameArenaScene* open() {
        runScene(engine::Scene::create());
        auto* arena = GameArenaScene::create();
        engine::Director::getInstance()->pushScene(arena);
        runFrames(1, 0);
        return arena;
    }
};

TEST_F(ArenaMatching, EachTicketSearchesItsRuleSetOnItsArenaPort) {
    // `port` points at the static port that the facade uses for this arena, so the test can
    // redirect a single tier and then put the old value back.
    const struct {
        const char* button;
        int rules, arena;
        unsigned short* port;
        const char* price;
    } cases[] = {
        {"btn_bear_1", 12, 101, &GameNetControlOfBear::arenaPorts[0], "100"},
        {"btn_bear_2", 12, 102, &GameNetControlOfBear::arenaPorts[1], "500"},
        {"btn_bear_3", 12, 103, &GameNetControlOfBear::arenaPorts[2], "1000"},
        {"btn_bz_1", 2, 104, &GameNetControlOfProphet::arenaPorts[0], "100"},
        {"btn_bz_2", 2, 105, &GameNetControlOfProphet::arenaPorts[1], "500"},
        {"btn_bz_3", 2, 106, &GameNetControlOfProphet::arenaPorts[2], "1000"},
    };
    // 1000 diamonds equal the dearest price and level 20 unlocks the third tier. The sum is set
    // once, while the first three tickets together cost 1600, so searching and cancelling must not
    // use up the client's diamonds.
    UserData::money = 1000;
    UserData::level = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new server per ticket means that its connection is always index 0, and that a search
        // sent to another tier's port would not arrive here.
        ScriptedServer tier;
        const unsigned short saved = *c.port;
        *c.port = tier.port();
        GameArenaScene* arena = open();
        EXPECT_EQ(textOf(WidgetLookup::find(arena, c.button), "txt_zs"), c.price);
        ASSERT_TRUE(pressByName(c.button));
        EXPECT_EQ(LocalStateData::gameRulesType, c.rules);
        EXPECT_EQ(LocalStateData::gameArenaType, c.arena);
        EXPECT_EQ(arena->getArenaType(), c.arena);
        ASSERT_TRUE(tier.waitForConnections(1));
        EXPECT_TRUE(tier.expect(0, {"<#MATCH_BEGIN#>", "u42"}));
        ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
        ASSERT_TRUE(pressByName("btn_cancel"));
        EXPECT_TRUE(tier.expect(0, {"<#MATCH_END#>"}));
        EXPECT_TRUE(tier.waitForClientClose(0));
        ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
        *c.port = saved;
    }
    // The fixture's own table server was never contacted, so no ticket fell back to the ordinary
    // port.
    EXPECT_EQ(table.connectionCount(), 0u);
}

TEST_F(ArenaMatching, TooFewDiamondsToastAndSearchNothing) {
    // One below the price of 500. The refused press must leave the arena type at -1, so that a
    // later search is not taken for an arena game. Exactly 500 is enough.
    UserData::money = 499;
    GameArenaScene* arena = open();
    ASSERT_TRUE(pressByName("btn_bz_2"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"commonImage/toast_zuanShiBuZu.png"});
    EXPECT_FALSE(arena->matching().isSearching());
    EXPECT_EQ(LocalStateData::gameArenaType, -1);
    UserData::money = 500;
    ASSERT_TRUE(pressByName("btn_bz_2"));
    EXPECT_EQ(LocalStateData::gameRulesType, 2);
    EXPECT_EQ(LocalStateData::gameArenaType, 105);
    // The arena ports are not redirected in this test, so the search arrives at the fixture's
    // table server.
    EXPECT_TRUE(expectMatchBegin(0));
}

TEST_F(ArenaMatching, TheMasksFollowTheLevelAndTheRulesPanelOpensAndCloses) {
    // True means that the mask covers the tier. The levels sit on both sides of the limits: tier 2
    // is covered at 9 and free at 10, tier 3 is covered at 19 and free at 20.
    const struct {
        int level;
        bool tier2, tier3;
    } cases[] = {{9, true, true}, {10, false, true}, {19, false, true}, {20, false, false}};
    for (const auto& c : cases) {
        UserData::level = c.level;
        GameArenaScene* arena = open();
        for (const char* name : {"i_bear_2", "i_bz_2"}) EXPECT_EQ(WidgetLookup::find(arena, name)->isVisible(), c.tier2) << c.level;
        for (const char* name : {"i_bear_3", "i_bz_3"}) EXPECT_EQ(WidgetLookup::find(arena, name)->isVisible(), c.tier3) << c.level;
    }
    GameArenaScene* arena = open();
    // The panel is itself a button: btn_useRule shows it, and a press on the panel hides it again.
    engine::Node* panel = WidgetLookup::find(arena, "btn_ruleBackground");
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(pressByName("btn_useRule"));
    EXPECT_TRUE(panel->isVisible());
    ASSERT_TRUE(pressByName("btn_ruleBackground"));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(ArenaMatching, AGameFoundInTheArenaOpensTheTableOfItsRuleSet) {
    // Exactly the price of the first ticket, so the search is allowed with nothing to spare.
    UserData::money = 100;
    open();
    ASSERT_TRUE(pressByName("btn_bear_1"));
    ASSERT_TRUE(expectMatchBegin(0));
    serverSays(0, {{"<#MATCH_OK#>"}});
    play(0.2);
    ASSERT_TRUE(pressByName("btn_enterGame"));
    EXPECT_TRUE(table.expect(0, {"<#SET_READY#>"}));
    serverSays(0, {{"<#GAME_BEGIN#>", 5}});
    play(0.4);
    EXPECT_TRUE(tableOfRulesRuns(12));
    // The table's game over rewards by the arena's ticket, which stays set.
    EXPECT_EQ(LocalStateData::gameArenaType, 101);
}

}  // namespace
