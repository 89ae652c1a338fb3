// The wire codec: golden bytes, reading across segment boundaries, and the
// bounds that keep a broken or hostile peer from corrupting or exhausting us.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <map>

#include "AllocationProbe.h"
#include "MemoryByteSource.h"
#include "WireMessage.h"
#include "WireReader.h"
#include "support/ScriptedServer.h"

using testsupport::ServerWire;
using testsupport::WireFields;

namespace {

// Reads lines of the form "name: 01 00 00 00" into a map from the name to its raw bytes. Empty
// lines and lines starting with '#' are skipped.
std::map<std::string, std::string> loadGolden() {
    std::ifstream in(std::string(WW_SOURCE_DIR) + "/tests/support/fixtures/wire/golden.txt");
    std::map<std::string, std::string> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Searches from the right because a name may hold ": " itself, as "request tag only:
        // <#SET_READY#>" does.
        const size_t split = line.rfind(": ");
        std::string bytes;
        // Each byte takes two hex digits and one separator, hence the step of 3. The loop runs
        // while `i` is inside the line, so the last pair needs no separator after it.
        for (size_t i = split + 2; i + 1 < line.size() + 1; i += 3) {
            bytes.push_back(static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16)));
        }
        cases[line.substr(0, split)] = bytes;
    }
    return cases;
}

// Two separately written encoders describe the same value, so a mistake in one of them cannot
// agree with itself.
struct GoldenCase {
    std::string name;
    WireMessage client;  // as the client's codec writes it
    WireFields server;   // as the test server's own encoder writes it
};

// The names are the keys into the golden file and must match it letter for letter, so a case is
// added or renamed in both places together.
std::vector<GoldenCase> goldenCases() {
    return {
        {"int 0", WireMessage().putInt(0), {0}},
        {"int 1", WireMessage().putInt(1), {1}},
        {"int -1", WireMessage().putInt(-1), {-1}},
        {"int 0x12345678", WireMessage().putInt(0x12345678), {0x12345678}},
        {"int min", WireMessage().putInt(INT_MIN), {INT_MIN}},
        {"int max", WireMessage().putInt(INT_MAX), {INT_MAX}},
        {"string ascii <#GAME_OK#>", WireMessage("<#GAME_OK#>"), {"<#GAME_OK#>"}},
        {"string chinese 狼人杀", WireMessage().putString("狼人杀"), {"狼人杀"}},
        {"string empty", WireMessage().putString(""), {""}},
        {"request tag only: <#SET_READY#>", WireMessage("<#SET_READY#>"), {"<#SET_READY#>"}},
        {"request tag int: <#SELECT_DIE_ID#> -1", WireMessage("<#SELECT_DIE_ID#>").putInt(-1), {"<#SELECT_DIE_ID#>", -1}},
        {"request tag int int: <#HUNTER_KILL#> 3 1", WireMessage("<#HUNTER_KILL#>").putInt(3).putInt(1),
         {"<#HUNTER_KILL#>", 3, 1}},
        {"request tag string int: <#CHANGE_MONEY#> u42 -20", WireMessage("<#CHANGE_MONEY#>").putString("u42").putInt(-20),
         {"<#CHANGE_MONEY#>", "u42", -20}},
        {"request tag int string: <#RE_CONNECT_2#> 77 u42", WireMessage("<#RE_CONNECT_2#>").putInt(77).putString("u42"),
         {"<#RE_CONNECT_2#>", 77, "u42"}},
        {"request tag string string: <#TEAM_MATCH_BEGIN#> u42 队长",
         WireMessage("<#TEAM_MATCH_BEGIN#>").putString("u42").putString("队长"), {"<#TEAM_MATCH_BEGIN#>", "u42", "队长"}},
        {"request tag empty string: <#MATCH_BEGIN#> \"\"", WireMessage("<#MATCH_BEGIN#>").putString(""),
         {"<#MATCH_BEGIN#>", ""}},
    };
}

// Reads `fields`' shapes back from `bytes`, handed out `segment` bytes at a time.
WireFields readBack(const std::string& bytes, const WireFields& shape, size_t segment) {
    MemoryByteSource source(bytes, segment);
    WireReader reader(source);
    WireFields out;
    for (const auto& field : shape) {
        // The bytes carry no types, so the shape alone decides how the next field is read. Reading
        // an int where a string stands would take its length for the value.
        if (field.isInt) {
            out.emplace_back(reader.readInt());
        } else {
            out.emplace_back(reader.readString());
        }
    }
    EXPECT_TRUE(reader.ok()) << WireReader::describe(reader.error());
    // Every field read and nothing left over: the shape accounts for the buffered bytes exactly.
    EXPECT_EQ(reader.buffered(), 0u);
    return out;
}

}  // namespace

TEST(WireCodec, BothEncodersWriteTheGoldenBytesAndTheReaderReadsThemBackInAnySegmentation) {
    const auto golden = loadGolden();
    const auto cases = goldenCases();
    // Together with the lookup of each name below, equal sizes mean that a case present on one
    // side only fails the test.
    ASSERT_EQ(golden.size(), cases.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(golden.count(c.name), 1u);
        const std::string& bytes = golden.at(c.name);
        // Compared as hex so that a mismatch prints readable bytes.
        EXPECT_EQ(ServerWire::hex(c.client.bytes()), ServerWire::hex(bytes));
        EXPECT_EQ(ServerWire::hex(ServerWire::encode(c.server)), ServerWire::hex(bytes));
        // With 1 byte at a time every int and length is split, and with 3 a four-byte int always
        // crosses a border, so the reader has to join the pieces.
        for (size_t segment : {0, 1, 3}) {
            const WireFields back = readBack(bytes, c.server, segment);
            ASSERT_EQ(back.size(), c.server.size());
            for (size_t i = 0; i < back.size(); ++i) {
                EXPECT_EQ(back[i].number, c.server[i].number);
                EXPECT_EQ(back[i].text, c.server[i].text);
            }
        }
    }
}

TEST(WireCodec, TheWordCloseIsData) {
    // As a string it is a text like any other; as an int its four letters are a value.
    const std::string bytes = ServerWire::encode({"close", "close"}) + "clos" + ServerWire::int32(5);
    MemoryByteSource source(bytes, 1);
    WireReader reader(source);
    EXPECT_EQ(reader.readString(), "close");
    EXPECT_EQ(reader.readString(), "close");
    // Ints are little-endian: 'c' 0x63 is the lowest byte, then 'l' 0x6c, 'o' 0x6f and 's' 0x73 at
    // the top.
    EXPECT_EQ(reader.readInt(), 0x736f6c63);
    EXPECT_EQ(reader.readInt(), 5);
    EXPECT_TRUE(reader.ok());
}

// The whole message is 30 bytes: tag length 0 to 3, tag 4 to 17, int 18 to 21, name length 22 to
// 25, name 26 to 29. Each `keep` falls inside the part it names, so keeping 20 leaves two bytes of
// the int. The offsets depend on these exact fields and have to be worked out again if the message
// changes.
TEST(WireCodec, AStreamCutShortFailsAtTheCutAndEveryLaterReadYieldsNothing) {
    const std::string whole = ServerWire::encode({"<#GAME_BEGIN#>", 1234, "name"});
    struct Cut {
        const char* where;
        size_t keep;
    };
    for (const Cut& cut : {Cut{"before anything", 0}, Cut{"inside the tag length", 2}, Cut{"inside the tag", 9},
                           Cut{"inside the int", 20}, Cut{"inside a string length", 24}, Cut{"inside a string body", 28}}) {
        SCOPED_TRACE(cut.where);
        MemoryByteSource source(whole.substr(0, cut.keep), 1);
        WireReader reader(source);
        const std::string tag = reader.readString();
        const int room = reader.readInt();
        const std::string name = reader.readString();
        EXPECT_FALSE(reader.ok());
        EXPECT_EQ(reader.error(), WireReader::Error::EndOfStream);
        // What came after the cut reads as nothing, whatever was there before it.
        EXPECT_TRUE(name.empty());
        // From 24 bytes on, the int came whole before the cut and reads as 1234, so only the
        // shorter cuts must give 0.
        if (cut.keep < 24) {
            EXPECT_EQ(room, 0);
        }
        // The error is sticky: further reads return at once with 0 or an empty string, so a
        // decoder can read all its fields and check ok() afterwards.
        EXPECT_EQ(reader.readInt(), 0);
        EXPECT_EQ(reader.readString(), "");
    }
}

// A length or count is the peer's word only. One outside the bound is refused outright, and one
// inside it may not reserve memory before the bytes have come. The two errors differ: 1048577 is a
// BadLength, while 1048576 is accepted as a length and then fails with EndOfStream after 64 bytes.
TEST(WireCodec, LengthsAndCountsOutOfBoundsFailWithoutAllocatingWhatTheyAnnounce) {
    struct Bad {
        const char* what;
        std::string bytes;
        bool count;
        WireReader::Error error;
    };
    const std::string some(64, 'x');
    const std::vector<Bad> cases = {
        {"negative string length", ServerWire::int32(-1) + some, false, WireReader::Error::BadLength},
        {"string length INT_MIN", ServerWire::int32(INT_MIN) + some, false, WireReader::Error::BadLength},
        {"string length just above 1 MiB", ServerWire::int32((1 << 20) + 1) + some, false, WireReader::Error::BadLength},
        {"string length 2 GiB", ServerWire::int32(INT_MAX) + some, false, WireReader::Error::BadLength},
        // Within the bound, but the peer stops after 64 bytes: the text must not
        // have been sized by the announcement.
        {"1 MiB announced, 64 bytes sent", ServerWire::int32(1 << 20) + some, false, WireReader::Error::EndOfStream},
        {"count above the bound", ServerWire::int32(WireReader::kMaxCount + 1) + some, true, WireReader::Error::BadCount},
        {"count INT_MAX", ServerWire::int32(INT_MAX) + some, true, WireReader::Error::BadCount},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryByteSource source(c.bytes);
        WireReader reader(source);
        AllocationProbe probe;
        if (c.count) {
            // A refused count gives 0, so a loop over the entries does not run at all.
            EXPECT_EQ(reader.readCount(), 0);
        } else {
            EXPECT_EQ(reader.readString(), "");
        }
        EXPECT_EQ(reader.error(), c.error);
        // The limit of 65536 bytes lies far below the 1 MiB announced, so sizing the text up front
        // would show, while the 64 bytes that did arrive fit easily.
        EXPECT_LT(probe.largest(), 64u * 1024) << "allocated " << probe.largest() << " bytes";
    }
}

// Unlike a negative string length, which is an error, a count of -3 is taken as 0 and leaves the
// reader ok, so the 7 after it is read as the next field.
TEST(WireCodec, ANegativeCountReadsAsNoEntriesAndTheStreamGoesOn) {
    const std::string bytes = ServerWire::encode({-3, 7});
    MemoryByteSource source(bytes);
    WireReader reader(source);
    EXPECT_EQ(reader.readCount(), 0);
    EXPECT_EQ(reader.readInt(), 7);
    EXPECT_TRUE(reader.ok());
}

TEST(WireCodec, AStringOfExactlyTheBoundIsRead) {
    const std::string text(WireReader::kMaxStringLength, 'a');
    // In segments of 1000 the 1048580 bytes arrive in 1049 pieces, so the largest text allowed is
    // also put together from many reads. This is the accepting side of the limit whose refusing
    // side is tested above with one byte more.
    MemoryByteSource source(ServerWire::text(text), 1000);
    WireReader reader(source);
    EXPECT_EQ(reader.readString().size(), text.size());
    EXPECT_TRUE(reader.ok());
}
