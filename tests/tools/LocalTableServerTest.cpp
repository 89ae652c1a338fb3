#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "RawClient.h"
#include "tools/LocalTableServer.h"
#include "tools/TableScript.h"

using tools::LocalTableServer;
using tools::ServerWire;
using tools::TableScript;
using tools::WireFields;
using toolstest::RawClient;

namespace {

const char* kIdentities = "identities 1 0 3 1 4 0 2 1 5 0 1 0\n";

TEST(TableScript, ParseErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"send <#A#> 1\n", "the script gives no identities"},
        {"identities 1 2 3\n", "line 1: identities needs 6 or 12 values"},
        {"rules bear\nidentities 1 0 2 1 4 0 10 11 12\n", "line 2: identities needs 6 or 12 values"},
        {"rules chess\nidentities 1 0 3 1 4 0\n", "line 1: rules needs bear or standard"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nsend <#A#> x\n", "line 2: bad field x"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nsend <#A#> \"open\n", "line 2: unterminated text"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\n\nexpect <#A#> when role=\n", "line 3: condition role= needs values"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nexpect <#A#> soon\n", "line 2: unknown option soon"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\ndance\n", "line 2: unknown step dance"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nsend <#A#> when hungry\n", "line 2: unknown condition hungry"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nsend <#A#> when $bite\n", "line 2: condition $bite needs values"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nsend <#DAY_TIME#> 1 vote=v\n",
         "line 2: vote= belongs to a tally, not to <#DAY_TIME#>"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\non <#REF_MONEY#> send <#REF_MONEY#> 5\n",
         "line 2: on belongs to a lobby script"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nwhen alive\n", "line 2: 'when' needs a step before it"},
        // Lengths of time are finite and not below zero; a number fits an int.
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nwait soon\n", "line 2: bad seconds soon"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nwait -1\n", "line 2: bad seconds -1"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nwait nan\n", "line 2: bad seconds nan"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nexpect <#VOTE#> timeout=\n", "line 2: bad timeout="},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nexpect <#VOTE#> timeout=inf\n", "line 2: bad timeout=inf"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nsend <#A#> 4294967297\n", "line 2: bad field 4294967297"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nexpect chat\n", "line 2: expect needs a <#TAG#>"},
        {"identities 1 0 3 1 4 0 2 1 5 0 1 0\nknown <#SHERIFF_SEAT_ID#> x\n", "line 2: bad field x"},
    };
    for (const Case& c : cases) {
        TableScript script;
        std::string error;
        EXPECT_FALSE(TableScript::parse(c.text, script, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// An included part's table lines count as if written in its place: its
// rules, identities and room stand unless a later line gives them again.
TEST(TableScript, AnIncludedPartGivesTheTablesRulesIdentitiesAndRoom) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ww-table-include-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "table.part") << "rules bear\nidentities 1 0 2 1 4 0\nroom 1234\n";
    std::ofstream(folder / "plain.part") << "send <#DAY_TIME#> 1\n";
    struct Case {
        const char* text;
        int room;
    };
    const Case cases[] = {
        {"include table.part\n", 1234},
        {"room 55\ninclude table.part\n", 1234},
        {"include table.part\nroom 55\n", 55},
        {"room 55\ninclude table.part\ninclude plain.part\n", 1234},
        {"identities 1 0 2 1 4 0\nroom 55\ninclude plain.part\n", 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(folder / "main.game") << c.text;
        TableScript script;
        std::string error;
        ASSERT_TRUE(TableScript::load((folder / "main.game").string(), script, error)) << error;
        EXPECT_EQ(script.room, c.room);
        EXPECT_EQ(script.seats(), 6);
    }
    TableScript script;
    std::string error;
    std::ofstream(folder / "main.game") << "include table.part\n";
    ASSERT_TRUE(TableScript::load((folder / "main.game").string(), script, error)) << error;
    EXPECT_TRUE(script.bear);
    std::filesystem::remove_all(folder);
}

// The shipped games, and what each must tell a client: every phase of its
// rule set and the table's own events.
struct ShippedGame {
    const char* file;
    bool bear;
    int seats;
    std::vector<const char*> tags;  // beside the phases every table passes
};

const std::vector<const char*>& everyTablesPhases() {
    static const std::vector<const char*> tags = {
        "<#SELF_IDENTITY#>", "<#CLOSE_EYES#>", "<#ACTION_1#>", "<#ACTION_2#>", "<#SHERIFF_1#>", "<#SHERIFF_2#>",
        "<#VOTER_1#>", "<#SHERIFF_ELECTED#>", "<#CHANGE_KNOW_MESSAGE#>", "<#HUNTER_SKILL#>", "<#SHERIFF_ACTION#>",
        "<#VOTE#>", "<#VOTE_DIE#>", "<#VOTE_LAST_MESSAGE#>", "<#OPEN_EYES#>", "<#ALL_SAY#>", "<#GAME_FINISH#>",
        "<#PK_UP#>", "<#RENG_DJ#>", "<#CLEAN#>", "<#CHANGE_MONEY#>", "<#WARLOCK_ALL#>", "<#SHERIFF_SEAT_ID#>",
        "<#KILL_NIGHT#>", "<#DIE_BY_SEAT#>"};
    return tags;
}

std::vector<ShippedGame> shippedGames() {
    const std::vector<const char*> bear = {"<#GAMESTATE_BEAR_AOWU#>", "<#BEAR_IS_AOWU#>", "<#FIGHT#>",
                                           "<#GAMESTATE_WHITEWORF_KILL#>", "<#WHITE_KILL_ID#>",
                                           "<#GAMESTATE_WHITEWORF_KILL_2#>", "<#BOOM_NOW#>"};
    return {
        {"standard12.game", false, 12, {"<#LAST_MESSAGE#>", "<#BOOM_NOW#>", "<#PROP_CHECK#>"}},
        {"standard6.game", false, 6, {"<#LAST_MESSAGE#>", "<#PROP_CHECK#>"}},
        {"bear12.game", true, 12, bear},
        {"bear6.game", true, 6, bear},
    };
}

std::string scriptPath(const char* file) { return std::string(WW_SOURCE_DIR "/tools/scripts/") + file; }

TEST(TableScript, EveryShippedGameParsesAndPassesItsRuleSetsPhases) {
    for (const ShippedGame& game : shippedGames()) {
        SCOPED_TRACE(game.file);
        TableScript script;
        std::string error;
        ASSERT_TRUE(TableScript::load(scriptPath(game.file), script, error)) << error;
        EXPECT_EQ(script.bear, game.bear);
        EXPECT_EQ(script.seats(), game.seats);
        std::vector<const char*> tags = everyTablesPhases();
        tags.insert(tags.end(), game.tags.begin(), game.tags.end());
        for (const char* tag : tags) {
            bool sent = false;
            for (const auto& step : script.steps) sent |= step.kind == tools::ScriptStep::Kind::Send && step.tag == tag;
            EXPECT_TRUE(sent) << tag;
        }
        int drops = 0;
        for (const auto& step : script.steps) drops += step.kind == tools::ScriptStep::Kind::Drop;
        EXPECT_EQ(drops, 1);
        // No seat a step names lies beyond the table.
        for (const auto& step : script.steps) {
            for (const auto& condition : step.conditions) {
                if (condition.kind != "seat") continue;
                for (int seat : condition.values) EXPECT_TRUE(script.isSeat(seat)) << "line " << step.line;
            }
        }
    }
}

TEST(LocalTableServer, PlaysTheScriptAndTakesDefaultsWhenTheClientIsSilent) {
    TableScript script;
    std::string error;
    ASSERT_TRUE(TableScript::parse(std::string(kIdentities) +
                                       "room 77\n"
                                       "send <#GAME_BEGIN#> $room\n"
                                       "send <#SELF_IDENTITY#> $self $selfIdentity\n"
                                       "send <#WORF_TEAM#> 2 1 5 when wolf\n"
                                       "expect <#PROP_CHECK#> timeout=5 as=checked default=1 when role=3\n"
                                       "send <#PROP_CHECK#> $checked $identityOf:checked when role=3\n"
                                       "expect <#SELECT_DIE_ID#> timeout=0.05 as=vote default=-1\n"
                                       "send <#DAY_TIME#> $vote\n",
                                   script, error))
        << error;
    LocalTableServer::Options options;
    options.selfIdentity = 3;  // the prophet, seat 2
    LocalTableServer server(script, options);
    ASSERT_TRUE(server.start(error)) << error;

    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    client.send({"<#MATCH_BEGIN#>", "u1"});
    EXPECT_EQ(client.tag(), "<#GAME_BEGIN#>");
    EXPECT_EQ(client.integer(), 77);
    EXPECT_EQ(client.tag(), "<#SELF_IDENTITY#>");
    EXPECT_EQ(client.integer(), 2);
    EXPECT_EQ(client.integer(), 3);
    // Not a wolf: no wolf list. The check of seat 5 is answered with its identity.
    client.send({"<#PROP_CHECK#>", 5});
    EXPECT_EQ(client.tag(), "<#PROP_CHECK#>");
    EXPECT_EQ(client.integer(), 5);
    EXPECT_EQ(client.integer(), 0);
    // No vote comes: the default goes on.
    EXPECT_EQ(client.tag(), "<#DAY_TIME#>");
    EXPECT_EQ(client.integer(), -1);

    ASSERT_TRUE(server.waitFinished(5));
    EXPECT_TRUE(server.completed()) << server.failure();
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].text(), "<#MATCH_BEGIN#> \"u1\"");
    EXPECT_EQ(requests[1].text(), "<#PROP_CHECK#> 5");
}

TEST(LocalTableServer, AnAnswerFollowsOnlyARequestThatCame) {
    TableScript script;
    std::string error;
    ASSERT_TRUE(TableScript::parse(std::string(kIdentities) +
                                       "expect <#FINISH_SPEAK#> timeout=0.05\n"
                                       "send <#DAY_TIME#> 1 when answered\n"
                                       "expect <#CHANGE_MONEY#> timeout=5\n"
                                       "send <#DAY_TIME#> 2 when answered\n"
                                       "expect <#BOOM#> timeout=5 when seat=11\n"  // not the client's seat
                                       "send <#DAY_TIME#> 3 when answered\n"
                                       "send <#DAY_TIME#> 4\n",
                                   script, error))
        << error;
    LocalTableServer server(script, LocalTableServer::Options{});
    ASSERT_TRUE(server.start(error)) << error;
    RawClient client(server.port());
    client.send({"<#MATCH_BEGIN#>", "u1"});
    client.send({"<#CHANGE_MONEY#>", "u1", -20});
    EXPECT_EQ(client.tag(), "<#DAY_TIME#>");
    EXPECT_EQ(client.integer(), 2);
    EXPECT_EQ(client.tag(), "<#DAY_TIME#>");
    EXPECT_EQ(client.integer(), 4);
    ASSERT_TRUE(server.waitFinished(5));
    EXPECT_TRUE(server.completed()) << server.failure();
}

// The steps that take the client's answer: its vote stands in the tallies,
// a name decides which steps run, a skipped expect binds its default, and the
// last wolf is whoever of the pack is left.
TEST(LocalTableServer, TheClientsAnswersStandInTheStepsThatTakeThem) {
    TableScript script;
    std::string error;
    ASSERT_TRUE(TableScript::parse(std::string(kIdentities) +
                                       "expect <#SELECT_DIE_ID#> timeout=5 as=vote\n"
                                       "send <#ALL_SELECT_STICK#> 2 0 5 2 -1 vote=vote\n"
                                       "send <#PIAO_XING#> 1 24 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 1 1 3 vote=vote\n"
                                       "expect <#SELECT_SHERIFF_ID#> timeout=0.05 as=silent\n"
                                       "send <#ALL_SELECT_STICK#> 1 0 5 vote=silent\n"
                                       "expect <#WARLOCK_KILL#> as=poison default=9 when role=4\n"
                                       "send <#KILL_NOW#> $poison\n"
                                       "send <#DAY_TIME#> 7 when $poison=9\n"
                                       "send <#DAY_TIME#> 8 when $poison=1,2\n"
                                       "send <#KILL_NOW#> 11\n"
                                       "expect <#HUNTER_KILL#> timeout=0.05 as=shot\n"
                                       "send <#DIE_BY_SEAT#> $shot when answered\n"
                                       "send <#DIE_BY_SEAT#> $livingWolf when unanswered\n",
                                   script, error))
        << error;
    LocalTableServer::Options options;
    options.selfIdentity = 3;  // the prophet, seat 2
    LocalTableServer server(script, options);
    ASSERT_TRUE(server.start(error)) << error;
    RawClient client(server.port());
    client.send({"<#MATCH_BEGIN#>", "u1"});
    client.send({"<#SELECT_DIE_ID#>", 7});
    // Seat 2's pair takes the vote; the pattern's last round too.
    EXPECT_EQ(client.tag(), "<#ALL_SELECT_STICK#>");
    for (int expected : {2, 0, 5, 2, 7}) EXPECT_EQ(client.integer(), expected);
    EXPECT_EQ(client.tag(), "<#PIAO_XING#>");
    for (int i = 0; i < 2 + 12 + 2; ++i) client.integer();
    EXPECT_EQ(client.integer(), 7);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(client.integer(), 1);
    EXPECT_EQ(client.integer(), 3);
    // No vote came: the script's tally stands, without a pair for the client.
    EXPECT_EQ(client.tag(), "<#ALL_SELECT_STICK#>");
    for (int expected : {1, 0, 5}) EXPECT_EQ(client.integer(), expected);
    // Not the witch: her expect binds its default.
    EXPECT_EQ(client.tag(), "<#KILL_NOW#>");
    EXPECT_EQ(client.integer(), 9);
    EXPECT_EQ(client.tag(), "<#DAY_TIME#>");
    EXPECT_EQ(client.integer(), 7);
    EXPECT_EQ(client.tag(), "<#KILL_NOW#>");
    EXPECT_EQ(client.integer(), 11);
    // No shot: the last wolf alive is seat 5 (1 is a wolf too, but lower).
    EXPECT_EQ(client.tag(), "<#DIE_BY_SEAT#>");
    EXPECT_EQ(client.integer(), 5);
    ASSERT_TRUE(server.waitFinished(5));
    EXPECT_TRUE(server.completed()) << server.failure();
}

TEST(LocalTableServer, ADropIsAnsweredByASnapshotOnTheRejoin) {
    TableScript script;
    std::string error;
    ASSERT_TRUE(TableScript::parse(std::string(kIdentities) +
                                       "send <#SELF_IDENTITY#> $self $selfIdentity\n"
                                       "send <#SHERIFF_SEAT_ID#> 8\n"
                                       "send <#VOTE#>\n"
                                       "send <#KILL_NOW#> 4\n"
                                       "send <#RENG_DJ#> 3 1 20 30\n"
                                       "send <#RENG_DJ#> 3 101 0 0\n"
                                       "send <#RENG_DJ#> 7 2 5 6\n"
                                       "send <#CLEAN#> 7\n"
                                       "drop\n"
                                       "send <#VOTE_DIE#>\n",
                                   script, error))
        << error;
    LocalTableServer::Options options;
    options.selfIdentity = 0;  // a wolf, seat 1: the snapshot carries the wolf list
    LocalTableServer server(script, options);
    ASSERT_TRUE(server.start(error)) << error;
    {
        RawClient first(server.port());
        first.send({"<#MATCH_BEGIN#>", "u1"});
        EXPECT_EQ(first.tag(), "<#SELF_IDENTITY#>");
        first.integer();
        first.integer();
        EXPECT_EQ(first.tag(), "<#SHERIFF_SEAT_ID#>");
        first.integer();
        EXPECT_EQ(first.tag(), "<#VOTE#>");
        EXPECT_EQ(first.tag(), "<#KILL_NOW#>");
        first.integer();
        for (int thrown = 0; thrown < 3; ++thrown) {
            EXPECT_EQ(first.tag(), "<#RENG_DJ#>");
            for (int field = 0; field < 4; ++field) first.integer();
        }
        EXPECT_EQ(first.tag(), "<#CLEAN#>");
        first.integer();
        EXPECT_EQ(first.tag(), "");  // dropped
    }
    RawClient second(server.port());
    second.send({"<#RE_CONNECT_2#>", 1, "u1"});
    EXPECT_EQ(second.tag(), "<#READ_ALL_MESSAGE#>");
    EXPECT_EQ(second.integer(), 0);   // no player records were sent
    EXPECT_EQ(second.integer(), 12);  // state: the exile vote
    EXPECT_EQ(second.integer(), 0);   // own identity
    EXPECT_EQ(second.integer(), 1);   // own seat
    EXPECT_EQ(second.integer(), 8);   // sheriff
    EXPECT_EQ(second.integer(), -1);  // the night's victim
    EXPECT_EQ(second.integer(), 12);
    for (int seat = 0; seat < 12; ++seat) EXPECT_EQ(second.integer(), seat == 4 ? 0 : 1) << seat;
    EXPECT_EQ(second.integer(), 4);  // the wolves
    for (int wolf : {1, 5, 9, 11}) EXPECT_EQ(second.integer(), wolf);
    EXPECT_EQ(second.integer(), 0);  // action not finished
    // The gifts on show: seat 3 keeps both, seat 7's bad gift was wiped off.
    EXPECT_EQ(second.tag(), "<#RECON_DJ#>");
    EXPECT_EQ(second.integer(), 12);
    for (int seat = 0; seat < 12; ++seat) {
        EXPECT_EQ(second.integer(), seat);
        const int items = second.integer();
        EXPECT_EQ(items, seat == 3 ? 2 : 0) << seat;
        if (seat != 3) continue;
        for (int field : {1, 20, 30, 101, 0, 0}) EXPECT_EQ(second.integer(), field);
    }
    EXPECT_EQ(second.tag(), "<#VOTE_DIE#>");
    ASSERT_TRUE(server.waitFinished(5));
    EXPECT_TRUE(server.completed()) << server.failure();
}

// A game that runs before the client comes: the match is answered with the
// room to rejoin, and the client's "<#RE_CONNECT_1#>" gets the snapshot of
// the game the script says is under way; then the game goes on.
TEST(LocalTableServer, ARunningGameIsRejoinedFromTheMatchWithItsSnapshot) {
    TableScript script;
    std::string error;
    ASSERT_TRUE(TableScript::parse("identities 1 0 3 1 4 0\n"
                                   "room 31\n"
                                   "known <#U_HEAD_LV_NAME#> 1 \"Ann\" \"nopic\" 3 20 11\n"
                                   "known <#SHERIFF_SEAT_ID#> 4\n"
                                   "known <#KILL_NOW#> 1\n"
                                   "known <#ALL_SAY#>\n"
                                   "send <#MATCH_OK#>\n"
                                   "send <#RE_CON_ROOM_ID#> $room\n"
                                   "expect <#RE_CONNECT_1#> timeout=5\n"
                                   "snapshot when answered\n"
                                   "send <#VOTE#>\n",
                                   script, error))
        << error;
    LocalTableServer::Options options;
    options.selfIdentity = 3;  // seat 2
    LocalTableServer server(script, options);
    ASSERT_TRUE(server.start(error)) << error;
    RawClient client(server.port());
    client.send({"<#MATCH_BEGIN#>", "u1"});
    EXPECT_EQ(client.tag(), "<#MATCH_OK#>");
    EXPECT_EQ(client.tag(), "<#RE_CON_ROOM_ID#>");
    EXPECT_EQ(client.integer(), 31);
    client.send({"<#RE_CONNECT_1#>", 31, "u1"});
    EXPECT_EQ(client.tag(), "<#READ_ALL_MESSAGE#>");
    EXPECT_EQ(client.integer(), 1);  // the player records known so far
    EXPECT_EQ(client.text(), "Ann");
    EXPECT_EQ(client.text(), "nopic");
    for (int field : {3, 20, 11}) EXPECT_EQ(client.integer(), field);
    EXPECT_EQ(client.integer(), 16);  // the free speech under way
    EXPECT_EQ(client.integer(), 3);   // own identity
    EXPECT_EQ(client.integer(), 2);   // own seat
    EXPECT_EQ(client.integer(), 4);   // sheriff
    EXPECT_EQ(client.integer(), -1);  // no victim told
    EXPECT_EQ(client.integer(), 6);   // seats
    for (int seat = 0; seat < 6; ++seat) EXPECT_EQ(client.integer(), seat == 1 ? 0 : 1) << seat;
    EXPECT_EQ(client.integer(), 0);
    EXPECT_EQ(client.tag(), "<#RECON_DJ#>");
    EXPECT_EQ(client.integer(), 6);
    for (int seat = 0; seat < 6; ++seat) {
        EXPECT_EQ(client.integer(), seat);
        EXPECT_EQ(client.integer(), 0);
    }
    EXPECT_EQ(client.tag(), "<#VOTE#>");
    ASSERT_TRUE(server.waitFinished(5));
    EXPECT_TRUE(server.completed()) << server.failure();
}

// A 6-seat Bear table: the role numbers of the Bear rules on the wire (the
// king as a wolf with his seat told apart), its states tracked, and a rejoin
// answered in the Bear snapshot's order over the table's six seats.
TEST(LocalTableServer, ABearTableSpeaksTheBearRulesOverItsSeats) {
    TableScript script;
    std::string error;
    ASSERT_TRUE(TableScript::parse("rules bear\n"
                                   "identities 1 12 10 11 0 2\n"
                                   "send <#SELF_IDENTITY#> $self $selfIdentity $king\n"
                                   "send <#WORF_TEAM#> 2 1 4 when wolf\n"
                                   "send <#SHERIFF_SEAT_ID#> 3\n"
                                   "expect <#FIGHT#> timeout=5 as=enemy default=4\n"
                                   "send <#FIGHT#> 3 $enemy 0\n"
                                   "send <#KILL_NOW#> $enemy\n"
                                   "expect <#PROP_CHECK#> timeout=0.05 as=checked default=2\n"
                                   "send <#PROP_CHECK#> $checked $identityOf:checked\n"
                                   "send <#KILL_NIGHT#> 1\n"
                                   "send <#HUNTER_SKILL#>\n"
                                   "send <#RENG_DJ#> 5 1 2 3\n"
                                   "drop\n"
                                   "send <#GAMESTATE_WHITEWORF_KILL#>\n"
                                   "drop\n",
                                   script, error))
        << error;
    EXPECT_TRUE(script.bear);
    EXPECT_EQ(script.seats(), 6);
    LocalTableServer::Options options;
    options.selfIdentity = 12;  // the white wolf king, seat 1
    LocalTableServer server(script, options);
    ASSERT_TRUE(server.start(error)) << error;
    {
        RawClient first(server.port());
        first.send({"<#MATCH_BEGIN#>", "u1"});
        EXPECT_EQ(first.tag(), "<#SELF_IDENTITY#>");
        EXPECT_EQ(first.integer(), 1);
        EXPECT_EQ(first.integer(), 0);  // the king is a wolf on the wire
        EXPECT_EQ(first.integer(), 1);  // his seat
        EXPECT_EQ(first.tag(), "<#WORF_TEAM#>");
        for (int field : {2, 1, 4}) EXPECT_EQ(first.integer(), field);
        EXPECT_EQ(first.tag(), "<#SHERIFF_SEAT_ID#>");
        first.integer();
        first.send({"<#FIGHT#>", 4});
        EXPECT_EQ(first.tag(), "<#FIGHT#>");
        for (int field : {3, 4, 0}) EXPECT_EQ(first.integer(), field);
        EXPECT_EQ(first.tag(), "<#KILL_NOW#>");
        EXPECT_EQ(first.integer(), 4);
        // The bear's seat checked: the Bear rules' number of the bear.
        EXPECT_EQ(first.tag(), "<#PROP_CHECK#>");
        EXPECT_EQ(first.integer(), 2);
        EXPECT_EQ(first.integer(), 3);
        EXPECT_EQ(first.tag(), "<#KILL_NIGHT#>");
        first.integer();
        EXPECT_EQ(first.tag(), "<#HUNTER_SKILL#>");
        EXPECT_EQ(first.tag(), "<#RENG_DJ#>");
        for (int field = 0; field < 4; ++field) first.integer();
        EXPECT_EQ(first.tag(), "");  // dropped
    }
    auto expectSnapshot = [](RawClient& client, int state) {
        EXPECT_EQ(client.tag(), "<#READ_ALL_MESSAGE#>");
        EXPECT_EQ(client.integer(), 1);      // the white wolf king's seat first
        EXPECT_EQ(client.integer(), 0);      // no player records were sent
        EXPECT_EQ(client.integer(), state);
        EXPECT_EQ(client.integer(), 1);      // own seat
        EXPECT_EQ(client.integer(), 3);      // sheriff
        EXPECT_EQ(client.integer(), 0);      // the knight has dueled
        EXPECT_EQ(client.integer(), 0);      // own role number: a wolf
        EXPECT_EQ(client.integer(), -1);     // the night's victim
        EXPECT_EQ(client.integer(), 6);      // six seats' lives
        for (int seat = 0; seat < 6; ++seat) EXPECT_EQ(client.integer(), seat == 4 ? 0 : 1) << seat;
        EXPECT_EQ(client.integer(), 2);      // the wolf side: the king and the wolf
        for (int wolf : {1, 4}) EXPECT_EQ(client.integer(), wolf);
        EXPECT_EQ(client.integer(), 0);      // action not finished
        EXPECT_EQ(client.tag(), "<#RECON_DJ#>");
        EXPECT_EQ(client.integer(), 6);
        for (int seat = 0; seat < 6; ++seat) {
            EXPECT_EQ(client.integer(), seat);
            const int items = client.integer();
            EXPECT_EQ(items, seat == 5 ? 1 : 0) << seat;
            for (int field = 0; field < 3 * items; ++field) client.integer();
        }
    };
    {
        // The hunter's death skill is state 17 under the Bear rules.
        RawClient second(server.port());
        second.send({"<#RE_CONNECT_2#>", 1, "u1"});
        expectSnapshot(second, 17);
        EXPECT_EQ(second.tag(), "<#GAMESTATE_WHITEWORF_KILL#>");
        EXPECT_EQ(second.tag(), "");
    }
    RawClient third(server.port());
    third.send({"<#RE_CONNECT_2#>", 1, "u1"});
    expectSnapshot(third, 20);
    ASSERT_TRUE(server.waitFinished(5));
    EXPECT_TRUE(server.completed()) << server.failure();
}

// The 6-seat standard table keeps the standard order over its own seats.
TEST(LocalTableServer, ASixSeatStandardSnapshotCoversItsSixSeats) {
    TableScript script;
    std::string error;
    ASSERT_TRUE(TableScript::parse("identities 1 0 3 5 2 4\n"
                                   "send <#KILL_NOW#> 2\n"
                                   "send <#KILL_NOW#> 9\n"  // beyond the table: ignored
                                   "send <#KILL_NIGHT#> 1\n"
                                   "send <#HUNTER_SKILL#>\n"
                                   "drop\n",
                                   script, error))
        << error;
    EXPECT_FALSE(script.bear);
    LocalTableServer::Options options;
    options.selfIdentity = 0;
    LocalTableServer server(script, options);
    ASSERT_TRUE(server.start(error)) << error;
    {
        RawClient first(server.port());
        first.send({"<#MATCH_BEGIN#>", "u1"});
        for (int message = 0; message < 3; ++message) {
            first.tag();
            first.integer();
        }
        EXPECT_EQ(first.tag(), "<#HUNTER_SKILL#>");
        EXPECT_EQ(first.tag(), "");
    }
    RawClient second(server.port());
    second.send({"<#RE_CONNECT_2#>", 1, "u1"});
    EXPECT_EQ(second.tag(), "<#READ_ALL_MESSAGE#>");
    EXPECT_EQ(second.integer(), 0);   // no player records
    EXPECT_EQ(second.integer(), 10);  // the standard rules' death skill
    EXPECT_EQ(second.integer(), 0);   // own identity
    EXPECT_EQ(second.integer(), 1);   // own seat
    EXPECT_EQ(second.integer(), -1);  // no sheriff
    EXPECT_EQ(second.integer(), -1);  // no victim
    EXPECT_EQ(second.integer(), 6);
    for (int seat = 0; seat < 6; ++seat) EXPECT_EQ(second.integer(), seat == 2 ? 0 : 1) << seat;
    EXPECT_EQ(second.integer(), 1);
    EXPECT_EQ(second.integer(), 1);
    EXPECT_EQ(second.integer(), 0);
    EXPECT_EQ(second.tag(), "<#RECON_DJ#>");
    EXPECT_EQ(second.integer(), 6);
    ASSERT_TRUE(server.waitFinished(5));
    EXPECT_TRUE(server.completed()) << server.failure();
}

// A request it cannot read in step closes the connection and stops the
// script with the reason and the step it came in, at once: neither the
// step's wait nor the steps after it run out first, and the script is not
// reported as played to its end. Unreadable are an unknown tag (its fields'
// layout is unknown), a length below zero or beyond any request's, of the
// tag or of a field.
TEST(LocalTableServer, AnUnknownOrUnreadableRequestClosesTheConnection) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* failure;
    };
    const Case cases[] = {
        {"unknown tag", ServerWire::encode({"<#NOT_A_REQUEST#>", 3}), "unknown request <#NOT_A_REQUEST#>"},
        {"negative tag length", ServerWire::int32(-5), "unreadable request"},
        {"negative field length", ServerWire::text("<#P_NAME#>") + ServerWire::int32(-1), "unreadable request"},
        {"oversized field length", ServerWire::text("<#P_NAME#>") + ServerWire::int32((1 << 20) + 1) + "u1",
         "unreadable request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableScript script;
        std::string error;
        ASSERT_TRUE(TableScript::parse(std::string(kIdentities) +
                                           "expect <#VOTE#> timeout=600\n"
                                           "wait 600\n"
                                           "send <#DAY_TIME#> 1\n",
                                       script, error));
        LocalTableServer server(script, LocalTableServer::Options{});
        ASSERT_TRUE(server.start(error));
        RawClient client(server.port());
        client.send({"<#MATCH_BEGIN#>", "u1"});
        // Taken as the greeting: what comes next is read in the expect.
        ASSERT_TRUE(server.waitFor(5, [&] { return !server.requests().empty(); }));
        client.sendRaw(c.bytes);
        EXPECT_TRUE(client.closedByServer());
        ASSERT_TRUE(server.waitFinished(5)) << "the script played on";
        EXPECT_FALSE(server.completed());
        EXPECT_EQ(server.failure().rfind(std::string("line 2: ") + c.failure, 0), 0u) << server.failure();
        ASSERT_FALSE(server.requests().empty());
        EXPECT_EQ(server.requests().front().text(), "<#MATCH_BEGIN#> \"u1\"") << "the request before is kept";
    }
}

// Reads what the server writes until it closes the connection; false when it
// is still open at the deadline.
bool readUntilClosed(int fd, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 50) <= 0) continue;
        char buffer[4096];
        if (::recv(fd, buffer, sizeof buffer, 0) <= 0) return true;
    }
    return false;
}

int connectTo(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A client that stops reading leaves the server waiting for room in the
// middle of a message; stopping the server still ends it there.
TEST(LocalTableServer, StopEndsASendToAClientThatStoppedReading) {
    TableScript script;
    std::string error;
    // Far more than the socket buffers hold: the client's receive buffer is
    // kept small, so the server's send buffer is all that can take the rest.
    const std::string text(8 << 20, 'x');
    ASSERT_TRUE(TableScript::parse(std::string(kIdentities) + "send <#DAY_TIME#> \"" + text + "\"\n", script, error))
        << error;
    LocalTableServer server(script, LocalTableServer::Options{});
    ASSERT_TRUE(server.start(error)) << error;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small = 4096;
    ASSERT_EQ(::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string greeting = ServerWire::encode({"<#MATCH_BEGIN#>", "u1"});
    ASSERT_EQ(::send(fd, greeting.data(), greeting.size(), MSG_NOSIGNAL), ssize_t(greeting.size()));
    // The first bytes of the message have come: the server is inside its send.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int queued = 0;
    while (queued == 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 50) > 0) {
            ASSERT_EQ(::ioctl(fd, FIONREAD, &queued), 0);
        }
    }
    ASSERT_GT(queued, 0);
    auto stopped = std::async(std::launch::async, [&server] { server.stop(); });
    const bool inTime = stopped.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    EXPECT_TRUE(inTime) << "stop() waited for the client to read";
    ::close(fd);  // frees a send that stop() could not end
    stopped.get();
    EXPECT_FALSE(server.completed());
}

// Every shipped game plays to its end for a client of every identity it
// deals that never answers: each step's names resolve under the conditions
// that identity meets, every wait for an answer goes on with its default, and
// the drop is answered by a snapshot on the rejoin.
TEST(TableScript, EveryShippedGameRunsToItsEndForASilentClientOfEachIdentity) {
    for (const ShippedGame& game : shippedGames()) {
        TableScript script;
        std::string error;
        ASSERT_TRUE(TableScript::load(scriptPath(game.file), script, error)) << error;
        std::set<int> identities(script.identities.begin(), script.identities.end());
        for (int identity : identities) {
            SCOPED_TRACE(std::string(game.file) + " as identity " + std::to_string(identity));
            LocalTableServer::Options options;
            options.selfIdentity = identity;
            options.timeScale = 0.0005;
            std::vector<std::string> wire;
            std::mutex wireMutex;
            options.trace = [&](const std::string& line) {
                std::lock_guard<std::mutex> lock(wireMutex);
                wire.push_back(line);
            };
            LocalTableServer server(script, options);
            ASSERT_TRUE(server.start(error)) << error;
            const int first = connectTo(server.port());
            ASSERT_GE(first, 0);
            const std::string greeting = ServerWire::encode({"<#MATCH_BEGIN#>", "u1"});
            ASSERT_EQ(::send(first, greeting.data(), greeting.size(), MSG_NOSIGNAL), ssize_t(greeting.size()));
            EXPECT_TRUE(readUntilClosed(first, 20));  // the drop
            ::close(first);
            const int second = connectTo(server.port());
            ASSERT_GE(second, 0);
            const std::string rejoin = ServerWire::encode({"<#RE_CONNECT_2#>", script.room, "u1"});
            ASSERT_EQ(::send(second, rejoin.data(), rejoin.size(), MSG_NOSIGNAL), ssize_t(rejoin.size()));
            EXPECT_TRUE(readUntilClosed(second, 20));  // the end of the script
            ::close(second);
            ASSERT_TRUE(server.waitFinished(5));
            EXPECT_TRUE(server.completed()) << server.failure();
            EXPECT_EQ(server.selfIdentity(), identity);
            std::lock_guard<std::mutex> lock(wireMutex);
            auto sent = [&wire](const std::string& tag) {
                return std::find_if(wire.begin(), wire.end(), [&](const std::string& line) {
                           return line.compare(0, 10 + tag.size(), "server -> " + tag) == 0;
                       }) != wire.end();
            };
            EXPECT_TRUE(sent("<#READ_ALL_MESSAGE#>"));
            EXPECT_TRUE(sent("<#GAME_FINISH#> 1"));
        }
    }
}

}  // namespace
