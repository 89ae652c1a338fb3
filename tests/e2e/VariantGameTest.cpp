// A whole game at each variant table end to end, as the desktop host plays
// it: the bundled table server plays the rule set's shipped game over a real
// socket, the rule set's own table connection decodes it into the table
// state on its threads, the rule set's table scene runs on the frame loop
// and the automatic player answers its prompts with real touches. In the
// day the server drops the connection; the table rejoins on its own
// connection, the server answers with its snapshot and the game goes on to
// its end and back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "DemoGame.h"
#include "DemoGameTest.h"
#include "DemoTable.h"
#include "GameTrace.h"
#include "LocalStateData.h"
#include "ProcessStatus.h"

namespace {

constexpr const char* kUser = DemoGameTest::kUser;

struct Variant {
    const char* name;
    int rules;
    int identity;
    int room;
    // Everything the local seat sends in the game, in order: the greeting,
    // the automatic answer to the seating, the player's actions, the rejoin
    // greeting after the drop (on the second connection).
    std::vector<std::string> requests;
    // States the game passes through (beside 1 to 8, 11 to 16 and 999).
    std::vector<int> states;
    // Lines of the trace, in this order.
    std::vector<std::string> story;
};

void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }

std::string greeting() { return DemoGameTest::matchGreeting(); }
std::string rejoin(int room) { return DemoGameTest::rejoinGreeting(room); }
std::string seatingAnswer() { return std::string("<#P_NAME#> \"") + kUser + "\""; }
std::string buyTime() { return std::string("<#CHANGE_MONEY#> \"") + kUser + "\" -20"; }

std::vector<Variant> variants() {
    return {
        {"bear12_knight", LocalStateData::RULES_BEAR_12, 11, 2001,
         {greeting(), seatingAnswer(), "<#SHERIFF_UP#>", "<#FINISH_SPEAK#>", rejoin(2001), "<#FIGHT#> 1",
          "<#SELECT_DIE_ID#> 11", "<#SELECT_DIE_ID#> 3", buyTime(), "<#FINISH_SPEAK#>"},
         {10, 14, 17, 18, 19, 20, 21},
         {"you sit at seat 9 (Ivo) and are the knight", "seat 11 (Kai) holds the sheriff badge",
          "the bear roars: a wolf sits beside him", "rejoined the running game",
          "> you challenge seat 2 (Bruno) to a duel",
          "seat 9 (Ivo), the knight, duels seat 2 (Bruno): seat 2 (Bruno) dies", "seat 2 (Bruno) is dead",
          "seat 1 (阿青) receives a gift (2 on show)", "seat 5 (小雨) has the thrown gifts wiped off",
          "tie: seats 4 and 6 speak again", "seat 6 (Felix) is dead", "======== night 2 ========",
          "seat 4 (Dora) is dead", "the bear stays silent: no wolf beside him",
          "seat 10 (Jun) reveals himself as a wolf", "the white wolf king takes seat 11 (Kai) with him",
          "seat 9 (Ivo) holds the sheriff badge", "seat 7 (Gus) is dead", "seat 12 (Lena) is dead",
          "result: the good side wins - you win"}},
        // The hunter's shot in his own state at a Bear table.
        {"bear12_hunter", LocalStateData::RULES_BEAR_12, 2, 2001,
         {greeting(), seatingAnswer(), "<#SELECT_SHERIFF_ID#> 4", rejoin(2001), "<#SELECT_DIE_ID#> 11",
          "<#SELECT_DIE_ID#> 3", buyTime(), "<#FINISH_SPEAK#>", "<#HUNTER_KILL#> 11 0"},
         {10, 14, 17, 18, 19, 20, 21},
         {"you sit at seat 7 (Gus) and are the hunter", "rejoined the running game", "======== night 3 ========",
          "seat 7 (Gus) (you) is dead", "phase: " + GameTrace::stateName(17),
          "> you tap seat 12 (Lena): the hunter's shot", "seat 12 (Lena) is dead",
          "result: the good side wins - you win"}},
        {"bear6_whiteWolfKing", LocalStateData::RULES_BEAR_6, 12, 3001,
         {greeting(), seatingAnswer(), "<#WORF_KILL#> 5", "<#SELECT_SHERIFF_ID#> 0", rejoin(3001),
          "<#SELECT_DIE_ID#> 5", buyTime(), "<#FINISH_SPEAK#>", "<#WORF_KILL#> 5", "<#BOOM#>", "<#BOOM_KILL#> 5"},
         {9, 10, 14, 17, 18, 19, 20, 21},
         {"you sit at seat 5 (小雨) and are the white wolf king", "seat 1 (阿青) holds the sheriff badge",
          "the bear stays silent: no wolf beside him", "rejoined the running game",
          "seat 3 (Chen), the knight, duels seat 4 (Dora): seat 4 (Dora) dies",
          "seat 1 (阿青) receives a gift (3 on show)", "seat 1 (阿青) has the thrown gifts wiped off",
          "tie: seats 1 and 5 speak again", "seat 1 (阿青) is dead", "seat 2 (Bruno) holds the sheriff badge",
          "======== night 2 ========", "seat 3 (Chen) is dead", "the bear roars: a wolf sits beside him",
          "> you reveal yourself and self-destruct", "seat 5 (小雨) reveals himself as a wolf",
          "> you tap seat 6 (Felix): the white wolf king's victim", "the white wolf king takes seat 6 (Felix) with him",
          "phase: " + GameTrace::stateName(17), "result: the good side wins - you lose"}},
        {"standard6_hunter", LocalStateData::RULES_STANDARD_6, 2, 4001,
         {greeting(), seatingAnswer(), "<#SELECT_SHERIFF_ID#> 0", rejoin(4001), "<#SELECT_DIE_ID#> 5", buyTime(),
          "<#FINISH_SPEAK#>", "<#FINISH_SPEAK#>", "<#HUNTER_KILL#> 5 0"},
         {9, 10, 14},
         {"you sit at seat 5 (小雨) and are the hunter", "seat 1 (阿青) holds the sheriff badge",
          "rejoined the running game", "seat 1 (阿青) receives a gift (3 on show)",
          "seat 1 (阿青) has the thrown gifts wiped off", "tie: seats 2 and 5 speak again", "seat 2 (Bruno) is dead",
          "======== night 2 ========", "seat 1 (阿青) is dead", "seat 4 (Dora) holds the sheriff badge",
          "======== night 3 ========", "seat 5 (小雨) (you) is dead", "phase: " + GameTrace::stateName(10),
          "> you tap seat 6 (Felix): the hunter's shot", "seat 6 (Felix) is dead", "result: the good side wins - you win"}},
    };
}

// Rejoins started on each table's connection so far.
std::vector<unsigned> rejoinsByTable() {
    std::vector<unsigned> counts;
    for (int rules : {0, 2, 10, 12}) counts.push_back(DemoTable::of(rules)->rejoinAttempts());
    return counts;
}

class VariantGame : public DemoGameTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(VariantGame, PlaysToTheEndOnItsOwnConnectionThroughADropAndBackToTheMenu) {
    const Variant& variant = GetParam();
    const DemoTable* table = DemoTable::of(variant.rules);
    ASSERT_NE(table, nullptr);
    // The thread sanitizer starts a thread of its own beside the first other
    // thread of the process: have it started before counting.
    std::thread([] {}).join();
    const int threadsBefore = ProcessStatus::threads();
    const std::vector<unsigned> rejoinsBefore = rejoinsByTable();

    DemoGame::Options options;
    options.rules = variant.rules;
    options.identity = variant.identity;
    options.speed = kSpeed;
    options.realSecondsLimit = 150;
    Record record(options);
    DemoGame game(options);
    DemoGame::Outcome outcome = game.play();
    ASSERT_TRUE(outcome.ok) << outcome.failure;
    EXPECT_TRUE(outcome.scriptCompleted);

    // The server's record: one greeting per connection, the rejoin on the
    // second, and the player's answers in the order of the game (so nothing
    // of the other rule set's: no duel or king's victim from the standard
    // table, no check or guard from a Bear table).
    EXPECT_EQ(requestsOnTwoConnections(outcome, greeting(), rejoin(variant.room)), variant.requests);

    // The rejoin went over this rule set's connection and no other.
    const std::vector<unsigned> rejoinsAfter = rejoinsByTable();
    const int rulesOrder[] = {0, 2, 10, 12};
    for (size_t i = 0; i < rejoinsAfter.size(); ++i) {
        if (rulesOrder[i] == variant.rules) {
            EXPECT_GE(rejoinsAfter[i], rejoinsBefore[i] + 1) << "rules " << rulesOrder[i];
        } else {
            EXPECT_EQ(rejoinsAfter[i], rejoinsBefore[i]) << "rules " << rulesOrder[i];
        }
    }
    expectTheDropAnsweredByASnapshot(record);

    // The player saw the drop, the rejoin, every state of the game and its story.
    const size_t rejoined = record.at("rejoined the running game", record.at("the table connection dropped"));
    ASSERT_LT(rejoined, record.trace().size()) << "no rejoin after the drop";
    std::vector<int> states = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 15, 16, 999};
    states.insert(states.end(), variant.states.begin(), variant.states.end());
    for (int state : states) {
        EXPECT_LT(record.at("phase: " + GameTrace::stateName(state)), record.trace().size()) << state;
    }
    expectInThisOrder(record, variant.story);

    expectBackAtTheMenuWithNothingLeft(threadsBefore, table->state);
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, VariantGame, ::testing::ValuesIn(variants()),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
