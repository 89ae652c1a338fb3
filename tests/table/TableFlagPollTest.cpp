#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFlagPoll.h"

namespace {

// Raised flags run in the order listed, whatever the order they were raised
// in; each is cleared once handled, and one a handler raises again stays
// raised only when it was cleared first.
TEST(TableFlagPollTest, RaisedFlagsRunInListOrderAndClearAsListed) {
    bool first = false, second = false, third = false, again = false;
    std::vector<std::string> ran;
    TableFlagPoll poll;
    poll.add(first, TableFlagPoll::ClearAfter, [&] { ran.push_back("first"); });
    poll.add(second, TableFlagPoll::ClearFirst, [&] {
        ran.push_back("second");
        second = true;  // raised anew by its own handler: seen on the next run
    });
    poll.add(third, TableFlagPoll::ClearAfter, [&] {
        ran.push_back("third");
        third = true;  // cleared with the run
        again = true;
    });
    poll.add(again, TableFlagPoll::ClearAfter, [&] { ran.push_back("again"); });
    EXPECT_EQ(poll.size(), 4u);

    third = true;
    first = true;
    poll.run();
    // A flag raised by an earlier handler of the same run is handled in it.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third", "again"}));
    EXPECT_FALSE(first);
    EXPECT_FALSE(third);
    EXPECT_FALSE(again);

    ran.clear();
    poll.run();
    EXPECT_TRUE(ran.empty());

    second = true;
    poll.run();
    poll.run();
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "second"}));
    EXPECT_TRUE(second);
}

}  // namespace
