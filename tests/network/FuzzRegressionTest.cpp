// Inputs that the fuzz targets (fuzz/) found to break an invariant, replayed
// byte for byte through the decoder that broke it, with what must hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EmailInfoModel.h"
#include "KZGameMsgModel.h"
#include "LobbyMessages.h"
#include "RQSocketUtilOfChat.h"
#include "TableMessageFeed.h"
#include "UserData.h"
#include "WireReader.h"
#include "support/LobbyScript.h"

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

class ChatFuzzRegression : public TableMessageFeed {
protected:
    void SetUp() override {
        TableMessageFeed::SetUp();
        UserData::gameMsgVector.clear();
        UserData::gameMsgTag = 0;
        _decoder = RQSocketUtilOfChat::decoder();
    }
    void TearDown() override {
        UserData::gameMsgVector.clear();
        UserData::gameMsgTag = 0;
        TableMessageFeed::TearDown();
    }
};

// A chat text nested as deep as the longest string the connection accepts:
// the recursive JSON parser overflowed the main thread's stack (seen by
// fuzz_chat past its length limit). Each text is refused or kept as a whole
// record, and the record after it still arrives.
TEST_F(ChatFuzzRegression, TextsNestedAsDeepAsTheirLengthAllowsAreParsedWithoutRecursion) {
    const size_t longest = WireReader::kMaxStringLength;
    const std::string record = testsupport::ChatScript::record("Ann", "hi");

    std::string objects;  // {"a":{"a":...1}}
    const std::string member = "{\"a\":";
    const size_t depth = (longest - 1) / (member.size() + 1);
    for (size_t i = 0; i < depth; ++i) objects += member;
    objects += "1" + std::string(depth, '}');

    // The record with one more member: [[[...]]].
    const size_t arrays = (longest - record.size() - 5) / 2;
    const std::string deepMember =
        record.substr(0, record.size() - 1) + ",\"x\":" + std::string(arrays, '[') + std::string(arrays, ']') + "}";

    const struct {
        const char* name;
        std::string text;
        bool kept;
    } cases[] = {
        {"unclosed arrays", std::string(longest, '['), false},
        {"closed objects", objects, false},
        {"a record with a deep extra member", deepMember, true},
    };
    int kept = 0;
    for (const auto& c : cases) {
        ASSERT_LE(c.text.size(), longest) << c.name;
        const auto result = feedBytes(testsupport::ServerWire::text(c.text) + testsupport::ServerWire::text(record));
        ASSERT_FALSE(result.failed) << c.name;
        ASSERT_EQ(result.messages.size(), 2u) << c.name;
        kept += c.kept ? 2 : 1;
        ASSERT_EQ(UserData::gameMsgTag, kept) << c.name;
        EXPECT_EQ(UserData::gameMsgVector.back()->u_name, "Ann") << c.name;
    }
}

}  // namespace

