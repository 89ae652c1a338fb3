#include <gtest/gtest.h>

#include "ConfigUtil.h"
#include "XBCsvHelper.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

using testsupport::EngineTest;

namespace {
std::vector<std::vector<std::string>> rowsOf(const XBCsvHelper& csv) {
    std::vector<std::vector<std::string>> rows;
    for (unsigned r = 0; r < csv.getRowLength(); ++r) {
        std::vector<std::string> row;
        for (unsigned c = 0; c < csv.getColLength(); ++c) row.push_back(csv.getData(r, c));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    XBCsvHelper csv;
    csv.resolveText(line + "\n");
    std::vector<std::string> fields;
    for (unsigned c = 0; c < csv.getColLength(); ++c) fields.push_back(csv.getData(0, c));
    return fields;
}
}  // namespace

TEST(XBCsvHelperFields, RowsSplitAsTheTablesExpect) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
        {"\"x\",y", {"x", "", "y"}},
        {"\"x,y\"", {"x,y"}},
        {"1,青铜三,3", {"1", "青铜三", "3"}},
        {",", {"", ""}},
        // A quote that never closes takes the row up to its last character...
        {"a,\"bcd", {"a", "bc"}},
        // ...and one that is the last character leaves an empty field.
        {"a,\"", {"a", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fieldsOf(c.line), c.fields) << c.line;
    }
}

TEST(XBCsvHelperFields, UnpairedQuoteIsLogged) {
    engine::LogSink::clear();
    fieldsOf("a,\"");
    EXPECT_TRUE(engine::LogSink::contains("resoleve the line error: no pair quote, line:a,\", field:\", start index:2"));
}

TEST(XBCsvHelperRows, WindowsAndUnixLineEndsReadAlike) {
    XBCsvHelper unixEnds, windows;
    unixEnds.resolveText("\n\nid,name\n1,a\n\n2,b,extra\n3,c");
    windows.resolveText("\r\n\r\nid,name\r\n1,a\r\n\r\n2,b,extra\r\n3,c");
    std::vector<std::vector<std::string>> expected = {
        {"id", "name", ""}, {"1", "a", ""}, {"2", "b", "extra"}, {"3", "c", ""}};
    EXPECT_EQ(rowsOf(unixEnds), expected);
    EXPECT_EQ(rowsOf(windows), expected);
    EXPECT_EQ(unixEnds.getColLength(), 3u);
}

TEST(XBCsvHelperRows, OutOfRangeGivesEmptyText) {
    XBCsvHelper csv;
    csv.resolveText("a,b\nc\nd,e,f\n");
    EXPECT_EQ(csv.getRowLength(), 3u);
    EXPECT_EQ(csv.getData(5, 0), "");
    EXPECT_EQ(csv.getData(0, 3), "");
    EXPECT_EQ(csv.getData(1, 1), "");  // a short row
    EXPECT_EQ(csv.getData(2, 2), "f");
}

class XBCsvHelperFiles : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _paths = engine::FileUtils::getInstance()->getSearchPaths();
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(_paths);
        EngineTest::TearDown();
    }
    std::vector<std::string> _paths;
};

TEST_F(XBCsvHelperFiles, ReadsThroughTheSearchPathsAndReportsMissingFiles) {
    auto* files = engine::FileUtils::getInstance();
    std::string folder = files->getWritablePath();
    ASSERT_TRUE(files->writeStringToFile("h1,h2\r\n7,\"seven\"\r\n", folder + "table.csv"));
    files->addSearchPath(folder);

    XBCsvHelper csv("table.csv");
    EXPECT_EQ(csv.getRowLength(), 2u);
    EXPECT_EQ(csv.getData(1, 1), "seven");

    // A later failed read leaves no stale rows behind.
    EXPECT_FALSE(csv.openAndResolveFile("missing.csv"));
    EXPECT_EQ(csv.getRowLength(), 0u);
    EXPECT_EQ(csv.getColLength(), 0u);
    EXPECT_EQ(csv.getData(0, 0), "");
}

TEST_F(XBCsvHelperFiles, ShippedTablesHaveTheRowsTheViewsRead) {
    auto* config = ConfigUtil::getInstance();
    XBCsvHelper* level = config->getLevelCSV();
    ASSERT_EQ(config->getLevelCSV(), level);
    for (int userLevel = 1; userLevel <= 60; ++userLevel) {
        EXPECT_GT(std::stoi(level->getData(userLevel + 1, 2)), 0) << userLevel;
    }
    XBCsvHelper* stages = config->getStageLvCSV();
    for (unsigned stage = 1; stage <= 22; ++stage) {
        EXPECT_FALSE(stages->getData(stage, 1).empty()) << stage;
        EXPECT_GT(std::stoi(stages->getData(stage, 2)), 0) << stage;
        EXPECT_GT(std::stoi(stages->getData(stage, 3)), 0) << stage;
    }
    // The top stage counts its stars as a number rather than pictures.
    EXPECT_GT(std::stoi(stages->getData(22, 2)), 9);
    EXPECT_LE(std::stoi(stages->getData(21, 2)), 9);
}
