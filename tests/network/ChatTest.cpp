// The chat record's JSON form and the chat connection against a scripted chat
// server.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "KZGameMsgModel.h"
#include "NetContralOfChat.h"
#include "RQSocketUtilOfChat.h"
#include "UserData.h"
#include "support/LobbyScript.h"

using testsupport::ChatScript;
using testsupport::ServerWire;

namespace {

// Sets the two fields directly, so neither the parser nor the checks on received chat have touched
// the values.
KZGameMsgModel* record(const std::string& name, const std::string& message) {
    KZGameMsgModel* r = KZGameMsgModel::create();
    r->u_name = name;
    r->u_message = message;
    return r;
}

}  // namespace

class ChatRecordTest : public testsupport::EngineTest {};

// Each case is written out and compared byte for byte, then parsed again into a second record to
// show that the escaping loses nothing.
TEST_F(ChatRecordTest, TheJsonTextIsCompactInMemberOrderWithStandardEscapingAndPlainUtf8) {
    struct Case {
        std::string name, message, json;
    };
    const Case cases[] = {
        {"Ann", "hi", R"({"cmd":"msg","u_info":{"u_name":"Ann","u_message":"hi"}})"},
        {"say \"hi\"", R"(back\slash /)", R"({"cmd":"msg","u_info":{"u_name":"say \"hi\"","u_message":"back\\slash /"}})"},
        {"tab\there", "two\nlines\x01", R"({"cmd":"msg","u_info":{"u_name":"tab\there","u_message":"two\nlines\u0001"}})"},
        {"狼人", "天黑请闭眼 🌙", R"({"cmd":"msg","u_info":{"u_name":"狼人","u_message":"天黑请闭眼 🌙"}})"},
        {"", "", R"({"cmd":"msg","u_info":{"u_name":"","u_message":""}})"},
    };
    for (const Case& c : cases) {
        // The old content must be replaced: if the writer appended to it, the comparison below
        // would see "stale" in front.
        std::string json = "stale";
        EXPECT_TRUE(record(c.name, c.message)->getMsgJsonString(json));
        EXPECT_EQ(json, c.json) << c.name;
        // And back.
        KZGameMsgModel* read = KZGameMsgModel::create();
        // Reading returns whether the record is available, not whether the text parsed. Only the
        // last case, with both fields empty, expects false; the name alone can decide this because
        // no case here has just one empty field.
        EXPECT_EQ(read->setMsgWithJosnString(json), !c.name.empty());
        EXPECT_EQ(read->u_name, c.name);
        EXPECT_EQ(read->u_message, c.message);
    }
}

// The checks run from the outside in: the text parses, the root is an object, 'cmd' exists, 'cmd'
// is exactly "msg", 'u_info' is an object, and both of its fields are strings.
TEST_F(ChatRecordTest, ParsingChecksEachPartInOrderAndReportsTheFirstThatFails) {
    struct Case {
        const char* json;
        bool available;
        const char* log;  // nullptr: nothing logged
    };
    // The second text lacks its outermost closing brace, so it already fails as JSON. A missing
    // 'cmd' has a log line of its own, while a wrong value, a trailing space and a number share
    // another. Unknown extra members are ignored, and an empty message is refused without any log
    // line.
    const Case cases[] = {
        {"not json", false, "Json HasParseError"},
        {R"({"cmd":"msg","u_info":{"u_name":"a","u_message":"b"})", false, "Json HasParseError"},
        {"[1,2]", false, "Json is not Object"},
        {R"("msg")", false, "Json is not Object"},
        {R"({"u_info":{"u_name":"a","u_message":"b"}})", false, "Json dont has Member('cmd')"},
        {R"({"cmd":"MSG","u_info":{"u_name":"a","u_message":"b"}})", false, "Json 解析 'cmd' 时候出错"},
        {R"({"cmd":"msg ","u_info":{"u_name":"a","u_message":"b"}})", false, "Json 解析 'cmd' 时候出错"},
        {R"({"cmd":5,"u_info":{"u_name":"a","u_message":"b"}})", false, "Json 解析 'cmd' 时候出错"},
        {R"({"cmd":"msg"})", false, "Json 解析 'u_info' 时候出错"},
        {R"({"cmd":"msg","u_info":"a: b"})", false, "Json 解析 'u_info' 时候出错"},
        {R"({"cmd":"msg","u_info":{"u_name":1,"u_message":"b"}})", false,
         "Json 解析 'u_info.u_name' 和 'u_info.u_message' 时候出错"},
        {R"({"cmd":"msg","u_info":{"u_name":"a"}})", false, "Json 解析 'u_info.u_name' 和 'u_info.u_message' 时候出错"},
        {R"({"cmd":"msg","u_info":{"u_name":"a","u_message":"b","x":1},"extra":[1]})", true, nullptr},
        {R"({"cmd":"msg","u_info":{"u_name":"a","u_message":""}})", false, nullptr},
    };
    // Holds all the log lines the table expects, so that each case can also show that the other
    // checks stayed silent.
    const char* logs[] = {"Json HasParseError", "Json is not Object", "Json dont has Member('cmd')",
                          "Json 解析 'cmd' 时候出错", "Json 解析 'u_info' 时候出错",
                          "Json 解析 'u_info.u_name' 和 'u_info.u_message' 时候出错"};
    for (const Case& c : cases) {
        // Without this, a line logged by an earlier case would still be found and counted for this
        // one.
        engine::LogSink::clear();
        KZGameMsgModel* r = KZGameMsgModel::create();
        EXPECT_EQ(r->setMsgWithJosnString(c.json), c.available) << c.json;
        for (const char* line : logs) {
            // The null test must come first: comparing a std::string with a null char pointer is
            // undefined, and && stops before it.
            const bool expected = c.log != nullptr && std::string(line) == c.log;
            EXPECT_EQ(engine::LogSink::contains(line), expected) << c.json << " / " << line;
        }
    }
    // A record without text keeps what it read, but is not available.
    KZGameMsgModel* empty = KZGameMsgModel::create();
    empty->setMsgWithJosnString(R"({"cmd":"msg","u_info":{"u_name":"a","u_message":""}})");
    EXPECT_EQ(empty->u_name, "a");
    EXPECT_FALSE(empty->isMsgAvailable());
}

// The chat address, the connection and the received messages are static, so they outlive a single
// test. The fixture points the address at its own server and puts everything back afterwards.
class ChatConnectionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UserData::resetAll();
        _savedIp = NetContralOfChat::chatIp;
        _savedPort = NetContralOfChat::chatPort;
        NetContralOfChat::chatIp = "127.0.0.1";
        NetContralOfChat::chatPort = chat.port();
    }
    void TearDown() override {
        // The connection goes first, while the server still runs and before the message list is
        // reset, so that it cannot carry over into the next test.
        NetContralOfChat::closeConnect();
        NetContralOfChat::chatIp = _savedIp;
        NetContralOfChat::chatPort = _savedPort;
        UserData::resetAll();
        EngineTest::TearDown();
    }
    // Sends each text as one chat message and waits until the chat counter
    // reaches `tag`: the messages are handled in order, so everything before
    // the last valid one has been handled too.
    void deliver(const std::vector<std::string>& texts, int tag) {
        std::string bytes;
        for (const std::string& text : texts) bytes += ServerWire::text(text);
        // All the messages go out as one block on the first accepted connection, so the client has
        // to find the borders between them by their lengths.
        chat.sendRaw(0, bytes);
        // The tag is the running total since the reset, not the number in this delivery, and the
        // last text must be a valid record or the wait may end early. A failed ASSERT leaves only
        // this helper; the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return UserData::gameMsgTag == tag; }));
    }

    testsupport::ScriptedServer chat;

private:
    std::string _savedIp;
    unsigned short _savedPort = 0;
};

// Covers the sending side: the first line opens the connection, the second reuses it, and closing
// is seen by the server.
TEST_F(ChatConnectionTest, ALineIsOneStringFieldWithoutATagAndConnectsFirstWhenNeeded) {
    std::string json;
    record("小明", "大家好")->getMsgJsonString(json);
    EXPECT_FALSE(NetContralOfChat::isConnect());
    EXPECT_TRUE(NetContralOfChat::sendMessage(json));
    EXPECT_TRUE(NetContralOfChat::isConnect());
    EXPECT_TRUE(NetContralOfChat::sendMessage("second"));
    // Each string has a four-byte length in front, and "second" is six bytes long.
    ASSERT_TRUE(chat.waitForBytes(0, 4 + json.size() + 4 + 6));
    // Comparing the whole unread stream shows that no tag or other field surrounds the text.
    EXPECT_EQ(chat.unread(0), ServerWire::text(json) + ServerWire::text("second"));
    EXPECT_EQ(chat.connectionCount(), 1u);
    // Nothing appends what it sent itself.
    EXPECT_EQ(UserData::gameMsgVector.size(), 0u);

    NetContralOfChat::closeConnect();
    EXPECT_FALSE(NetContralOfChat::isConnect());
    EXPECT_TRUE(chat.waitForClientClose(0));
    EXPECT_TRUE(engine::LogSink::contains("-----closeConnect()-----"));
}

TEST_F(ChatConnectionTest, WithTheServerUnreachableASendWritesNothingAndReportsIt) {
    {
        // Borrows a port and gives it back at the end of the block, so nothing listens there when
        // the client tries it.
        testsupport::ScriptedServer gone;
        NetContralOfChat::chatPort = gone.port();
    }
    EXPECT_FALSE(NetContralOfChat::sendMessage(ChatScript::record("a", "b")));
    EXPECT_FALSE(NetContralOfChat::isConnect());
    EXPECT_FALSE(RQSocketUtilOfChat::sendString("x"));
    EXPECT_FALSE(NetContralOfChat::connectServer());
}

TEST_F(ChatConnectionTest, ReceivedRecordsAreKeptOnlyWhenValidAndTheNewest50Stay) {
    ASSERT_TRUE(NetContralOfChat::connectServer());
    ASSERT_TRUE(NetContralOfChat::connectServer());  // already connected: nothing new
    ASSERT_TRUE(chat.waitForConnections(1));
    // Of these five only Ann's and Cy's are kept: Bob's has no text, the fourth text has the wrong
    // 'cmd' and the third is not JSON. The counter therefore stops at 2.
    deliver({ChatScript::record("Ann", "hi"), ChatScript::record("Bob", ""), "{broken", R"({"cmd":"talk"})",
             ChatScript::record("Cy", "yo")},
            2);
    ASSERT_EQ(UserData::gameMsgVector.size(), 2u);
    EXPECT_EQ(UserData::gameMsgTag, 2);
    EXPECT_EQ(UserData::gameMsgVector.at(0)->u_name, "Ann");
    EXPECT_EQ(UserData::gameMsgVector.at(1)->u_message, "yo");
    EXPECT_TRUE(engine::LogSink::contains("接收的消息是 [ Cy : yo]"));

    while (UserData::gameMsgVector.size() < 50) UserData::gameMsgVector.pushBack(record("old", "line"));
    // The list is now full at 50. The next record pushes out index 0, so this very object must
    // move from index 1 to index 0, which the pointer comparison below checks.
    KZGameMsgModel* second = UserData::gameMsgVector.at(1);
    deliver({ChatScript::record("Dee", "newest")}, 3);
    ASSERT_EQ(UserData::gameMsgVector.size(), 50u);
    EXPECT_EQ(UserData::gameMsgVector.at(0), second);
    EXPECT_EQ(UserData::gameMsgVector.back()->u_name, "Dee");
    // The counter goes from 2 to 3 although the size stays at 50, so a change shows in the counter
    // even when the list is full. The filler lines were pushed straight into the list and did not
    // count.
    EXPECT_EQ(UserData::gameMsgTag, 3);
    EXPECT_EQ(chat.connectionCount(), 1u);
}

TEST_F(ChatConnectionTest, ARecordCutShortIsDroppedAndTheConnectionCloses) {
    ASSERT_TRUE(NetContralOfChat::connectServer());
    ASSERT_TRUE(chat.waitForConnections(1));
    const std::string bytes = ServerWire::text(ChatScript::record("Ann", "hi"));
    // The stream ends before the number of bytes announced by the length has arrived.
    chat.sendAndCut(0, bytes, bytes.size() - 2);
    // The receive thread logs its end on its way out.
    ASSERT_TRUE(runUntil([] { return !NetContralOfChat::isConnect() && engine::LogSink::contains("线程关闭啦"); }));
    // Gives anything still queued for the main thread a chance to run, so the zeros below mean
    // dropped and not merely pending.
    runFrames(2);
    EXPECT_EQ(UserData::gameMsgVector.size(), 0u);
    EXPECT_EQ(UserData::gameMsgTag, 0);
    // The next line reconnects.
    EXPECT_TRUE(NetContralOfChat::sendMessage(ChatScript::record("Ann", "again")));
    // The client's connect returns once the kernel accepted; the server's own
    // count follows on its accept thread.
    EXPECT_TRUE(chat.waitForConnections(2));
}

// Two rules apply to what a peer sends: text that is not valid UTF-8 drops the record, while text
// that is too long is cut and kept. Lengths count characters, not bytes.
TEST_F(ChatConnectionTest, APeersRecordIsKeptOnlyAsValidUtf8AndWithinThePanelsLengths) {
    ASSERT_TRUE(NetContralOfChat::connectServer());
    ASSERT_TRUE(chat.waitForConnections(1));
    // Exactly at the limit, so it must arrive unchanged and without a cut.
    const std::string name32(32, 'n');
    std::string wideName;
    // 40 characters of three bytes each make 120 bytes; the 32 that stay take 96. A limit counted
    // in bytes would keep far fewer.
    for (int i = 0; i < 40; ++i) wideName += "狼";
    std::string longMessage;
    for (int i = 0; i < 499; ++i) longMessage += "m";
    longMessage += "🌙🌙";  // the 500th character is four bytes long; the 501st is cut
    // The first text has a byte that never occurs in UTF-8, and the second ends after two bytes of
    // a three-byte character. With the overlong form, three records are dropped and two remain.
    deliver({ChatScript::record("bad\xff", "x"), ChatScript::record("a", "\xe7\x8b"),
             ChatScript::record("a", "\xc0\xaf"),  // an overlong form
             ChatScript::record(name32, "fits"), ChatScript::record(wideName, longMessage)},
            2);
    ASSERT_EQ(UserData::gameMsgVector.size(), 2u);
    EXPECT_EQ(UserData::gameMsgVector.at(0)->u_name, name32);
    EXPECT_EQ(UserData::gameMsgVector.at(0)->u_message, "fits");
    std::string wide32;
    for (int i = 0; i < 32; ++i) wide32 += "狼";
    EXPECT_EQ(UserData::gameMsgVector.at(1)->u_name, wide32);
    // 499 letters and one four-byte character: 500 characters in 503 bytes, with the last one
    // whole.
    EXPECT_EQ(UserData::gameMsgVector.at(1)->u_message, std::string(499, 'm') + "🌙");
    EXPECT_TRUE(engine::LogSink::contains("聊天昵称过长，只保留前 32 个字"));
    EXPECT_TRUE(engine::LogSink::contains("聊天消息过长，只保留前 500 个字"));
    // Bad text inside a well-framed string costs only that record, unlike a stream that ends
    // inside a string.
    EXPECT_TRUE(NetContralOfChat::isConnect());
}
