/*
 * Walks the Resources folder of the source tree and loads each .csb file twice, once as a node
 * tree and once as a timeline, expecting a non-null result both times.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SceneFixture.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"

using namespace engine;

class ShippedLayouts : public testsupport::EngineTest {};

// Every designer file the app ships builds its tree and its timeline.
TEST_F(ShippedLayouts, EveryDesignerFileLoads) {
    namespace fs = std::filesystem;
    fs::path resources = fs::path(WW_SOURCE_DIR) / "Resources";
    ASSERT_TRUE(fs::is_directory(resources));
    size_t loaded = 0;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csb") continue;
        // The loader gets the path relative to Resources, so a file in a subfolder keeps that
        // folder in its name.
        std::string name = fs::relative(entry.path(), resources).string();
        // Emptied for each file, so a failure message prints only lines logged for that file.
        LogSink::clear();
        EXPECT_NE(LayoutLoader::createNode(name), nullptr) << name << ": " << testing::PrintToString(LogSink::lines());
        EXPECT_NE(LayoutLoader::createTimeline(name), nullptr) << name;
        ++loaded;
        AutoreleasePool::getInstance()->clear();
    }
    RecordProperty("layouts", static_cast<int>(loaded));
}
