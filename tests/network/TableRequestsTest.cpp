// The table requests: their bytes on the wire, nothing while closed, and
// whole messages when several threads write at once.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/Engine.h"
#include "MemoryByteSource.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "TableServerTest.h"
#include "UserData.h"
#include "WireReader.h"

using testsupport::ServerWire;
using testsupport::WireFields;

namespace {

// The call is held back in `send` so that the same rows can run on an open table, before any
// connection and after a close.
struct Request {
    const char* name;
    std::function<void()> send;
    WireFields wire;  // empty: nothing may go out
};

// The boundary rows fix where behaviour changes: gift 199 goes out as a number, 200 becomes
// "<#CLEAN#>" with the seat alone, and 201 sends nothing. The last rows send bare fields without a
// tag. A wire of {""} is not an empty row: it stands for one empty string, which still puts its
// length 0 on the wire, while {} means no bytes at all. The "u42" and 88 in the expected fields
// come from the fixture's user id and from the room id the first test sets, so they hold only with
// those in place.
std::vector<Request> allRequests() {
    return {
        {"propCheck", [] { NetContral::propCheck(4); }, {"<#PROP_CHECK#>", 4}},
        {"worfKill", [] { NetContral::worfKill(-1); }, {"<#WORF_KILL#>", -1}},
        {"guardOne", [] { NetContral::guardOne(11); }, {"<#GUARD_ONE#>", 11}},
        {"warlockSafe", [] { NetContral::warlockSafe(); }, {"<#WARLOCK_SAFE#>"}},
        {"warlockKill", [] { NetContral::warlockKill(2); }, {"<#WARLOCK_KILL#>", 2}},
        {"sheriffUp", [] { NetContral::sheriffUp(); }, {"<#SHERIFF_UP#>"}},
        {"sheriffDown", [] { NetContral::sheriffDown(); }, {"<#SHERIFF_DOWN#>"}},
        {"finishSpeak", [] { NetContral::finishSpeak(); }, {"<#FINISH_SPEAK#>"}},
        {"selectSheriff", [] { NetContral::selectSheriff(-1); }, {"<#SELECT_SHERIFF_ID#>", -1}},
        {"selectDie", [] { NetContral::selectDie(7); }, {"<#SELECT_DIE_ID#>", 7}},
        {"sheriff_l_r", [] { NetContral::sheriff_l_r(1); }, {"<#SHERIFF_L_R#>", 1}},
        {"hunterKill", [] { NetContral::hunterKill(3, 1); }, {"<#HUNTER_KILL#>", 3, 1}},
        {"hunterKill given up", [] { NetContral::hunterKill(-1, 2); }, {"<#HUNTER_KILL#>", -1, 2}},
        {"sheriffFly", [] { NetContral::sheriffFly(5, 2); }, {"<#SHERIFF_FLY#>", 5, 2}},
        {"boom", [] { NetContral::boom(); }, {"<#BOOM#>"}},
        {"addTimes", [] { NetContral::addTimes(); }, {"<#CHANGE_MONEY#>", "u42", -20}},
        {"sendThrowGift 199", [] { NetContral::sendThrowGift(6, 199); }, {"<#RENG_DJ#>", 6, 199}},
        {"sendThrowGift 0", [] { NetContral::sendThrowGift(6, 0); }, {"<#RENG_DJ#>", 6, 0}},
        {"sendThrowGift 200", [] { NetContral::sendThrowGift(6, 200); }, {"<#CLEAN#>", 6}},
        {"sendThrowGift 201", [] { NetContral::sendThrowGift(6, 201); }, {}},
        {"sendSnatchIdentity", [] { NetContral::sendSnatchIdentity(2); }, {"<#SELECT_IDENTITY#>", 2}},
        {"reConnect", [] { NetContral::reConnect(); }, {"<#RE_CONNECT_1#>", 88, "u42"}},
        {"setReady(true)", [] { NetContral::setReady(true); }, {"<#SET_READY#>"}},
        {"setReady(false)", [] { NetContral::setReady(false); }, {}},
        {"sendInt", [] { RQSocketUtilMain::sendInt(-2); }, {-2}},
        {"sendStr", [] { RQSocketUtilMain::sendStr("abc", 2); }, {"ab"}},
        {"sendStr empty", [] { RQSocketUtilMain::sendStr("", 0); }, {""}},
        {"sendString", [] { RQSocketUtilMain::sendString("狼"); }, {"狼"}},
    };
}

}  // namespace

class TableRequests : public TableServerTest {};

TEST_F(TableRequests, EachRequestWritesItsTagAndFieldsInOrder) {
    // The reConnect row reads the room id when it runs, so the id must be set before the loop.
    PlayerData::roomID = 88;
    openMatch();
    // Numbers the markers from 1001 up, so none can be mistaken for the selectDie row's own 7 or
    // for the marker of another row.
    int marker = 0;
    for (const Request& r : allRequests()) {
        SCOPED_TRACE(r.name);
        r.send();
        // A request the server answers marks the end of this one's bytes.
        NetContral::selectDie(1000 + ++marker);
        // A row that may send nothing goes straight to its marker, so a stray byte from it would
        // stand where the marker is expected and fail there, under this row's name.
        if (!r.wire.empty()) {
            EXPECT_TRUE(_server.expect(0, r.wire));
        }
        EXPECT_TRUE(_server.expect(0, {"<#SELECT_DIE_ID#>", 1000 + marker}));
    }
    EXPECT_TRUE(_server.expectNothingMore(0));
}

TEST_F(TableRequests, RequestsWhileClosedLeaveNoTrace) {
    for (const Request& r : allRequests()) r.send();
    NetContral::isMatchingGames(false);
    // Neither the requests nor the cancel may open a connection by themselves.
    EXPECT_EQ(_server.connectionCount(), 0u);
    // Nothing was kept for later: the next connection carries its greeting only.
    openMatch();
    // The round through the server and the main thread gives anything held back for the opening
    // time to show up before the check below.
    ASSERT_TRUE(sync(0, 9));
    EXPECT_TRUE(_server.expectNothingMore(0));
    // And after the table closed again, nothing more reaches it.
    RQSocketUtilMain::closeConnect();
    // Waits until the server has seen the close, so the second round of requests really meets a
    // closed table.
    ASSERT_TRUE(_server.waitForClientClose(0));
    for (const Request& r : allRequests()) r.send();
    EXPECT_TRUE(_server.expectNothingMore(0));
    EXPECT_EQ(_server.connectionCount(), 1u);
}

// Three threads write requests on one connection at once: the server must
// read them back as whole messages, each thread's in its own order.
TEST_F(TableRequests, ConcurrentSendersNeverInterleaveAMessage) {
    openMatch();
    constexpr int kPerThread = 300;
    // Each thread writes messages that name their sender and their turn: the second int is 100000
    // + i or 200000 + i, and the third thread's text grows from 0 to 49 letters and starts again,
    // so at i = 73 it is 23 letters followed by 73. The changing lengths move the message borders
    // about, and a torn message would throw off the reads after it.
    auto sender = [](int thread) {
        for (int i = 0; i < kPerThread; ++i) {
            switch (thread) {
                case 0: NetContral::hunterKill(i, 100000 + i); break;
                case 1: NetContral::sheriffFly(i, 200000 + i); break;
                default: RQSocketUtilMain::sendMessage(WireMessage("<#TEST_TEXT#>").putString(std::string(i % 50, 'x')).putInt(i)); break;
            }
        }
    };
    std::thread a(sender, 0), b(sender, 1), c(sender, 2);
    // All three must be done before the closing request is written, because the read loop below
    // stops at that tag.
    a.join();
    b.join();
    c.join();
    NetContral::finishSpeak();  // last, from this thread
    const std::string end = ServerWire::encode({"<#FINISH_SPEAK#>"});
    ASSERT_TRUE(runUntil([&] {
        const std::string got = _server.unread(0);
        // The size test comes first because the subtraction is unsigned and would wrap while fewer
        // bytes than the closing request have arrived.
        return got.size() >= end.size() && got.compare(got.size() - end.size(), end.size(), end) == 0;
    }));

    MemoryByteSource source(_server.unread(0));
    WireReader reader(source);
    // The turn each thread is due to show next. Comparing every message with it catches a lost,
    // repeated or reordered one, while the threads may mix freely with each other.
    int next[3] = {0, 0, 0};
    for (;;) {
        const std::string tag = reader.readString();
        // Ends the test at the first unreadable tag, since a failed reader yields only empty
        // values and would never reach the closing tag.
        ASSERT_TRUE(reader.ok());
        if (tag == "<#FINISH_SPEAK#>") break;
        if (tag == "<#HUNTER_KILL#>" || tag == "<#SHERIFF_FLY#>") {
            const int t = tag == "<#HUNTER_KILL#>" ? 0 : 1;
            EXPECT_EQ(reader.readInt(), next[t]);
            // With t = 1 and turn 7 this expects 200007.
            EXPECT_EQ(reader.readInt(), (t + 1) * 100000 + next[t]);
            ++next[t];
        } else {
            ASSERT_EQ(tag, "<#TEST_TEXT#>");
            EXPECT_EQ(reader.readString(), std::string(next[2] % 50, 'x'));
            EXPECT_EQ(reader.readInt(), next[2]);
            ++next[2];
        }
    }
    EXPECT_EQ(next[0], kPerThread);
    EXPECT_EQ(next[1], kPerThread);
    EXPECT_EQ(next[2], kPerThread);
    // The closing request was the last one written, so no bytes may be left behind it.
    EXPECT_EQ(reader.buffered(), 0u);
}
