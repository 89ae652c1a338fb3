/*
 * Runs giftThrow over a table of states, speakers, gift indexes and purses, and checks which
 * outcome each gives. A throw needs a speech state, a speaker seated at this table, a known gift
 * index and enough money.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PayData.h"
#include "TablePlayRules.h"

using namespace TablePlayRules;

namespace {

TEST(TablePlayRulesTest, AGiftGoesOnlyToASpeakerDuringSpeechesAndOnlyWhenPaidFor) {
    const int egg = PayData::payGift_egg;
    const int wiper = PayData::payGift_wiper;
    struct Case {
        int state;
        int speaker;
        int index;
        int money;
        GiftThrow::Outcome outcome;
        int type;
        int seats = 12;
    };
    // Having exactly the price is enough, and one coin less is ShortOfMoney. Indexes 0 and 10 lie
    // just outside the gifts. A speaker equal to the seat count is nobody: seat 6 of six, seat 9
    // of nine.
    const std::vector<Case> cases = {
        {5, 3, 1, egg, GiftThrow::Throw, 1},
        {16, 0, 9, wiper, GiftThrow::Throw, 200},
        {9, 11, 7, PayData::payGift_husky, GiftThrow::Throw, 103},
        {14, 4, 1, egg - 1, GiftThrow::ShortOfMoney, 1},
        {16, 4, 9, wiper - 1, GiftThrow::ShortOfMoney, 200},
        {16, 4, 10, 0, GiftThrow::NoGift, 0},
        {16, 4, 0, 0, GiftThrow::NoGift, 0},
        {12, 4, 1, 1000000, GiftThrow::NotSpeech, 0},
        {2, 4, 1, 1000000, GiftThrow::NotSpeech, 0},
        {16, -1, 1, 1000000, GiftThrow::NoSpeaker, 0},
        {16, 12, 1, 1000000, GiftThrow::NoSpeaker, 0},
        {16, 5, 1, egg, GiftThrow::Throw, 1, 6},
        {16, 6, 1, 1000000, GiftThrow::NoSpeaker, 0, 6},
        {9, 8, 1, egg, GiftThrow::Throw, 1, 9},
        {9, 9, 1, egg, GiftThrow::NoSpeaker, 0, 9},
    };
    for (const Case& c : cases) {
        const GiftThrow result = giftThrow(c.state, c.speaker, c.index, c.money, TableShape{c.seats, 0});
        EXPECT_EQ(result.outcome, c.outcome) << c.state << " " << c.speaker << " " << c.index;
        // In the other outcomes the row's type is only a filler and is not compared.
        if (c.outcome == GiftThrow::Throw || c.outcome == GiftThrow::ShortOfMoney) {
            EXPECT_EQ(result.type, c.type) << c.index;
        }
    }
    // No shape is passed here, so this also covers the default argument.
    EXPECT_EQ(giftThrow(5, 3, 9, wiper).price, wiper);
}

}  // namespace
