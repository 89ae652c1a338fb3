#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "WinRate.h"

namespace {

TEST(WinRateTest, ShowsAsManyDecimalsAsTheRateNeeds) {
    struct Case {
        int wins;
        int games;
        const char* text;
    };
    const std::vector<Case> cases = {
        // No games, whatever the wins.
        {0, 0, "0%"},
        {5, 0, "0%"},
        {3, -2, "0%"},
        {0, 7, "0%"},
        // Whole, one and two decimals.
        {1, 2, "50%"},
        {50, 100, "50%"},
        {8, 8, "100%"},
        {1, 8, "12.5%"},
        {3, 8, "37.5%"},
        {1, 200, "0.5%"},
        {1, 3, "33.33%"},
        {2, 3, "66.67%"},
        {1, 7, "14.29%"},
        // Single precision read these as 7.20% and (dividing first) 53.00%.
        {9, 125, "7.2%"},
        {53, 100, "53%"},
        {7, 100, "7%"},
        {29, 100, "29%"},
        // Decimals beyond the second are cut, not rounded, when choosing.
        {1, 10000, "0.01%"},
        {1, 100000, "0%"},
        {1, 1000, "0.1%"},
        {9999, 10000, "99.99%"},
        // The largest counts do not overflow.
        {INT_MAX, INT_MAX, "100%"},
        {1, INT_MAX, "0%"},
    };
    for (const Case& c : cases) EXPECT_EQ(WinRate::text(c.wins, c.games), c.text) << c.wins << "/" << c.games;
}

}  // namespace
