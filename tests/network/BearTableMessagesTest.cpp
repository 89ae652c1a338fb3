// The messages that a Bear table decodes differently from a standard table,
// and those of the Bear rules only: tag and fields in, table state, flags and
// notifications out. Decoded through the real reader and decoder, applied as
// the main thread applies them.
#include <gtest/gtest.h>

#include <functional>

#include "BearTableMessages.h"
#include "engine/Engine.h"
#include "PlayerData.h"
#include "TableMessageDecoder.h"
#include "TableMessageFeed.h"

using testsupport::ServerWire;
using testsupport::concat;
using testsupport::WireFields;

namespace {

// Two seated players of a snapshot.
const WireFields kPlayers = {2, "熊", "http://h/0.png", 3, 40, 22, "knight", "nopic", 5, 9, 4};

}  // namespace

// Runs the shared message feed with the Bear decoder. The decoder is assigned after the base
// class's SetUp(), so it is the one in use whatever the base prepares.
class BearTableMessages_ : public TableMessageFeed {
protected:
    void SetUp() override {
        TableMessageFeed::SetUp();
        _decoder = BearTableMessages::decoder("test bear table");
    }

    // Feeds the case's message, followed by another to show that it read
    // exactly its fields, to a fresh table; `logged`, when set, must be in
    // the log afterwards.
    void feedCase(const TagCase& c, const char* logged = nullptr) {
        SCOPED_TRACE(c.name);
        PlayerData::resetAll();
        // The log is emptied before the message is fed, so lines found by `logged` or by the
        // case's own check come from this case.
        engine::LogSink::clear();
        // Runs after the reset, which would otherwise wipe the starting values a case needs.
        if (c.before) c.before();
        const auto result = feed(concat({c.message, {"<#DAY_TIME#>", 6}}));
        ASSERT_FALSE(result.failed);
        // If the case's message read a field too few or too many, the decoder would not find the
        // next tag where it starts, and <#DAY_TIME#> would not come out as the second message.
        ASSERT_EQ(result.messages.size(), 2u);
        EXPECT_EQ(PlayerData::dayCount, 6);
        if (logged) {
            EXPECT_TRUE(engine::LogSink::contains(logged));
        }
        if (c.check) c.check();
    }
};

// Server numbers 0 to 7 are known. Number 0 becomes 12 on the king's seat and stays 0 elsewhere; 3
// becomes 10 and 5 becomes 11 on either kind of seat; the others keep their number. Anything
// outside the range gives -1, including 12, which is a client code and not a number the server may
// send.
TEST(BearIdentity, ServerNumbersBecomeClientCodesAndTheWolfOnTheKingsSeatIsTheKing) {
    struct Row {
        int server;
        int onKingSeat;
        int elsewhere;
    };
    const Row rows[] = {
        {0, 12, 0}, {1, 1, 1}, {2, 2, 2}, {3, 10, 10}, {4, 4, 4}, {5, 11, 11},
        {6, 6, 6},  {7, 7, 7}, {8, -1, -1}, {-1, -1, -1}, {12, -1, -1}, {1000, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.server);
        EXPECT_EQ(BearTableMessages::transformGameIdentity(row.server, true), row.onKingSeat);
        EXPECT_EQ(BearTableMessages::transformGameIdentity(row.server, false), row.elsewhere);
    }
    // "No king" (-1) is nobody's seat, also when a seat field says -1.
    EXPECT_TRUE(BearTableMessages::isWolfKingSeat(4, 4));
    EXPECT_FALSE(BearTableMessages::isWolfKingSeat(4, 5));
    EXPECT_FALSE(BearTableMessages::isWolfKingSeat(-1, -1));
    // Equal numbers aren't enough: 40 is no seat of the table.
    EXPECT_FALSE(BearTableMessages::isWolfKingSeat(40, 40));
}

// A case starts from a reset table. Where the expected value could already be there after the
// reset, the case first sets the opposite, so that the check sees a real write.
TEST_F(BearTableMessages_, EachChangedOrBearTagStoresItsFieldsAndRaisesItsFlags) {
    const std::vector<TagCase> cases = {
        {"SELF_IDENTITY a wolf on the king's seat", nullptr, {"<#SELF_IDENTITY#>", 4, 0, 4},
         [] {
             // The fields are own seat, server role and king's seat. Here the seats are both 4, so
             // role 0 is stored as 12.
             EXPECT_EQ(PlayerData::selfSeatId, 4);
             EXPECT_EQ(PlayerData::worfkingSeatId, 4);
             EXPECT_EQ(PlayerData::selfIdentity, 12);
             EXPECT_EQ(PlayerData::gameState, 0);
             // The log shows the number the server sent, not the code 12 that was stored.
             EXPECT_TRUE(engine::LogSink::contains("拿到服务器发来的身份 0"));
         }},
        {"SELF_IDENTITY a wolf beside the king", [] { PlayerData::gameState = 15; }, {"<#SELF_IDENTITY#>", 4, 0, 9},
         [] {
             // The king sits in seat 9 and the player in seat 4, so the same role 0 stays a plain
             // wolf.
             EXPECT_EQ(PlayerData::worfkingSeatId, 9);
             EXPECT_EQ(PlayerData::selfIdentity, 0);
             // The state was 15 before; receiving an identity sets it back to 0.
             EXPECT_EQ(PlayerData::gameState, 0);
         }},
        {"SELF_IDENTITY the bear", nullptr, {"<#SELF_IDENTITY#>", 2, 3, 2},
         [] {
             // Role 3 is stored as 10 although the player sits on the seat named as the king's:
             // that seat changes the reading of role 0 alone.
             EXPECT_EQ(PlayerData::selfIdentity, 10);
             EXPECT_TRUE(engine::LogSink::contains("拿到服务器发来的身份 3"));
         }},
        {"SELF_IDENTITY the knight, no king", nullptr, {"<#SELF_IDENTITY#>", 7, 5, -1},
         [] {
             EXPECT_EQ(PlayerData::selfIdentity, 11);
             // -1 stands for a game without a king and is stored as it comes.
             EXPECT_EQ(PlayerData::worfkingSeatId, -1);
         }},
        {"SELF_IDENTITY an unknown role", nullptr, {"<#SELF_IDENTITY#>", 7, 9, -1},
         [] { EXPECT_EQ(PlayerData::selfIdentity, -1); }},
        {"ACTION_2 clears the action flag", [] { PlayerData::isActionFinish = true; }, {"<#ACTION_2#>"},
         [] {
             EXPECT_FALSE(PlayerData::isActionFinish);
             EXPECT_EQ(PlayerData::gameState, 3);
         }},
        {"WORF_TEAM marks the king", [] { PlayerData::worfkingSeatId = 5; }, {"<#WORF_TEAM#>", 3, 2, 5, 9},
         [] {
             // The first field is the number of seats that follow. The message doesn't say who the
             // king is, so his seat must be known beforehand; here it is 5, and that wolf gets 12
             // while the other two get 0.
             EXPECT_EQ(PlayerData::playerIdentity[2], 0);
             EXPECT_EQ(PlayerData::playerIdentity[5], 12);
             EXPECT_EQ(PlayerData::playerIdentity[9], 0);
             // Seat 3 isn't in the list. The 3 in the message is the count, and taking it for a
             // seat would change this value from the 6 that a reset leaves.
             EXPECT_EQ(PlayerData::playerIdentity[3], 6);
             EXPECT_TRUE(PlayerData::isUpdateIdentity);
         }},
        {"WORF_TEAM without a king", nullptr, {"<#WORF_TEAM#>", 2, 0, 1},
         [] {
             // After a reset the king's seat is -1, which matches no seat, so both are plain
             // wolves.
             EXPECT_EQ(PlayerData::playerIdentity[0], 0);
             EXPECT_EQ(PlayerData::playerIdentity[1], 0);
             EXPECT_TRUE(PlayerData::isUpdateIdentity);
         }},
        {"WORF_TEAM empty still raises the flag", nullptr, {"<#WORF_TEAM#>", 0},
         [] { EXPECT_TRUE(PlayerData::isUpdateIdentity); }},
        {"PROP_CHECK translates", nullptr, {"<#PROP_CHECK#>", 3, 5},
         [] {
             // The checked role goes through the same translation as the player's own: 5 becomes
             // 11.
             EXPECT_EQ(PlayerData::playerIdentity[3], 11);
             EXPECT_TRUE(PlayerData::isUpdateIdentity);
             // The check's result also ends the prophet's action.
             EXPECT_TRUE(PlayerData::isActionFinish);
         }},
        {"BEAR_IS_AOWU roared", nullptr, {"<#BEAR_IS_AOWU#>", 1}, [] { EXPECT_TRUE(PlayerData::isBearRoar); }},
        {"BEAR_IS_AOWU silent", [] { PlayerData::isBearRoar = true; }, {"<#BEAR_IS_AOWU#>", 0},
         [] { EXPECT_FALSE(PlayerData::isBearRoar); }},
        {"GAMESTATE_BEAR_AOWU", nullptr, {"<#GAMESTATE_BEAR_AOWU#>"}, [] { EXPECT_EQ(PlayerData::gameState, 18); }},
        {"GAMESTATE_WHITEWORF_KILL", [] { PlayerData::isActionFinish = true; }, {"<#GAMESTATE_WHITEWORF_KILL#>"},
         [] {
             EXPECT_FALSE(PlayerData::isActionFinish);
             EXPECT_EQ(PlayerData::gameState, 20);
         }},
        {"WHITE_KILL_ID carries no state", [] { PlayerData::gameState = 20; }, {"<#WHITE_KILL_ID#>", 6},
         [] {
             // The seat and the state travel in separate messages, so the 20 set beforehand has to
             // stay.
             EXPECT_EQ(PlayerData::whiteWorfKillSeatId, 6);
             EXPECT_EQ(PlayerData::gameState, 20);
         }},
        {"GAMESTATE_WHITEWORF_KILL_2", nullptr, {"<#GAMESTATE_WHITEWORF_KILL_2#>"},
         [] { EXPECT_EQ(PlayerData::gameState, 21); }},
        {"FIGHT the knight died (any non-zero)", nullptr, {"<#FIGHT#>", 2, 7, 5},
         [] {
             // The fields are the knight's seat, the opponent's seat and whether the knight died;
             // the 5 in the last one shows that it is not compared with 1.
             EXPECT_EQ(PlayerData::knightSeatId, 2);
             EXPECT_EQ(PlayerData::knightEnemySeatId, 7);
             EXPECT_TRUE(PlayerData::isKnightDeadOfDuel);
             EXPECT_EQ(PlayerData::gameState, 19);
         }},
        {"FIGHT the opponent died", [] { PlayerData::isKnightDeadOfDuel = true; }, {"<#FIGHT#>", 2, 7, 0},
         [] {
             // The flag was true before, so a 0 has to be written and not just skipped.
             EXPECT_FALSE(PlayerData::isKnightDeadOfDuel);
             EXPECT_EQ(PlayerData::gameState, 19);
         }},
        // Unchanged standard tags are still there.
        {"standard VOTE", nullptr, {"<#VOTE#>"}, [] { EXPECT_EQ(PlayerData::gameState, 12); }},
    };
    for (const TagCase& c : cases) feedCase(c);
}

// <#HUNTER_SKILL#> has no fields, so its meaning comes from the last <#KILL_NIGHT#>.
// <#LAST_MESSAGE#> first puts the state at 9, which makes it visible when the skill message
// changes nothing.
TEST_F(BearTableMessages_, TheDeadSkillFollowsWhoseSkillTheNightAnnounced) {
    struct Case {
        int killKind;
        int state;
    };
    // 1: the dead hunter shoots; 2: the dead sheriff passes the badge; else
    // nothing is pending and the state stays.
    for (const Case& c : {Case{1, 17}, Case{2, 10}, Case{0, 9}, Case{-1, 9}, Case{3, 9}}) {
        SCOPED_TRACE(c.killKind);
        PlayerData::resetAll();
        // The order matters: the kind has to be stored before the skill message is applied.
        const auto result = feed(concat({{"<#LAST_MESSAGE#>"}, {"<#KILL_NIGHT#>", c.killKind}, {"<#HUNTER_SKILL#>"}}));
        ASSERT_FALSE(result.failed);
        EXPECT_EQ(PlayerData::gameState, c.state);
    }
}

TEST_F(BearTableMessages_, TheProphetCheckOfTheKingStoresTheKingButTellsTheServersNumber) {
    // Collects the texts posted under this notification name, so it has to exist before the
    // messages are fed.
    PostedTexts posted("NND_GAMG_PerphetCheckUpResultInfo");
    // Must be set before the checks arrive, since a <#PROP_CHECK#> carries just the checked seat
    // and its role.
    PlayerData::worfkingSeatId = 8;
    feed(concat({{"<#PROP_CHECK#>", 8, 0}, {"<#PROP_CHECK#>", 1, 0}, {"<#PROP_CHECK#>", 2, 3}}));
    // The notification carries the server's number: the king in seat 8 and the wolf in seat 1 both
    // read "0", though they are stored as 12 and 0. A listener that needs to tell them apart has
    // to look at playerIdentity.
    EXPECT_EQ(posted.texts, (std::vector<std::string>{"0", "0", "3"}));
    EXPECT_EQ(PlayerData::playerIdentity[8], 12);
    EXPECT_EQ(PlayerData::playerIdentity[1], 0);
    EXPECT_EQ(PlayerData::playerIdentity[2], 10);
}

TEST_F(BearTableMessages_, TheSnapshotOfTheKingCarriesTheWolfListAndThatOfTheKnightDoesNot) {
    // The white wolf king in seat 3: king seat first, then the players, state,
    // own seat, sheriff, knight's flag, identity, victim, alive flags, the
    // wolf list and the action flag.
    auto result = feed(concat({{"<#READ_ALL_MESSAGE#>", 3},
                               kPlayers,
                               {20, 3, 5, 0, 0, -1},
                               {4, 1, 0, 1, 1},
                               {2, 3, 8},
                               {1},
                               {"<#DAY_TIME#>", 4}}));
    ASSERT_FALSE(result.failed);
    ASSERT_EQ(result.messages.size(), 2u);
    EXPECT_EQ(PlayerData::worfkingSeatId, 3);
    EXPECT_EQ(PlayerData::allPlayerName[0], "熊");
    EXPECT_EQ(PlayerData::allPlayerImg[1], "nopic");
    // A player takes five fields: name, picture and three numbers. The win count is the last of
    // them, here the 4 that ends kPlayers.
    EXPECT_EQ(PlayerData::allPlayerWinCount[1], 4);
    EXPECT_EQ(PlayerData::gameState, 20);
    EXPECT_EQ(PlayerData::selfSeatId, 3);
    EXPECT_EQ(PlayerData::sheriffId, 5);
    EXPECT_FALSE(PlayerData::isKnightPk);
    // Own seat and king's seat are both 3, so role 0 becomes 12. The king's seat comes first in
    // the message and is known by the time the role is read.
    EXPECT_EQ(PlayerData::selfIdentity, 12);
    EXPECT_EQ(PlayerData::allWorfSelect, -1);
    // The message sends alive flags while the table stores deaths, so the values are inverted: the
    // flags 1, 0, 1, 1 make seat 1 the dead one.
    EXPECT_FALSE(PlayerData::allPlayerDie[0]);
    EXPECT_TRUE(PlayerData::allPlayerDie[1]);
    // The wolf list is translated like <#WORF_TEAM#>: seat 3 is the king's and gets 12, seat 8
    // gets 0.
    EXPECT_EQ(PlayerData::playerIdentity[3], 12);
    EXPECT_EQ(PlayerData::playerIdentity[8], 0);
    EXPECT_TRUE(PlayerData::isActionFinish);
    // A snapshot touches the whole table, so it raises the update flags of the views together.
    for (bool flag : {PlayerData::isDieUpdate, PlayerData::isUpdateIdentity, PlayerData::isUpdateSelect,
                      PlayerData::isUpdateSheriff, PlayerData::isGotoGame}) {
        EXPECT_TRUE(flag);
    }
    EXPECT_EQ(PlayerData::dayCount, 4);

    // The knight in seat 6: no wolf list; the int after the alive flags is
    // the action flag and the next message starts right after it.
    PlayerData::resetAll();
    // Set by hand so that the true checked below can come from the snapshot alone.
    PlayerData::isKnightPk = false;
    // Role 5 gets no wolf list. A decoder that expected one here would take the 0 for an empty
    // list and the first bytes of <#DAY_TIME#> for the action flag, and the second message would
    // be lost.
    result = feed(concat({{"<#READ_ALL_MESSAGE#>", 3},
                          kPlayers,
                          {16, 6, -1, 7, 5, 2},
                          {2, 1, 1},
                          {0},
                          {"<#DAY_TIME#>", 2}}));
    ASSERT_FALSE(result.failed);
    ASSERT_EQ(result.messages.size(), 2u);
    EXPECT_EQ(PlayerData::selfIdentity, 11);
    EXPECT_EQ(PlayerData::selfSeatId, 6);
    EXPECT_TRUE(PlayerData::isKnightPk);  // any non-zero
    EXPECT_EQ(PlayerData::allWorfSelect, 2);
    EXPECT_FALSE(PlayerData::isActionFinish);
    // The king's seat is sent to the knight as well, but it doesn't reveal that player: seat 3
    // keeps the 6 of an unknown identity.
    EXPECT_EQ(PlayerData::playerIdentity[3], 6);
    EXPECT_EQ(PlayerData::dayCount, 2);
    EXPECT_TRUE(PlayerData::isGotoGame);

    // A plain wolf beside the king also gets the list, which replaces the
    // wolves known before it.
    PlayerData::resetAll();
    // Two wolves, a plain one and a king, that the coming list doesn't name.
    PlayerData::playerIdentity[2] = 0;
    PlayerData::playerIdentity[9] = 12;
    // Own seat 8 with the king in seat 3 makes role 0 a plain wolf. No alive flags are sent, so
    // the 0 is followed directly by the list of seats 3 and 8.
    result = feed(concat({{"<#READ_ALL_MESSAGE#>", 3}, kPlayers, {12, 8, 5, 1, 0, -1}, {0}, {2, 3, 8}, {0}}));
    ASSERT_FALSE(result.failed);
    EXPECT_EQ(PlayerData::selfIdentity, 0);
    EXPECT_EQ(PlayerData::playerIdentity[3], 12);
    EXPECT_EQ(PlayerData::playerIdentity[8], 0);
    // Both old wolves go back to 6, because a rejoining player must not keep marks that the server
    // no longer confirms.
    EXPECT_EQ(PlayerData::playerIdentity[2], 6);
    EXPECT_EQ(PlayerData::playerIdentity[9], 6);
}

// Fields are applied once the whole message has been read. Storing them on the way would leave a
// half-updated table when the bytes run out.
TEST_F(BearTableMessages_, ASnapshotCutShortStoresNothingOfIt) {
    const std::string snapshot = ServerWire::encode(
        concat({{"<#READ_ALL_MESSAGE#>", 3}, kPlayers, {20, 3, 5, 1, 0, -1}, {2, 1, 1}, {2, 3, 8}, {1}}));
    // Cut after the king's seat, inside a name, inside the wolf list, before
    // the last int.
    for (size_t keep : {size_t(28), size_t(40), snapshot.size() - 6, snapshot.size() - 4}) {
        SCOPED_TRACE(keep);
        PlayerData::resetAll();
        PlayerData::isKnightPk = false;
        // A complete message goes first: it must still be applied, and it is the one message in
        // the result.
        const auto result = feedBytes(ServerWire::encode({"<#DAY_TIME#>", 2}) + snapshot.substr(0, keep));
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(PlayerData::dayCount, 2);
        EXPECT_EQ(PlayerData::worfkingSeatId, -1);
        EXPECT_EQ(PlayerData::allPlayerName[0], "");
        EXPECT_EQ(PlayerData::selfSeatId, -1);
        EXPECT_EQ(PlayerData::playerIdentity[3], 6);
        // The snapshot carries 1 for this flag, so false means that the field wasn't stored.
        EXPECT_FALSE(PlayerData::isKnightPk);
        EXPECT_FALSE(PlayerData::isUpdateIdentity);
        EXPECT_FALSE(PlayerData::isGotoGame);
    }
    // A duel cut before its last field is dropped whole too.
    PlayerData::resetAll();
    const std::string duel = ServerWire::encode({"<#FIGHT#>", 2, 7, 1});
    // Leaves half of the last int, after both seats have arrived complete.
    const auto result = feedBytes(duel.substr(0, duel.size() - 2));
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(PlayerData::knightSeatId, -1);
    EXPECT_NE(PlayerData::gameState, 19);
}

// Seats run from 0 to 11, so 12 is the first one outside. A bad seat is still read, which keeps
// the next message in step, but it isn't stored or used as an index.
TEST_F(BearTableMessages_, SeatsOutsideTheTableAreReadAndIgnored) {
    const std::vector<TagCase> cases = {
        {"FIGHT with a knight outside the table", nullptr, {"<#FIGHT#>", 40, 7, 1},
         [] {
             // Seats are judged one by one: 40 is dropped while the opponent's 7 and the new state
             // are kept.
             EXPECT_EQ(PlayerData::knightSeatId, -1);
             EXPECT_EQ(PlayerData::knightEnemySeatId, 7);
             EXPECT_EQ(PlayerData::gameState, 19);
         }},
        {"WHITE_KILL_ID outside the table", [] { PlayerData::whiteWorfKillSeatId = 4; }, {"<#WHITE_KILL_ID#>", 12},
         [] { EXPECT_EQ(PlayerData::whiteWorfKillSeatId, 4); }},
        {"SELF_IDENTITY with a king outside the table", nullptr, {"<#SELF_IDENTITY#>", 2, 0, 99},
         [] {
             // The king's seat 99 is dropped and counts as no king, so role 0 stays a plain wolf.
             EXPECT_EQ(PlayerData::worfkingSeatId, -1);
             EXPECT_EQ(PlayerData::selfIdentity, 0);
             EXPECT_EQ(PlayerData::selfSeatId, 2);
         }},
        {"SELF_IDENTITY with the own seat outside the table", [] { PlayerData::gameState = 15; },
         {"<#SELF_IDENTITY#>", 40, 0, 40},
         [] {
             // Own seat and king's seat are equal, but 40 is outside the table, so this doesn't
             // make the player the king. Without a valid own seat the role belongs to nobody and
             // the state stays at 15.
             EXPECT_EQ(PlayerData::selfSeatId, -1);
             EXPECT_EQ(PlayerData::selfIdentity, -1);
             EXPECT_EQ(PlayerData::worfkingSeatId, -1);
             EXPECT_EQ(PlayerData::gameState, 15);
         }},
        {"WORF_TEAM with a seat outside the table", [] { PlayerData::worfkingSeatId = 1; },
         {"<#WORF_TEAM#>", 3, 1, -7, 12},
         [] {
             // The list also holds -7 and 12, which are skipped without giving up the valid seat
             // 1.
             EXPECT_EQ(PlayerData::playerIdentity[1], 12);
             EXPECT_TRUE(PlayerData::isUpdateIdentity);
         }},
        {"PROP_CHECK of a seat outside the table", nullptr, {"<#PROP_CHECK#>", 12, 3},
         [] {
             for (int identity : PlayerData::playerIdentity) EXPECT_EQ(identity, 6);
             // The prophet's night action is still over: the layer is not left waiting.
             EXPECT_TRUE(PlayerData::isActionFinish);
             EXPECT_TRUE(PlayerData::isUpdateIdentity);
         }},
        {"snapshot with seats outside the table",
         nullptr,
         concat({{"<#READ_ALL_MESSAGE#>", 30}, kPlayers, {16, 30, 77, 0, 0, 55}, {1, 1}, {3, 30, -2, 4}, {1}}),
         [] {
             // The king's seat and the own seat are both 30, the sheriff is 77 and the victim 55;
             // each falls back to -1 and none of them stops the message.
             EXPECT_EQ(PlayerData::worfkingSeatId, -1);
             EXPECT_EQ(PlayerData::selfSeatId, -1);
             EXPECT_EQ(PlayerData::sheriffId, -1);
             EXPECT_EQ(PlayerData::allWorfSelect, -1);
             // The identity and the wolf list of an own seat outside the
             // table are nobody's; the rest of the snapshot holds.
             EXPECT_EQ(PlayerData::selfIdentity, -1);
             // Seat 4 of the wolf list is inside the table but stays 6 too, because the list as a
             // whole is ignored.
             for (int identity : PlayerData::playerIdentity) EXPECT_EQ(identity, 6);
             EXPECT_EQ(PlayerData::gameState, 16);
             EXPECT_TRUE(PlayerData::isActionFinish);
             EXPECT_TRUE(PlayerData::isGotoGame);
         }},
    };
    // Each of these cases must also leave a line in the log, so a dropped seat can be traced.
    for (const TagCase& c : cases) feedCase(c, "outside the table");
}

// The reduced decoder must not know the shop and matching tags but must still translate the Bear
// ones.
TEST_F(BearTableMessages_, TheUnopenedClientLeavesOutTheShopAndMatchingTags) {
    _decoder = BearTableMessages::decoderWithoutShop("test bare table");
    const char* dropped[] = {"<#MATCH_NUM#>",     "<#RENG_DJ#>",         "<#CLEAN#>",
                             "<#RECON_DJ#>",      "<#ZUANSHI_BUZU#>",    "<#IDENTITY_Q#>",
                             "<#SELECT_IDENTITY#>", "<#SNATCH_IDENTITY#>"};
    for (const char* tag : dropped) {
        SCOPED_TRACE(tag);
        PlayerData::resetAll();
        // An unknown tag is followed directly by the next tag.
        const auto result = feed(concat({{tag}, {"<#FIGHT#>", 1, 2, 0}}));
        ASSERT_FALSE(result.failed);
        ASSERT_EQ(result.messages.size(), 2u);
        EXPECT_FALSE(result.messages[0].known);
        EXPECT_EQ(PlayerData::gameState, 19);
        // The tag must have no side effect either: no snatch stage begins and no request goes to
        // the lobby.
        EXPECT_FALSE(PlayerData::isEnterSnatchIdStage);
        EXPECT_TRUE(_lobbyRequests.empty());
    }
    // The Bear decoding is there.
    feed({"<#SELF_IDENTITY#>", 5, 0, 5});
    // Own seat and king's seat are both 5, so role 0 has to come out as 12 here as well.
    EXPECT_EQ(PlayerData::selfIdentity, 12);
}
