/*
 * Checks a log helper that sends tagged and plain lines to the engine log while disabled, and to
 * one file per day once enabled. The helper is a singleton, so the fixture destroys it before and
 * after each test to keep settings from carrying over. The fixture also supplies the clock and
 * sets the time zone to UTC, which makes time stamps and file names exact. The tests then compare
 * file texts or search the log sink.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "KZLogUtil.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

using testsupport::EngineTest;

namespace {
// 2026-12-30 23:59:59 UTC.
constexpr time_t kLastSecondOfDay = 1798675199;

// A file that cannot be opened reads as empty text, so a missing log shows up as a failed
// comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// True for folders as well as files, since only the success of stat counts.
bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}
}  // namespace

class KZLogUtilTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* tz = getenv("TZ");
        // Copied before setenv runs, which may make the pointer from getenv invalid. The flag
        // beside it tells an unset TZ from an empty one, so that TearDown can restore either.
        _savedTz = tz ? tz : "";
        _hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        // Makes the C time functions take up the changed TZ.
        tzset();
        KZLogUtil::destroyInstance();
        engine::LogSink::clear();
    }
    void TearDown() override {
        // The clock set by logger() captures this fixture, so the singleton must let go of it
        // before the fixture is destroyed.
        KZLogUtil::destroyInstance();
        if (_hadTz)
            setenv("TZ", _savedTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        EngineTest::TearDown();
    }
    // The clock reads _now on each call, so a test can move time later by changing _now, without
    // setting a new clock.
    KZLogUtil* logger(time_t now = kLastSecondOfDay) {
        auto* log = KZLogUtil::getInstance();
        _now = now;
        log->setClock([this] { return _now; });
        return log;
    }
    std::string folder() const { return engine::FileUtils::getInstance()->getWritablePath() + "log/"; }

    time_t _now = kLastSecondOfDay;
    std::string _savedTz;
    bool _hadTz = false;
};

TEST_F(KZLogUtilTest, StartsDisabledAndSendsPlainInfoLinesToTheEngineLog) {
    auto* log = logger();
    EXPECT_FALSE(log->getEnable());
    EXPECT_EQ(log->getLevelCtrl(), LEVEL_NONE);
    EXPECT_EQ(log->getFileName(), "log.txt");

    // While the helper is disabled, the level and tag given here are dropped: the line comes out
    // as Info with the tag "non".
    log->writeLog(LEVEL_ERROR, "net", "lost %d", 3);
    log->writeLog("plain %s", "text");
    EXPECT_TRUE(engine::LogSink::contains("[2026-12-30 23:59:59]-[Info]-[non]-[Msg:lost 3]"));
    EXPECT_TRUE(engine::LogSink::contains("[2026-12-30 23:59:59]-[Info]-[non]-[Msg:plain text]"));
    EXPECT_FALSE(engine::LogSink::contains("Error"));
    EXPECT_FALSE(exists(folder()));
}

TEST_F(KZLogUtilTest, EnabledLinesPassTheThresholdIntoTheDayFile) {
    auto* log = logger();
    log->setEnable(true);
    log->setLevelCtrl(LEVEL_WARNING);
    // Emptied after the set-up, so that the check at the end shows that enabled lines go to the
    // file alone.
    engine::LogSink::clear();

    // The threshold itself does not pass: with LEVEL_WARNING set, a warning is dropped and only a
    // higher level is written.
    log->writeLog(LEVEL_WARNING, "tag", "dropped");
    log->writeLog(LEVEL_ERROR, "tag", "kept %s", "here");
    log->writeLog(LEVEL_ERROR, "tag", "%s", "");  // an empty message still has a format
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-zero-length"
    log->writeLog(LEVEL_ERROR, "tag", "");  // an empty format writes nothing
#pragma GCC diagnostic pop

    EXPECT_EQ(readFile(folder() + "2026-12-30.txt"),
              "[2026-12-30 23:59:59]-[Error]-[tag]-[Msg:kept here]\n"
              "[2026-12-30 23:59:59]-[Error]-[tag]-[Msg:]\n");
    EXPECT_TRUE(engine::LogSink::lines().empty());
}

TEST_F(KZLogUtilTest, LinesOfDifferentDaysGoToDifferentFiles) {
    auto* log = logger();
    log->setEnable(true);
    log->writeLog("before midnight");
    // One second after 23:59:59, so the next line belongs to 2026-12-31. The file is chosen for
    // each line, not once per instance.
    _now += 1;
    log->writeLog("after midnight");
    EXPECT_EQ(readFile(folder() + "2026-12-30.txt"), "[2026-12-30 23:59:59]-[Info]-[non]-[Msg:before midnight]\n");
    EXPECT_EQ(readFile(folder() + "2026-12-31.txt"), "[2026-12-31 00:00:00]-[Info]-[non]-[Msg:after midnight]\n");
}

TEST_F(KZLogUtilTest, SourcePositionKeepsTheLastPathComponent) {
    auto* log = logger();
    // Lines with a source position keep their own level even while the helper is disabled, unlike
    // the tagged lines above.
    log->writeLog(LEVEL_DEBUG, "/home/dev/src/table/MainGameS.cpp", "headClick", 42, "seat %d", 7);
    EXPECT_TRUE(engine::LogSink::contains("[2026-12-30 23:59:59]-[Debug]-[(MainGameS.cpp -- headClick):42\n{seat 7}"));

    log->setEnable(true);
    log->setLevelCtrl(LEVEL_ERROR);  // no threshold for source-position lines
    log->writeLog(LEVEL_INFO, "plain.cpp", "f", 1, "x");
    EXPECT_EQ(readFile(folder() + "2026-12-30.txt"), "[2026-12-30 23:59:59]-[Info]-[(plain.cpp -- f):1\n{x}\n");
}

TEST_F(KZLogUtilTest, MessagesAreBoundedAndNeverUsedAsFormats) {
    auto* log = logger();
    log->setEnable(true);
    // The percent signs are in the argument, so they must come out as typed. Formatting the
    // finished text a second time would read arguments that were not passed.
    log->writeLog("%s", "100%s %n %d");
    log->writeLog("%s", std::string(3000, 'x').c_str());
    std::string text = readFile(folder() + "2026-12-30.txt");
    EXPECT_NE(text.find("[Msg:100%s %n %d]\n"), std::string::npos);
    // A message of 3000 characters is cut to 1023, and the closing bracket and line break still
    // follow it.
    EXPECT_NE(text.find("[Msg:" + std::string(1023, 'x') + "]\n"), std::string::npos);
    EXPECT_EQ(text.find(std::string(1024, 'x')), std::string::npos);
}

TEST_F(KZLogUtilTest, LevelNames) {
    auto* log = logger();
    // Numbers outside 1 to 4 give an empty name, and the rest of the line is still built.
    struct Case {
        int level;
        const char* name;
    } cases[] = {{0, ""}, {1, "Debug"}, {2, "Info"}, {3, "Warning"}, {4, "Error"}, {5, ""}, {-1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(log->combine(static_cast<LEVEL_TYPE>(c.level), "t", "m"),
                  std::string("[2026-12-30 23:59:59]-[") + c.name + "]-[t]-[Msg:m]\n")
            << c.level;
    }
}

TEST_F(KZLogUtilTest, RemoveDeletesTheOldFilesButNotFolders) {
    auto* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(folder()));
    ASSERT_TRUE(files->createDirectory(folder() + "archive"));
    ASSERT_TRUE(files->writeStringToFile("old", folder() + "2026-01-01.txt"));
    ASSERT_TRUE(files->writeStringToFile("old", folder() + "2026-01-02.txt"));

    auto* log = logger();
    // The list holds the two files and the "archive" folder. Removing passes over the folder and
    // still reports success.
    EXPECT_EQ(log->getOldFiles().size(), 3u);
    EXPECT_TRUE(engine::LogSink::contains("dir path is " + folder()));
    EXPECT_TRUE(log->remove());
    EXPECT_TRUE(engine::LogSink::contains("remove the file - 2026-01-01.txt"));
    EXPECT_FALSE(exists(folder() + "2026-01-01.txt"));
    EXPECT_FALSE(exists(folder() + "2026-01-02.txt"));
    EXPECT_TRUE(exists(folder() + "archive"));
}

TEST_F(KZLogUtilTest, RemoveReportsFailures) {
    auto* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(folder()));
    ASSERT_TRUE(files->writeStringToFile("old", folder() + "gone.txt"));
    // The instance has to be made while the file still exists, because the list of old files is
    // taken then. The file is deleted afterwards, so remove() tries a name that is gone and
    // returns false.
    auto* log = logger();
    ASSERT_TRUE(files->removeFile(folder() + "gone.txt"));
    EXPECT_FALSE(log->remove());
    EXPECT_TRUE(engine::LogSink::contains("could not remove the file - gone.txt"));
}

TEST_F(KZLogUtilTest, NoFolderMeansNothingToRemove) {
    auto* log = logger();
    EXPECT_TRUE(log->getOldFiles().empty());
    // Having nothing to remove is reported as false, not as success.
    EXPECT_FALSE(log->remove());
}
