// Every message of a standard table: tag and fields in, table state, flags,
// notifications and requests out. Decoded through the real reader and
// decoder, applied as the main thread applies them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "GameGiftInfoModel.h"
#include "GameGiftModel.h"
#include "PlayerData.h"
#include "StandardTableMessages.h"
#include "TableMessageFeed.h"
#include "WireMessage.h"

using testsupport::ServerWire;
using testsupport::concat;
using testsupport::WireField;
using testsupport::WireFields;

// The tests push encoded server messages through the inherited feed or feedBytes, then read what
// the applied messages left in PlayerData, the log sink, the notification center and
// _lobbyRequests. PlayerData and the log are static, so anything one message stores stays until
// resetAll or clear, and loops over rows reset before each row. Single tags come first, then
// sequences whose outcome depends on earlier messages, then segmented, out-of-range and truncated
// streams, and last a changed vocabulary. Array checks rely on a table of twelve seats, 0 to 11.
class StandardTableMessages_ : public TableMessageFeed {};

// Each row gives a trace name, an optional preset that runs after the reset, one message as tag
// plus fields, and a check that reads the state after the message was applied. To cover another
// tag, add a row; the loop below does the rest.
TEST_F(StandardTableMessages_, EachTagStoresItsFieldsAndRaisesItsFlags) {
    const std::vector<TagCase> cases = {
        {"MATCH_OK", nullptr, {"<#MATCH_OK#>"}, [] { EXPECT_TRUE(PlayerData::isMatching); }},
        {"MATCH_NUM", nullptr, {"<#MATCH_NUM#>", 5}, [] { EXPECT_EQ(PlayerData::matchingNumber, 5); }},
        {"READY_OK", nullptr, {"<#READY_OK#>", 3},
         [] {
             EXPECT_TRUE(PlayerData::playerReady[3]);
             // The neighbouring seat is checked too, so an index shifted by one would show up.
             EXPECT_FALSE(PlayerData::playerReady[2]);
         }},
        {"GAME_BEGIN", nullptr, {"<#GAME_BEGIN#>", 900},
         [] {
             EXPECT_EQ(PlayerData::roomID, 900);
             EXPECT_TRUE(PlayerData::isEnterGame);
         }},
        {"RE_CON_ROOM_ID", nullptr, {"<#RE_CON_ROOM_ID#>", 901},
         [] {
             EXPECT_EQ(PlayerData::roomID, 901);
             EXPECT_TRUE(PlayerData::isReLoad);
             EXPECT_TRUE(engine::LogSink::contains("从连的Loading界面"));
         }},
        {"READ_ALL_MESSAGE_2", nullptr, {"<#READ_ALL_MESSAGE_2#>", 12, 1},
         [] {
             // The first field is the phase and the second the action flag, so 12 and 1 give state
             // 12 with the action finished.
             EXPECT_EQ(PlayerData::gameState, 12);
             EXPECT_TRUE(PlayerData::isActionFinish);
         }},
        {"U_HEAD_LV_NAME", nullptr,
         {"<#U_HEAD_LV_NAME#>", 2, "阿狼", "http://h/1.png", 7, 30, 12, "bob", "nopic", 2, 5, 1},
         [] {
             // The leading 2 is the number of records, and each record has five fields: name,
             // image, level, games, wins. The second record therefore starts at "bob", and slot 2
             // stays empty because no third record follows.
             EXPECT_EQ(PlayerData::allPlayerName[0], "阿狼");
             EXPECT_EQ(PlayerData::allPlayerImg[0], "http://h/1.png");
             EXPECT_EQ(PlayerData::allPlayerLv[0], 7);
             EXPECT_EQ(PlayerData::allPlayerCount[0], 30);
             EXPECT_EQ(PlayerData::allPlayerWinCount[0], 12);
             EXPECT_EQ(PlayerData::allPlayerName[1], "bob");
             EXPECT_EQ(PlayerData::allPlayerImg[1], "nopic");
             EXPECT_EQ(PlayerData::allPlayerWinCount[1], 1);
             EXPECT_EQ(PlayerData::allPlayerName[2], "");
         }},
        {"SELF_IDENTITY", nullptr, {"<#SELF_IDENTITY#>", 4, 3},
         [] {
             EXPECT_EQ(PlayerData::selfSeatId, 4);
             EXPECT_EQ(PlayerData::selfIdentity, 3);
             EXPECT_EQ(PlayerData::gameState, 0);
         }},
        {"DAY_TIME", nullptr, {"<#DAY_TIME#>", 3}, [] { EXPECT_EQ(PlayerData::dayCount, 3); }},
        {"ACTION_1", [] { PlayerData::isActionFinish = true; }, {"<#ACTION_1#>"},
         [] {
             // The preset raised the flag, so false here proves that this phase clears it. The
             // ACTION_2 row uses the same preset and expects the flag to survive: clearing depends
             // on the tag, not on every phase change.
             EXPECT_FALSE(PlayerData::isActionFinish);
             EXPECT_EQ(PlayerData::gameState, 2);
             EXPECT_TRUE(PlayerData::isUpdateIdentity);
         }},
        {"VOTER_1", [] { PlayerData::isActionFinish = true; }, {"<#VOTER_1#>"},
         [] {
             EXPECT_FALSE(PlayerData::isActionFinish);
             EXPECT_EQ(PlayerData::gameState, 6);
         }},
        {"VOTE", [] { PlayerData::isActionFinish = true; }, {"<#VOTE#>"},
         [] {
             EXPECT_FALSE(PlayerData::isActionFinish);
             EXPECT_EQ(PlayerData::gameState, 12);
         }},
        {"ACTION_2 keeps the action flag", [] { PlayerData::isActionFinish = true; }, {"<#ACTION_2#>"},
         [] {
             EXPECT_TRUE(PlayerData::isActionFinish);
             EXPECT_EQ(PlayerData::gameState, 3);
         }},
        {"GAME_FINISH", nullptr, {"<#GAME_FINISH#>", 1},
         [] {
             EXPECT_EQ(PlayerData::winID, 1);
             EXPECT_EQ(PlayerData::gameState, 999);
         }},
        {"WORF_TEAM", nullptr, {"<#WORF_TEAM#>", 2, 1, 7},
         [] {
             // The first field is the count, so 2, 1, 7 names seats 1 and 7, not seat 2. Identity
             // 0 marks a wolf and 6 is the value of a seat nobody has revealed, which seat 2 must
             // keep.
             EXPECT_EQ(PlayerData::playerIdentity[1], 0);
             EXPECT_EQ(PlayerData::playerIdentity[7], 0);
             EXPECT_EQ(PlayerData::playerIdentity[2], 6);
             // Storing the pack does not ask for an identity refresh, unlike ACTION_1, which
             // raises this flag.
             EXPECT_FALSE(PlayerData::isUpdateIdentity);
         }},
        {"WORF_KILL", nullptr, {"<#WORF_KILL#>", 2, 9},
         [] {
             // The first field is the seat of the wolf who picks and the second is the seat
             // picked, so wolf 2 chose seat 9.
             EXPECT_EQ(PlayerData::selectSeatId[2], 9);
             EXPECT_TRUE(PlayerData::isUpdateSelect);
         }},
        {"WORF_KILL from wolf seat -1 changes nothing", nullptr, {"<#WORF_KILL#>", -1, 3},
         [] {
             // -1 means no pick and is what the reset leaves in the array, so a message with no
             // valid wolf seat must leave the whole array at it.
             for (int seat : PlayerData::selectSeatId) EXPECT_EQ(seat, -1);
             EXPECT_FALSE(PlayerData::isUpdateSelect);
         }},
        {"WORF_FINISH", nullptr, {"<#WORF_FINISH#>"},
         [] {
             EXPECT_TRUE(PlayerData::isActionFinish);
             EXPECT_TRUE(PlayerData::isWorfKillFinish);
         }},
        {"WARLOCK_ALL", nullptr, {"<#WARLOCK_ALL#>", 1, 0, 6},
         [] {
             EXPECT_EQ(PlayerData::warlocksafeCount, 1);
             EXPECT_EQ(PlayerData::warlockkillCount, 0);
             EXPECT_EQ(PlayerData::allWorfSelect, 6);
         }},
        {"KILL_NIGHT", nullptr, {"<#KILL_NIGHT#>", 2}, [] { EXPECT_EQ(PlayerData::killID, 2); }},
        {"SHERIFF_ALL replaces the candidates",
         [] {
             // The preset covers the possible histories of a seat: 2, 5 and 7 are candidates, 3
             // has already been marked -2, and 0 is untouched.
             PlayerData::sheriffUp[2] = PlayerData::sheriffUp[5] = PlayerData::sheriffUp[7] = 1;
             PlayerData::sheriffUp[3] = -2;
         },
         {"<#SHERIFF_ALL#>", 2, 2, 5},
         [] {
             EXPECT_EQ(PlayerData::sheriffUp[2], 1);
             EXPECT_EQ(PlayerData::sheriffUp[5], 1);
             // Seat 7 was a candidate but is missing from the new list 2, 5, so it drops from 1 to
             // -2. Seat 3 stays -2, and seat 0, which never stood, stays 0 instead of being marked
             // as dropped.
             EXPECT_EQ(PlayerData::sheriffUp[7], -2);
             EXPECT_EQ(PlayerData::sheriffUp[3], -2);
             EXPECT_EQ(PlayerData::sheriffUp[0], 0);
             EXPECT_TRUE(PlayerData::isSheriffUp);
         }},
        {"SHERIFF_ALL with an empty list",
         [] { PlayerData::sheriffUp[4] = 1; },
         {"<#SHERIFF_ALL#>", 0},
         [] {
             // A count of 0 is still a full replacement: the one candidate falls to -2 and the
             // flag goes up, so the table redraws even when nobody is left.
             EXPECT_EQ(PlayerData::sheriffUp[4], -2);
             EXPECT_TRUE(PlayerData::isSheriffUp);
         }},
        {"SHERIFF_SEAT_ID", nullptr, {"<#SHERIFF_SEAT_ID#>", 4},
         [] {
             EXPECT_EQ(PlayerData::sheriffId, 4);
             EXPECT_TRUE(PlayerData::isUpdateSheriff);
         }},
        {"PK_UP", [] { PlayerData::tiredUp[1] = true; }, {"<#PK_UP#>", 3, 3, -1, 8, 1},
         [] {
             // The fields are count 3, seats 3, -1 and 8, then the pk value 1. The -1 is skipped
             // as no seat. Seat 1 is true only because of the preset, which shows that the message
             // adds seats and does not clear earlier ones.
             EXPECT_TRUE(PlayerData::tiredUp[3]);
             EXPECT_TRUE(PlayerData::tiredUp[8]);
             EXPECT_TRUE(PlayerData::tiredUp[1]);
             EXPECT_TRUE(PlayerData::isPK);
             EXPECT_TRUE(PlayerData::isTiredUp);
         }},
        {"PK_UP with pk 2 is no run-off", nullptr, {"<#PK_UP#>", 1, 4, 2},
         [] {
             EXPECT_TRUE(PlayerData::tiredUp[4]);
             // The last field decides the run-off: 1 gives isPK, 2 does not. The seats are stored
             // and isTiredUp is raised either way.
             EXPECT_FALSE(PlayerData::isPK);
             EXPECT_TRUE(PlayerData::isTiredUp);
         }},
        {"CHANGE_SAY_SHERIFF", nullptr, {"<#CHANGE_SAY_SHERIFF#>", 6},
         [] {
             EXPECT_EQ(PlayerData::sayId, 6);
             EXPECT_TRUE(PlayerData::isChangeSay);
         }},
        {"CHANGE_LAST_SPEAK", nullptr, {"<#CHANGE_LAST_SPEAK#>", 7},
         [] {
             EXPECT_EQ(PlayerData::sayId, 7);
             EXPECT_TRUE(PlayerData::isChangeSay);
         }},
        {"ALL_SELECT_STICK", nullptr, {"<#ALL_SELECT_STICK#>", 2, 0, 5, 3, -1},
         [] {
             // After the count come pairs of seat and choice: seat 0 chose 5 and seat 3 chose -1,
             // meaning nobody. Seat 1 is not listed and keeps its -1.
             EXPECT_EQ(PlayerData::allPlayerSelect[0], 5);
             EXPECT_EQ(PlayerData::allPlayerSelect[3], -1);
             EXPECT_EQ(PlayerData::allPlayerSelect[1], -1);
         }},
        {"PIAO_XING", nullptr,
         {"<#PIAO_XING#>", 2, 12, 3, 3, -1, 3, 5, 5, 3, -1, 3, 5, 3, 3, 8},
         [] {
             // The fields are day 2, a count of 12, twelve votes indexed by voter seat, and then 8
             // for the sheriff vote. Abstentions stay in the list as -1, because dropping them
             // would shift later voters to the wrong seat.
             const std::vector<int> votes = {3, 3, -1, 3, 5, 5, 3, -1, 3, 5, 3, 3};
             EXPECT_EQ(PlayerData::ticketModelMap[2], votes);
             EXPECT_EQ(PlayerData::ticketSheriffMap[2], 8);
         }},
        {"PIAO_XING with no votes keeps the day's list",
         [] { PlayerData::ticketModelMap[1] = {4, 4}; },
         {"<#PIAO_XING#>", 1, 0, 6},
         [] {
             // With a count of 0 the field after it is already the sheriff vote, so 6 is stored
             // for day 1 while the votes 4, 4 from before remain.
             EXPECT_EQ(PlayerData::ticketModelMap[1], (std::vector<int>{4, 4}));
             EXPECT_EQ(PlayerData::ticketSheriffMap[1], 6);
         }},
        {"DIE_BY_SEAT", nullptr, {"<#DIE_BY_SEAT#>", 5},
         [] {
             EXPECT_TRUE(PlayerData::allPlayerDie[5]);
             EXPECT_TRUE(PlayerData::isDieUpdate);
             // This tag marks the seat dead but leaves the announcement's first death free;
             // KILL_NOW is the tag that fills it.
             EXPECT_EQ(PlayerData::nowDie1, -1);
         }},
        {"DIE_BY_SEAT -1", nullptr, {"<#DIE_BY_SEAT#>", -1}, [] { EXPECT_FALSE(PlayerData::isDieUpdate); }},
        {"BOOM_NOW", nullptr, {"<#BOOM_NOW#>", 9},
         [] {
             EXPECT_TRUE(PlayerData::allPlayerDie[9]);
             EXPECT_TRUE(PlayerData::isDieUpdate);
             EXPECT_EQ(PlayerData::boomID, 9);
             EXPECT_TRUE(PlayerData::isPlayBoom);
         }},
        {"HUNTER_SID", nullptr, {"<#HUNTER_SID#>", 2}, [] { EXPECT_EQ(PlayerData::hunterID, 2); }},
        {"CHANGE_MONEY bought", nullptr, {"<#CHANGE_MONEY#>", 1}, [] { EXPECT_TRUE(PlayerData::isUpdateAddTime); }},
        {"CHANGE_MONEY 0", nullptr, {"<#CHANGE_MONEY#>", 0}, [] { EXPECT_FALSE(PlayerData::isUpdateAddTime); }},
        {"CHANGE_MONEY negative", nullptr, {"<#CHANGE_MONEY#>", -5}, [] { EXPECT_FALSE(PlayerData::isUpdateAddTime); }},
        {"IDENTITY_Q", nullptr, {"<#IDENTITY_Q#>"}, [] { EXPECT_TRUE(PlayerData::isEnterSnatchIdStage); }},
        {"SELECT_IDENTITY", nullptr, {"<#SELECT_IDENTITY#>", 2, 1},
         [] {
             EXPECT_TRUE(PlayerData::snatchResult.received);
             EXPECT_EQ(PlayerData::snatchResult.cardIndex, 2);
             EXPECT_TRUE(PlayerData::snatchResult.success);
             EXPECT_TRUE(engine::LogSink::contains("接收到抢身份的结果  2, 1"));
         }},
        {"SNATCH_IDENTITY", nullptr, {"<#SNATCH_IDENTITY#>", 1, 0, 7},
         [] {
             // Any non-zero field counts as available, so 1, 0, 7 becomes true, false, true.
             EXPECT_TRUE(PlayerData::snatchRemainder[0]);
             EXPECT_FALSE(PlayerData::snatchRemainder[1]);
             EXPECT_TRUE(PlayerData::snatchRemainder[2]);
             EXPECT_TRUE(engine::LogSink::contains("刷新身份剩余情况"));
         }},
        {"CLOSE_ROOM", nullptr, {"<#CLOSE_ROOM#>"}, [] { EXPECT_TRUE(PlayerData::playerReadyFail); }},
        {"OK", nullptr, {"<#OK#>"}, [] { EXPECT_TRUE(engine::LogSink::contains("connecting!!!!!")); }},
        {"NAME_OK", nullptr, {"<#NAME_OK#>"}, [] { EXPECT_TRUE(engine::LogSink::contains("regin name  OK!!!!!")); }},
        {"R_CONNECT_OK", nullptr, {"<#R_CONNECT_OK#>"}, [] { EXPECT_TRUE(engine::LogSink::contains("enter room")); }},
        {"R_CONNECT_NO", nullptr, {"<#R_CONNECT_NO#>"}, [] { EXPECT_TRUE(engine::LogSink::contains("not enter room")); }},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The preset must run after this reset, otherwise it would be wiped before the message
        // arrives.
        PlayerData::resetAll();
        // Lowered explicitly for each row, because the CHANGE_MONEY row with 1 raises it and the
        // rows with 0 and -5 after it expect it low.
        PlayerData::isUpdateAddTime = false;
        // Without this, a contains check could be satisfied by text that an earlier row logged.
        engine::LogSink::clear();
        if (c.before) c.before();
        const auto result = feed(c.message);
        ASSERT_FALSE(result.failed);
        // Exactly one message must come out. A handler that read too few fields would leave some
        // behind to be taken for the next tag, and one that read too many would run past the end
        // of the stream.
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_TRUE(result.messages[0].known);
        // Called without a null test, unlike before, so every row in this table must bring a
        // check.
        c.check();
    }
}

// Covers the sixteen phase tags in two situations: arriving from another state and arriving again
// while their own state is current.
TEST_F(StandardTableMessages_, EachPhaseTagSetsItsGameStateAlsoWhenItIsTheCurrentOne) {
    const std::vector<std::pair<const char*, int>> states = {
        {"<#CLOSE_EYES#>", 1},     {"<#ACTION_1#>", 2},          {"<#ACTION_2#>", 3},        {"<#SHERIFF_1#>", 4},
        {"<#SHERIFF_2#>", 5},      {"<#VOTER_1#>", 6},           {"<#SHERIFF_ELECTED#>", 7}, {"<#CHANGE_KNOW_MESSAGE#>", 8},
        {"<#LAST_MESSAGE#>", 9},   {"<#HUNTER_SKILL#>", 10},     {"<#SHERIFF_ACTION#>", 11}, {"<#VOTE#>", 12},
        {"<#VOTE_DIE#>", 13},      {"<#VOTE_LAST_MESSAGE#>", 14}, {"<#OPEN_EYES#>", 15},     {"<#ALL_SAY#>", 16},
    };
    for (const auto& [tag, state] : states) {
        SCOPED_TRACE(tag);
        PlayerData::gameState = state;
        // -7 is no phase of the list, so the first feed has to write the state for the check to
        // hold.
        PlayerData::gameState = -7;
        ASSERT_FALSE(feed({tag}).failed);
        EXPECT_EQ(PlayerData::gameState, state);
        // The repeat arrives while the state is already current. It must decode without failing
        // and leave the state where it is.
        ASSERT_FALSE(feed({tag}).failed);
        EXPECT_EQ(PlayerData::gameState, state);
    }
    // The loop ended on state 16, so the 0 comes from this message and is not a leftover of a
    // reset.
    ASSERT_FALSE(feed({"<#SELF_IDENTITY#>", 0, 1}).failed);
    EXPECT_EQ(PlayerData::gameState, 0);
    ASSERT_FALSE(feed({"<#GAME_FINISH#>", 0}).failed);
    EXPECT_EQ(PlayerData::gameState, 999);
}

// The two death slots fill in order of arrival. The first kill takes nowDie1, the second nowDie2,
// and a third overwrites nowDie2, so the feeds here must share state without a reset between them.
TEST_F(StandardTableMessages_, KillsFillTheTwoDeathsOfTheAnnouncement) {
    feed(concat({{"<#KILL_NOW#>", 3}, {"<#KILL_NOW#>", 7}}));
    EXPECT_EQ(PlayerData::nowDie1, 3);
    EXPECT_EQ(PlayerData::nowDie2, 7);
    EXPECT_TRUE(PlayerData::allPlayerDie[3]);
    EXPECT_TRUE(PlayerData::allPlayerDie[7]);
    EXPECT_TRUE(PlayerData::isDieUpdate);
    // Both slots are taken by 3 and 7. The new kill leaves the first alone and replaces the
    // second, giving 3 and 9.
    feed({"<#KILL_NOW#>", 9});
    EXPECT_EQ(PlayerData::nowDie1, 3);
    EXPECT_EQ(PlayerData::nowDie2, 9);

    // Nobody died: the first death of the announcement stays free.
    PlayerData::resetAll();
    feed({"<#KILL_NOW#>", -1});
    EXPECT_EQ(PlayerData::nowDie1, -1);
    EXPECT_FALSE(PlayerData::isDieUpdate);
    // After the -1 the first slot must still accept a kill: seat 4 lands in nowDie1, not in
    // nowDie2.
    feed({"<#KILL_NOW#>", 4});
    EXPECT_EQ(PlayerData::nowDie1, 4);
}

TEST_F(StandardTableMessages_, TheRejoinSnapshotStoresEveryValueAndItsWolfListOnlyForAWolf) {
    // Shared by both snapshots: a count of 2, then name, image, level, games and wins for each
    // player, as in U_HEAD_LV_NAME.
    const WireFields players = {2, "a", "ha", 1, 10, 5, "b", "hb", 2, 20, 6};
    // A wolf: the wolf list sits between the alive flags and the action flag.
    auto result = feed(concat({{"<#READ_ALL_MESSAGE#>"}, players, {13, 0, 4, 2, 8, 3, 1, 0, 1, 2, 4, 7, 1}}));
    ASSERT_FALSE(result.failed);
    EXPECT_EQ(PlayerData::allPlayerName[1], "b");
    EXPECT_EQ(PlayerData::allPlayerImg[0], "ha");
    EXPECT_EQ(PlayerData::allPlayerCount[1], 20);
    // The fields after the players are read as state 13, identity 0, own seat 4, sheriff 2, wolf
    // target 8, three alive flags 1, 0, 1, two wolves 4 and 7, and action flag 1.
    EXPECT_EQ(PlayerData::gameState, 13);
    EXPECT_EQ(PlayerData::selfIdentity, 0);
    EXPECT_EQ(PlayerData::selfSeatId, 4);
    EXPECT_EQ(PlayerData::sheriffId, 2);
    EXPECT_EQ(PlayerData::allWorfSelect, 8);
    // The wire carries alive flags while the table stores deaths, so the values are inverted: 1,
    // 0, 1 becomes false, true, false.
    EXPECT_FALSE(PlayerData::allPlayerDie[0]);
    EXPECT_TRUE(PlayerData::allPlayerDie[1]);
    EXPECT_FALSE(PlayerData::allPlayerDie[2]);
    EXPECT_EQ(PlayerData::playerIdentity[4], 0);
    EXPECT_EQ(PlayerData::playerIdentity[7], 0);
    EXPECT_EQ(PlayerData::playerIdentity[5], 6);
    EXPECT_TRUE(PlayerData::isActionFinish);
    // A rejoining table has to redraw everything, so the snapshot raises the refresh flags
    // together with the one for entering the game.
    for (bool flag : {PlayerData::isDieUpdate, PlayerData::isUpdateIdentity, PlayerData::isUpdateSelect,
                      PlayerData::isUpdateSheriff, PlayerData::isGotoGame}) {
        EXPECT_TRUE(flag);
    }

    // A witch: no wolf list, the int after the alive flags is the action flag,
    // and the next message starts right after it.
    PlayerData::resetAll();
    result = feed(concat({{"<#READ_ALL_MESSAGE#>"}, players, {13, 4, 4, 2, 8, 1, 1, 0}, {"<#DAY_TIME#>", 3}}));
    ASSERT_FALSE(result.failed);
    // Two messages prove that the witch's snapshot ended at the right field. Had a wolf list been
    // read, the final 0 would have been its count and the DAY_TIME tag would have been swallowed
    // as the action flag.
    ASSERT_EQ(result.messages.size(), 2u);
    EXPECT_EQ(PlayerData::selfIdentity, 4);
    EXPECT_FALSE(PlayerData::isActionFinish);
    // A player who is no wolf gets no mark in playerIdentity, not even on the own seat: seat 4
    // keeps 6 while selfIdentity holds 4.
    EXPECT_EQ(PlayerData::playerIdentity[4], 6);
    EXPECT_EQ(PlayerData::dayCount, 3);
    EXPECT_TRUE(PlayerData::isGotoGame);
}

TEST_F(StandardTableMessages_, TheProphetCheckPostsTheRevealedIdentityAsText) {
    // The table state has been stored when the notification arrives.
    PostedTexts posted("NND_GAMG_PerphetCheckUpResultInfo", [] { EXPECT_TRUE(PlayerData::isUpdateIdentity); });
    // The fields are the checked seat and its identity. Both checks arrive in one feed, and each
    // must post its own text in order.
    feed(concat({{"<#PROP_CHECK#>", 5, 0}, {"<#PROP_CHECK#>", 8, 7}}));
    EXPECT_EQ(posted.texts, (std::vector<std::string>{"0", "7"}));
    EXPECT_EQ(PlayerData::playerIdentity[5], 0);
    EXPECT_EQ(PlayerData::playerIdentity[8], 7);
    EXPECT_TRUE(PlayerData::isActionFinish);
}

// Fixes an order: the lobby request is already recorded when observers hear of the shortage, so
// the observer sees one request at the moment of the post.
TEST_F(StandardTableMessages_, NotEnoughDiamondsAsksTheLobbyForTheCountThenPosts) {
    Observer observer;
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer, [&](engine::Ref* object) {
            // The notification carries no object, so receivers must not expect a payload.
            EXPECT_EQ(object, nullptr);
            EXPECT_EQ(_lobbyRequests.size(), 1u);
            ++posts;
        },
        "NND_GAMG_PlayerZuanShiBuZu");
    feed({"<#ZUANSHI_BUZU#>"});
    EXPECT_EQ(posts, 1);
    ASSERT_EQ(_lobbyRequests.size(), 1u);
    // Compared with the encoded bytes, so both the tag and its framing on the wire are checked.
    EXPECT_EQ(_lobbyRequests[0], ServerWire::encode({"<#REF_MONEY#>"}));
    // The observer and the counter captured by reference are locals, while the notification center
    // is a singleton that outlives the test. Left registered, a later post would touch dead stack
    // memory.
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
}

TEST_F(StandardTableMessages_, ThrownGiftsQueueForTheTableAndRefreshTheDiamondCount) {
    // A thrown gift is sent as seat, type, x and y, so 3, 101, 4, 5 is gift 101 for seat 3 at
    // point 4, 5. CLEAN carries only a seat.
    feed(concat({{"<#RENG_DJ#>", 3, 101, 4, 5}, {"<#CLEAN#>", 3}, {"<#RENG_DJ#>", 1, 2, 0, 9}}));
    ASSERT_EQ(PlayerData::receivedGiftContainer.size(), 3u);
    GameGiftInfoModel* good = PlayerData::receivedGiftContainer.at(0);
    EXPECT_EQ(good->getGiftType(), 101);
    EXPECT_EQ(good->getReceiverSeatId(), 3);
    EXPECT_EQ(good->getGiftPointX(), 4);
    EXPECT_EQ(good->getGiftPointY(), 5);
    GameGiftInfoModel* wiper = PlayerData::receivedGiftContainer.at(1);
    // The wiper travels through the same queue as a gift of type 200, with -1, -1 as its point
    // because the message names none. Its place between the two gifts keeps the order in which
    // things were thrown.
    EXPECT_EQ(wiper->getGiftType(), 200);
    EXPECT_EQ(wiper->getReceiverSeatId(), 3);
    EXPECT_EQ(wiper->getGiftPointX(), -1);
    EXPECT_EQ(wiper->getGiftPointY(), -1);
    EXPECT_EQ(PlayerData::receivedGiftContainer.at(2)->getGiftType(), 2);
    // One request for each of the three messages, the wiper included.
    EXPECT_EQ(_lobbyRequests.size(), 3u);
    runFrames(1);  // the records survive the frame's pool: the container holds them
    EXPECT_EQ(PlayerData::receivedGiftContainer.at(0)->getGiftType(), 101);
}

TEST_F(StandardTableMessages_, TheGiftSnapshotRebuildsEachSeatWithFiveGoodSlots) {
    PlayerData::countGoodGift(2, 104);  // replaced by the snapshot
    // Seat 2: six different good gifts (the sixth finds no slot), a repeat of
    // the first, two bad gifts, a wiper and an unknown type (both skipped).
    // Seat 4: nothing (its old state is cleared).
    PlayerData::countGoodGift(4, 100);
    // After the seat count, each seat gives its number, a gift count and that many triples of
    // type, x and y. Seat 2 announces 11 triples, ending with 300; seat 4 announces none.
    const WireFields snapshot = {"<#RECON_DJ#>", 2,
                                 2, 11, 100, 0, 0, 101, 0, 0, 102, 0, 0, 103, 0, 0, 104, 0, 0, 105, 0, 0,
                                 100, 0, 0, 1, 3, 4, 3, 5, 6, 200, 0, 0, 300, 0, 0,
                                 4, 0};
    const auto result = feed(snapshot);
    ASSERT_FALSE(result.failed);
    ASSERT_EQ(result.messages.size(), 1u);
    // Slots fill in order of first appearance and a repeat raises the count, so 100 ends at 2. The
    // 104 counted beforehand for seat 2 must not survive: it would occupy slot 0 or add to the
    // count in slot 4.
    const int types[5] = {100, 101, 102, 103, 104};
    const int counts[5] = {2, 1, 1, 1, 1};
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[2][slot], types[slot]);
        EXPECT_EQ(PlayerData::playerGoodGiftNumber[2][slot], counts[slot]);
        EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[4][slot], 0);
        EXPECT_EQ(PlayerData::playerGoodGiftNumber[4][slot], 0);
    }
    // Bad gifts are kept as single records with their points instead of being counted, since each
    // one is drawn where it hit. The wiper and type 300 add nothing here.
    ASSERT_EQ(PlayerData::playerBadGiftArray[2].size(), 2u);
    EXPECT_EQ(PlayerData::playerBadGiftArray[2].at(0)->getGiftType(), 1);
    EXPECT_EQ(PlayerData::playerBadGiftArray[2].at(0)->getGiftPointX(), 3);
    EXPECT_EQ(PlayerData::playerBadGiftArray[2].at(0)->getGiftPointY(), 4);
    EXPECT_EQ(PlayerData::playerBadGiftArray[2].at(1)->getGiftType(), 3);
    EXPECT_TRUE(PlayerData::isRefreshAllGiftList);
    // The whole snapshot asks for the diamond count once, not once per gift.
    EXPECT_EQ(_lobbyRequests.size(), 1u);
}

// Gifts told between a rejoin's gift record and the table's redraw from it
// join the record (the redraw would wipe them off the displays); once the
// table has redrawn, thrown gifts go to the table's queue again.
TEST_F(StandardTableMessages_, GiftsToldBeforeTheRedrawOfARejoinJoinItsRecord) {
    PlayerData::resetAll();
    // The record gives seat 0 one bad gift of type 1 at 3, 4 and gives seat 5 nothing. What
    // follows adds two good gifts to seat 0 and a bad one to seat 5, wipes seat 0, and reaches
    // seat 11, which the record never mentioned.
    const auto result = feed(concat({{"<#RECON_DJ#>", 2, 0, 1, 1, 3, 4, 5, 0},
                                     {"<#RENG_DJ#>", 0, 101, 0, 0},
                                     {"<#RENG_DJ#>", 0, 101, 0, 0},
                                     {"<#RENG_DJ#>", 5, 2, 7, 8},
                                     {"<#CLEAN#>", 0},
                                     {"<#RENG_DJ#>", 11, 103, 0, 0}}));
    ASSERT_FALSE(result.failed);
    ASSERT_EQ(result.messages.size(), 6u);
    EXPECT_TRUE(PlayerData::isRefreshAllGiftList);
    EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
    EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[0][0], 101);
    // The wiper came after both 101 gifts and the count is still 2, so wiping removes bad gifts
    // only.
    EXPECT_EQ(PlayerData::playerGoodGiftNumber[0][0], 2);
    EXPECT_TRUE(PlayerData::playerBadGiftArray[0].empty());  // wiped
    ASSERT_EQ(PlayerData::playerBadGiftArray[5].size(), 1u);
    EXPECT_EQ(PlayerData::playerBadGiftArray[5].at(0)->getGiftPointX(), 7);
    EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[11][0], 103);

    // The table redrew: the next gift is shown as thrown.
    PlayerData::isRefreshAllGiftList = false;
    // The test plays the table's part by lowering isRefreshAllGiftList. That flag alone decides
    // whether a gift joins the record or the queue, so the gift for seat 3 must be queued and
    // leave that seat's record at 0.
    ASSERT_FALSE(feed({"<#RENG_DJ#>", 3, 100, 0, 0}).failed);
    ASSERT_EQ(PlayerData::receivedGiftContainer.size(), 1u);
    EXPECT_EQ(PlayerData::playerGoodGiftTypeArray[3][0], 0);
}

// Tags without fields take up just their own string. If one of them read a field, it would consume
// the tag behind it, and the day count or the matching number checked at the end would be missing.
TEST_F(StandardTableMessages_, KeepAliveUnknownTagsAndFieldlessTagsLeaveTheStreamInStep) {
    // "<#GUARD_ONE#>" carries nothing towards the client: the next string is a tag.
    const auto result = feed(concat({{"<#!#>"}, {"<#SOMETHING_NEW#>"}, {"<#GUARD_ONE#>"}, {"<#DAY_TIME#>", 4},
                                     {"<#!#>"}, {"<#MATCH_NUM#>", 8}}));
    ASSERT_FALSE(result.failed);
    ASSERT_EQ(result.messages.size(), 6u);
    // A keep-alive is known but has nothing to apply, whereas an unknown tag is neither known nor
    // applied and is logged. Code that runs messages has to test apply before calling it.
    EXPECT_TRUE(result.messages[0].known);
    EXPECT_FALSE(result.messages[0].apply);
    EXPECT_FALSE(result.messages[1].known);
    EXPECT_FALSE(result.messages[1].apply);
    EXPECT_TRUE(engine::LogSink::contains("unknown tag \"<#SOMETHING_NEW#>\""));
    EXPECT_EQ(PlayerData::dayCount, 4);
    EXPECT_EQ(PlayerData::matchingNumber, 8);
}

// Segment borders fall inside tags, numbers and the multi-byte characters of the name, so the
// decoder has to wait for the rest without losing or repeating anything.
TEST_F(StandardTableMessages_, AStreamInOneByteSegmentsDecodesAsInOnePiece) {
    const std::string stream = ServerWire::encode(concat(
        {{"<#U_HEAD_LV_NAME#>", 1, "狼王", "nopic", 3, 4, 5}, {"<#SELF_IDENTITY#>", 0, 0}, {"<#WORF_TEAM#>", 2, 0, 6},
         {"<#PIAO_XING#>", 1, 2, 6, -1, 0}, {"<#GAME_FINISH#>", 0}}));
    // The first pass, in one piece, supplies the reference values that are copied out below.
    feedBytes(stream);
    const std::string name = PlayerData::allPlayerName[0];
    const auto votes = PlayerData::ticketModelMap;
    const int wolf = PlayerData::playerIdentity[6];
    // Wipes the first pass, so the second comparison cannot succeed on values left over from it.
    PlayerData::resetAll();
    const auto result = feedBytes(stream, 1);
    ASSERT_FALSE(result.failed);
    EXPECT_EQ(result.messages.size(), 5u);
    EXPECT_EQ(PlayerData::allPlayerName[0], name);
    // Checked against the literal as well, since two passes that garble the name in the same way
    // would still agree with each other.
    EXPECT_EQ(PlayerData::allPlayerName[0], "狼王");
    EXPECT_EQ(PlayerData::ticketModelMap, votes);
    EXPECT_EQ(PlayerData::playerIdentity[6], wolf);
    EXPECT_EQ(PlayerData::gameState, 999);
}

// Seats, counts and cards outside the table are read, so that the stream
// stays in step, and then ignored: nothing is written outside an array and
// the next message decodes normally.
TEST_F(StandardTableMessages_, ValuesOutsideTheTableAreReadAndIgnored) {
    // Here check may be null: such a row only claims that the bad value does no harm and that the
    // following message still decodes.
    struct Bad {
        const char* name;
        WireFields message;
        std::function<void()> check;
    };
    const std::vector<Bad> cases = {
        {"READY_OK seat 12", {"<#READY_OK#>", 12}, nullptr},
        {"READY_OK seat -5", {"<#READY_OK#>", -5}, nullptr},
        // The identity of a seat outside the table belongs to nobody: a
        // prophet is not told he is a wolf.
        {"SELF_IDENTITY seat 15", {"<#SELF_IDENTITY#>", 15, 2},
         [] {
             // Seat and identity are dropped together, because an identity without a seat could
             // still steer what the player is shown.
             EXPECT_EQ(PlayerData::selfSeatId, -1);
             EXPECT_EQ(PlayerData::selfIdentity, -1);
             EXPECT_TRUE(engine::LogSink::contains("SELF_IDENTITY: own seat 15 outside the table"));
         }},
        {"SELF_IDENTITY seat 99 a wolf", {"<#SELF_IDENTITY#>", 99, 0},
         [] {
             EXPECT_EQ(PlayerData::selfSeatId, -1);
             EXPECT_EQ(PlayerData::selfIdentity, -1);
         }},
        {"SELF_IDENTITY seat -1", {"<#SELF_IDENTITY#>", -1, 3}, [] { EXPECT_EQ(PlayerData::selfIdentity, -1); }},
        {"WORF_TEAM seat 40", {"<#WORF_TEAM#>", 2, 40, 3}, [] { EXPECT_EQ(PlayerData::playerIdentity[3], 0); }},
        {"PROP_CHECK seat 12", {"<#PROP_CHECK#>", 12, 0}, nullptr},
        {"WORF_KILL wolf seat 20", {"<#WORF_KILL#>", 20, 3}, [] { EXPECT_FALSE(PlayerData::isUpdateSelect); }},
        {"WORF_KILL picked seat 77", {"<#WORF_KILL#>", 2, 77}, [] { EXPECT_EQ(PlayerData::selectSeatId[2], -1); }},
        {"KILL_NOW seat 99", {"<#KILL_NOW#>", 99},
         [] {
             EXPECT_EQ(PlayerData::nowDie1, -1);
             EXPECT_FALSE(PlayerData::isDieUpdate);
         }},
        {"DIE_BY_SEAT seat 12", {"<#DIE_BY_SEAT#>", 12}, [] { EXPECT_FALSE(PlayerData::isDieUpdate); }},
        {"BOOM_NOW seat 13", {"<#BOOM_NOW#>", 13}, [] { EXPECT_EQ(PlayerData::boomID, -1); }},
        {"SHERIFF_SEAT_ID 40", {"<#SHERIFF_SEAT_ID#>", 40},
         [] {
             EXPECT_EQ(PlayerData::sheriffId, -1);
             EXPECT_FALSE(PlayerData::isUpdateSheriff);
         }},
        {"SHERIFF_ALL seat 12", {"<#SHERIFF_ALL#>", 2, 12, 1}, [] { EXPECT_EQ(PlayerData::sheriffUp[1], 1); }},
        {"PK_UP seat 30", {"<#PK_UP#>", 2, 30, 2, 1}, [] { EXPECT_TRUE(PlayerData::tiredUp[2]); }},
        {"CHANGE_SAY_SHERIFF seat 12", {"<#CHANGE_SAY_SHERIFF#>", 12}, [] { EXPECT_EQ(PlayerData::sayId, -1); }},
        {"ALL_SELECT_STICK seats 12 and 50", {"<#ALL_SELECT_STICK#>", 2, 12, 1, 1, 50},
         [] { EXPECT_EQ(PlayerData::allPlayerSelect[1], -1); }},
        {"PIAO_XING votes for seat 66", {"<#PIAO_XING#>", 1, 3, 2, 66, -1, 70},
         [] {
             // A vote for a seat outside the table becomes -1 instead of being removed: 2, 66, -1
             // is stored as 2, -1, -1, so every voter keeps his position. The sheriff vote 70
             // turns into -1 likewise.
             EXPECT_EQ(PlayerData::ticketModelMap[1], (std::vector<int>{2, -1, -1}));
             EXPECT_EQ(PlayerData::ticketSheriffMap[1], -1);
         }},
        {"U_HEAD_LV_NAME with 14 records",
         concat({{"<#U_HEAD_LV_NAME#>", 14}, [] {
                     // Builds fourteen records of five fields, named p0 to p13. The last two must
                     // be read to stay in step but have no seat; p11 fills the last slot.
                     WireFields f;
                     for (int i = 0; i < 14; ++i) {
                         for (const WireField& x : WireFields{"p" + std::to_string(i), "h", i, 0, 0}) f.push_back(x);
                     }
                     return f;
                 }()}),
         [] { EXPECT_EQ(PlayerData::allPlayerName[11], "p11"); }},
        {"READ_ALL_MESSAGE with 14 alive flags and a wolf at seat 12",
         {"<#READ_ALL_MESSAGE#>", 0, 3, 0, 1, -1, -1, 14, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 2, 1, 12, 0},
         [] {
             // The 14 flags start 1, 0, so seat 1 is dead and seat 11 alive; the two extra flags
             // are 0 and must not be written past the array. The wolf list 1, 12 marks seat 1 and
             // ignores 12.
             EXPECT_TRUE(PlayerData::allPlayerDie[1]);
             EXPECT_FALSE(PlayerData::allPlayerDie[11]);
             EXPECT_EQ(PlayerData::playerIdentity[1], 0);
         }},
        // Own seat 99 as a wolf with a wolf list: the seat, identity and
        // wolves are nobody's; the rest of the snapshot holds.
        {"READ_ALL_MESSAGE own seat 99, a wolf with a wolf list",
         {"<#READ_ALL_MESSAGE#>", 0, 8, 0, 99, 4, 6, 12, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 2, 2, 5, 1},
         [] {
             // The wolf list 2, 5 is read because the identity on the wire is 0, although its
             // content is discarded. Skipping it would make its count 2 the action flag and leave
             // 2, 5 and 1 in the stream.
             EXPECT_EQ(PlayerData::selfSeatId, -1);
             EXPECT_EQ(PlayerData::selfIdentity, -1);
             for (int identity : PlayerData::playerIdentity) EXPECT_EQ(identity, 6);
             EXPECT_EQ(PlayerData::gameState, 8);
             EXPECT_EQ(PlayerData::sheriffId, 4);
             EXPECT_EQ(PlayerData::allWorfSelect, 6);
             EXPECT_TRUE(PlayerData::allPlayerDie[7]);
             EXPECT_TRUE(PlayerData::isActionFinish);
             EXPECT_TRUE(PlayerData::isGotoGame);
             EXPECT_TRUE(engine::LogSink::contains("READ_ALL_MESSAGE: own seat 99 outside the table"));
         }},
        {"RENG_DJ to seat 12", {"<#RENG_DJ#>", 12, 101, 0, 0},
         [] { EXPECT_EQ(PlayerData::receivedGiftContainer.size(), 0u); }},
        {"CLEAN seat -1", {"<#CLEAN#>", -1}, [] { EXPECT_EQ(PlayerData::receivedGiftContainer.size(), 0u); }},
        {"RECON_DJ seat 30", {"<#RECON_DJ#>", 1, 30, 2, 1, 0, 0, 100, 0, 0},
         [] { EXPECT_TRUE(PlayerData::isRefreshAllGiftList); }},
        {"SELECT_IDENTITY card 7", {"<#SELECT_IDENTITY#>", 7, 1},
         [] { EXPECT_FALSE(PlayerData::snatchResult.received); }},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::resetAll();
        // The DAY_TIME message behind every bad one is the probe: its 6 arrives only if the bad
        // message consumed exactly its own fields.
        const auto result = feed(concat({c.message, {"<#DAY_TIME#>", 6}}));
        ASSERT_FALSE(result.failed);
        ASSERT_EQ(result.messages.size(), 2u);
        EXPECT_EQ(PlayerData::dayCount, 6);
        if (c.check) c.check();
    }
}

// The wolves a player knows are those of the last snapshot that had the own
// seat: a snapshot outside the table leaves no marks, and a wolf's snapshot
// replaces the pack known before it.
TEST_F(StandardTableMessages_, ASnapshotsWolfListReplacesTheKnownWolves) {
    // Builds a snapshot without players in state 16, with twelve living seats and action flag 0.
    // The wolves argument is ignored unless the identity is 0, as the wire carries the list for
    // wolves only.
    auto snapshot = [](int identity, int seat, std::vector<int> wolves) {
        WireFields fields{"<#READ_ALL_MESSAGE#>", 0, 16, identity, seat, -1, -1, 12};
        for (int s = 0; s < 12; ++s) fields.push_back(1);
        if (identity == 0) {
            fields.push_back(static_cast<int>(wolves.size()));
            for (int wolf : wolves) fields.push_back(wolf);
        }
        fields.push_back(0);
        return fields;
    };
    PlayerData::resetAll();
    // The first snapshot names wolves 2 and 5 but has own seat 99, so its marks must not show up
    // after the valid snapshot of a player who is no wolf.
    ASSERT_FALSE(feed(concat({snapshot(0, 99, {2, 5}), snapshot(3, 4, {})})).failed);
    for (int identity : PlayerData::playerIdentity) EXPECT_EQ(identity, 6);
    EXPECT_EQ(PlayerData::selfSeatId, 4);
    EXPECT_EQ(PlayerData::selfIdentity, 3);

    PlayerData::resetAll();
    // The pack known before is 2, 5, 9 and the snapshot says 5, 7, 9. Seat 2 has to fall back to 6
    // and 7 has to be added; merely adding marks would leave 2 a wolf.
    ASSERT_FALSE(feed(concat({{"<#WORF_TEAM#>", 3, 2, 5, 9}, snapshot(0, 5, {5, 7, 9})})).failed);
    EXPECT_EQ(PlayerData::playerIdentity[2], 6);
    for (int wolf : {5, 7, 9}) EXPECT_EQ(PlayerData::playerIdentity[wolf], 0) << wolf;
    EXPECT_EQ(PlayerData::selfIdentity, 0);
}

// A handler reads every field first and leaves the writes to apply, so a message that ends early
// has nothing to undo.
TEST_F(StandardTableMessages_, AMessageCutShortStoresNothingOfIt) {
    const std::string snapshot = ServerWire::encode(
        {"<#READ_ALL_MESSAGE#>", 1, "a", "ha", 1, 10, 5, 13, 0, 4, 2, 8, 1, 1, 2, 4, 7, 1});
    // The cuts range from early in the message to a single missing byte, where nearly every value
    // has already been read and still none may be stored.
    for (size_t keep : {size_t(24), snapshot.size() - 6, snapshot.size() - 1}) {
        SCOPED_TRACE(keep);
        PlayerData::resetAll();
        const auto result = feedBytes(ServerWire::encode({"<#DAY_TIME#>", 2}) + snapshot.substr(0, keep));
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.messages.size(), 1u);  // the whole message before it still counts
        EXPECT_EQ(PlayerData::dayCount, 2);
        // The name is among the first fields, so it would be the first to leak if values were
        // stored while reading.
        EXPECT_EQ(PlayerData::allPlayerName[0], "");
        EXPECT_EQ(PlayerData::gameState, 0);
        EXPECT_EQ(PlayerData::selfSeatId, -1);
        EXPECT_FALSE(PlayerData::isGotoGame);
    }
}

namespace {
// The value is read while decoding and captured by copy, because apply runs later, when the reader
// may have moved on. Doubling makes it visible that this handler ran and not the standard one.
void doubledDay(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int day = in.readInt();
    out.apply = [day] { PlayerData::dayCount = 2 * day; };
}
// Handler for a tag the standard vocabulary lacks; the test sends its bool as the int 1.
void roar(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const bool roared = in.readBool();
    out.apply = [roared] { PlayerData::isBearRoar = roared; };
}
}  // namespace

// A rule set's loop is the standard vocabulary plus its differences.
TEST_F(StandardTableMessages_, AVariantVocabularyReplacesAddsAndRemovesTagsOfTheStandardOne) {
    // The vocabulary is taken into a local object that can be edited before use.
    TableMessageDecoder variant = StandardTableMessages::vocabulary("variant");
    const size_t standard = variant.size();
    variant.set("<#DAY_TIME#>", doubledDay);
    variant.set("<#BEAR_IS_AOWU#>", roar);
    variant.remove("<#MATCH_NUM#>");
    // Replacing DAY_TIME keeps the size, the new tag adds one and the removal takes one away, so
    // the total equals the standard size again.
    EXPECT_EQ(variant.size(), standard);
    // The fixture decodes through _decoder, so this assignment puts the variant to use. It is
    // const from here on, so edits have to come before this point.
    _decoder = std::make_shared<const TableMessageDecoder>(std::move(variant));
    // MATCH_NUM is sent without its number on purpose: once removed it is an unknown tag, no field
    // is read for it, and a number behind it would be taken for the next tag.
    const auto result = feed(concat({{"<#DAY_TIME#>", 3}, {"<#BEAR_IS_AOWU#>", 1}, {"<#MATCH_NUM#>"}, {"<#GAME_BEGIN#>", 8}}));
    ASSERT_FALSE(result.failed);
    // 3 sent and 6 stored: the replacement ran.
    EXPECT_EQ(PlayerData::dayCount, 6);
    EXPECT_TRUE(PlayerData::isBearRoar);
    EXPECT_FALSE(result.messages[2].known);
    EXPECT_EQ(PlayerData::roomID, 8);
    // No handler ran for the removed tag, so this is the value from before the feed.
    EXPECT_EQ(PlayerData::matchingNumber, 1);
}
