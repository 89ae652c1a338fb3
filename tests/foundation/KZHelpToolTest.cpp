/*
 * Checks number formatting, the reading of flat JSON into a map of texts, and the clock helper,
 * all through static calls without an engine fixture.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "KZHelpTool.h"
#include "engine/Log.h"

// A value that needs more than three decimals is rounded to three and keeps its zeros: 10001 is
// 1.0001 units and gives 1.000, 99999 gives 10.000. Shorter ones drop them, as 15000 gives 1.5.
TEST(KZHelpToolBigUnit, FormatsInUnitsOfTenThousand) {
    struct Case {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},           {-5, "-5"},          {9999, "9999"},       {10000, "1万"},
        {10001, "1.000万"}, {12345, "1.235万"}, {15000, "1.5万"},    {10200, "1.02万"},
        {30000, "3万"},     {99999, "10.000万"}, {2000000, "200万"}, {2100000000, "210000万"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KZHelpTool::conversionBigUnit(c.value), c.text) << c.value;
    }
}

TEST(KZHelpToolJson, FlatObjectBecomesTexts) {
    // The fraction, the list and the inner object are left out of the result, and the first of two
    // equal keys wins.
    auto map = KZHelpTool::jsonToMap(
        R"({"access_token":"abc","expires_in":7200,"unionid":"u","ok":true,"no":false,"gone":null,)"
        R"("ratio":1.5,"list":[1,2],"inner":{"a":1},"access_token":"second","big":9876543210,"neg":-3})");
    std::map<std::string, std::string> expected = {
        {"access_token", "abc"}, {"expires_in", "7200"}, {"unionid", "u"}, {"ok", "true"},
        {"no", "false"},         {"gone", "Null"},       {"neg", "-3"},
        // A 64-bit value keeps all its digits instead of wrapping to 32 bits.
        {"big", "9876543210"},
    };
    EXPECT_EQ(map, expected);
}

TEST(KZHelpToolJson, BadTextGivesAnEmptyMapAndOneLogLine) {
    // Valid JSON that is not an object fails just like broken text, and so does an object with
    // words after it.
    for (const char* text : {"", "{not json", "[1,2,3]", "\"text\"", "42", "{\"a\":1} trailing"}) {
        engine::LogSink::clear();
        EXPECT_TRUE(KZHelpTool::jsonToMap(text).empty()) << text;
        EXPECT_EQ(engine::LogSink::count("Parsing to document failed"), 1u) << text;
    }
}

TEST(KZHelpToolTime, CurrentTimeIsEpochSeconds) {
    time_t before = time(nullptr);
    int now = KZHelpTool::getCurrentTime();
    // Reading the clock on both sides of the call keeps the test right when a second passes in
    // between.
    EXPECT_GE(now, before);
    EXPECT_LE(now, time(nullptr));
}
