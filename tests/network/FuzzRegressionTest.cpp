// Inputs that the fuzz targets (fuzz/) found to break an invariant, replayed
// byte for byte through the decoder that broke it, with what must hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EmailInfoModel.h"
#include "LobbyMessages.h"
#include "TableMessageFeed.h"
#include "UserData.h"

namespace {

std::string unhex(const char* hex) {
    std::string bytes;
    for (const char* p = hex; p[0] && p[1]; p += 2) bytes += char(std::stoi(std::string(p, 2), nullptr, 16));
    return bytes;
}

class LobbyFuzzRegression : public TableMessageFeed {
protected:
    void SetUp() override {
        TableMessageFeed::SetUp();
        UserData::resetAll();
        _decoder = std::make_shared<const TableMessageDecoder>(LobbyMessages::vocabulary("lobby"));
    }
    void TearDown() override {
        UserData::resetAll();
        TableMessageFeed::TearDown();
    }
};

// fuzz_lobby: a mail list naming mail 7 twice, unread both times, and mail 8
// read. The box holds two mails, one of them unread; the count said two.
TEST_F(LobbyFuzzRegression, MailListNamingAMailTwiceCountsItOnce) {
    const std::string input = unhex(
        "100000003c234745545f414c4c5f4d41494c233e030000000700000002000000663103000000416e"
        "6e050000006e6f706963030000000100000002000000000000000800000002000000663203000000"
        "426f62050000006e6f70696309000000020000000100000001000000070000000200000066310300"
        "0000416e6e050000006e6f70696303000000010000000200000000000000");
    const auto result = feedBytes(input);
    ASSERT_FALSE(result.failed);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(UserData::gameEmailMap.keys(), (std::vector<int>{7, 8}));
    EXPECT_EQ(UserData::unreadEmailCount, 1);

    // Named twice with different states, the later one stands.
    feed({"<#GET_ALL_MAIL#>", 2, 9, "s", "S", "nopic", 1, 1, 1, 0, 9, "s", "S", "nopic", 1, 1, 1, 1});
    EXPECT_EQ(UserData::gameEmailMap.at(9)->getState(), 1);
    EXPECT_EQ(UserData::unreadEmailCount, 0);
}

}  // namespace
