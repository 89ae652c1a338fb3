/*
 * Pins down the static rule choice in LocalStateData and the price constants in PayData. A global
 * test environment copies the start values before the first test runs, because later tests
 * overwrite the shared rule choice. The remaining tests walk through tables of cases and print the
 * failing step, code or name. There is no fixture, so the test that changes the choice puts it
 * back itself.
 */
#include <gtest/gtest.h>

#include "LocalStateData.h"
#include "PayData.h"

namespace {

// Load values, read before any test changes the rule choice.
struct LoadSnapshot : ::testing::Environment {
    // GoogleTest calls this once before the first test, so the copies hold start values whatever
    // order the tests run in.
    void SetUp() override {
        rules = LocalStateData::gameRulesType;
        arena = LocalStateData::gameArenaType;
        // The joined text is empty exactly when all six ids are empty, so one comparison covers
        // them.
        productIds = PayData::productID_1 + PayData::productID_2 + PayData::productID_3 + PayData::productID_4 +
                     PayData::productID_5 + PayData::productID_6;
    }
    // These placeholders differ from the values the tests expect, so the tests fail if SetUp()
    // never ran.
    int rules = -100;
    int arena = -100;
    std::string productIds = "unread";
};
// GoogleTest takes ownership of the environment, so it must not be deleted here. The call returns
// the base type, hence the cast, and it runs during static initialization, before the tests start.
LoadSnapshot* const g_load = static_cast<LoadSnapshot*>(::testing::AddGlobalTestEnvironment(new LoadSnapshot));

TEST(LocalStateData, StartsWithStandardTwelveSeatsOutsideTheArena) {
    EXPECT_EQ(g_load->rules, 0);
    EXPECT_EQ(g_load->arena, -1);
}

// How the menu, the mode scene, the arena and an accepted invitation set the
// choice, in a row: each step must leave exactly the pair it names.
TEST(LocalStateData, ChoicesSetRuleCodeAndArena) {
    // The steps share state and their order matters: "ladder 12 seats" follows arena 102, so the
    // expected -1 proves that the old arena was cleared and not merely absent.
    const struct {
        const char* step;
        int rules;
        int arena;  // -2: leave the arena through setupGameRulesOfNoArena
        int expectRules;
        int expectArena;
    } steps[] = {
        {"main menu", 0, -2, 0, -1},
        {"Bear arena level 2", 12, 102, 12, 102},
        {"ladder 12 seats after an arena game", 10, -2, 10, -1},
        {"standard arena level 3", 2, 106, 2, 106},
        {"classic 6 seats", 2, -2, 2, -1},
        {"Bear arena level 1", 12, 101, 12, 101},
        {"invitation to a Bear 6-seat team", 12, -2, 12, -1},
    };
    for (const auto& s : steps) {
        // -2 is a marker of this table and never reaches LocalStateData; it picks the call without
        // an arena argument, which must leave gameArenaType at -1.
        if (s.arena == -2) {
            LocalStateData::setupGameRulesOfNoArena(s.rules);
        } else {
            LocalStateData::setupGameRules(s.rules, s.arena);
        }
        EXPECT_EQ(LocalStateData::gameRulesType, s.expectRules) << s.step;
        EXPECT_EQ(LocalStateData::gameArenaType, s.expectArena) << s.step;
    }
    // Puts back rule 0 without an arena, since the choice is static and would leak into later
    // tests.
    LocalStateData::setupGameRulesOfNoArena(0);
}

TEST(LocalStateData, SeatCountAndRuleSetByCode) {
    // Codes 10 to 12 repeat the 12, 9 and 6 seats of codes 0 to 2 with Bear rules. Unknown codes
    // such as -1, 3 and 13 fall back to 6 seats without Bear.
    const struct {
        int rules;
        int seats;
        bool bear;
    } cases[] = {{0, 12, false}, {1, 9, false},  {2, 6, false},  {10, 12, true}, {11, 9, true},
                 {12, 6, true},  {3, 6, false},  {-1, 6, false}, {13, 6, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(LocalStateData::seatCountOfRules(c.rules), c.seats) << c.rules;
        EXPECT_EQ(LocalStateData::isBearRules(c.rules), c.bear) << c.rules;
    }
}

TEST(PayData, PricesAndPackages) {
    EXPECT_EQ(g_load->productIds, "") << "every product id is empty before the account data";
    // Each row pairs a constant with a literal, so changing a price in PayData has to be matched
    // here on purpose. The name is there for the failure message.
    const struct {
        const char* name;
        int value;
        int expected;
    } prices[] = {
        {"rechargePID_1", PayData::rechargePID_1, 600},     {"rechargePID_2", PayData::rechargePID_2, 1800},
        {"rechargePID_3", PayData::rechargePID_3, 5000},    {"rechargePID_4", PayData::rechargePID_4, 9800},
        {"rechargePID_5", PayData::rechargePID_5, 23800},   {"rechargePID_6", PayData::rechargePID_6, 48800},
        {"presentZSPID_1", PayData::presentZSPID_1, 250},   {"presentZSPID_2", PayData::presentZSPID_2, 800},
        {"presentZSPID_3", PayData::presentZSPID_3, 2400},  {"presentZSPID_4", PayData::presentZSPID_4, 4900},
        {"presentZSPID_5", PayData::presentZSPID_5, 12500}, {"presentZSPID_6", PayData::presentZSPID_6, 27500},
        {"payGift_egg", PayData::payGift_egg, 10},          {"payGift_slipper", PayData::payGift_slipper, 100},
        {"payGift_excrement", PayData::payGift_excrement, 500},
        {"payGift_junkbird", PayData::payGift_junkbird, 1000},
        {"payGift_666", PayData::payGift_666, 1000},        {"payGift_love", PayData::payGift_love, 5000},
        {"payGift_husky", PayData::payGift_husky, 10000},   {"payGift_villa", PayData::payGift_villa, 10000},
        {"payGift_wiper", PayData::payGift_wiper, 500},     {"payGift_wiper2", PayData::payGift_wiper2, 800},
        {"paySnatchID_wolf", PayData::paySnatchID_wolf, 200},
        {"paySnatchID_min", PayData::paySnatchID_min, 500},
        {"paySnatchID_god", PayData::paySnatchID_god, 1000},
        {"payArenaTicket1", PayData::payArenaTicket1, 100}, {"payArenaTicket2", PayData::payArenaTicket2, 500},
        {"payArenaTicket3", PayData::payArenaTicket3, 1000},
        {"payEXP", PayData::payEXP, 5000},                  {"payAddTime", PayData::payAddTime, 200},
    };
    for (const auto& p : prices) EXPECT_EQ(p.value, p.expected) << p.name;
}

}  // namespace
