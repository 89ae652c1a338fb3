#pragma once

#include <string>

#include "engine/Engine.h"
#include "support/EngineTest.h"

// A running scene of the design size, and designer files written on the fly.
class SceneFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        scene->setContentSize(engine::Size(1280, 720));
        engine::Director::getInstance()->runWithScene(scene);
        runFrames(1);
    }
    // Writes `text` under the writable path and returns the file's full path.
    std::string writeFile(const std::string& name, const std::string& text) {
        std::string path = writablePath() + name;
        auto* files = engine::FileUtils::getInstance();
        size_t slash = name.rfind('/');
        if (slash != std::string::npos) files->createDirectory(writablePath() + name.substr(0, slash));
        EXPECT_TRUE(files->writeStringToFile(text, path)) << path;
        return path;
    }

    engine::Scene* scene = nullptr;
};
