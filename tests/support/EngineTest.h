#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace testsupport {

// Fresh engine for each test: a temporary writable path, no scenes, no
// schedules, no stored settings, an empty log. Time moves only when the test
// runs frames.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `count` frames of `dt` seconds each.
    void runFrames(int count, float dt = 1.f / 30);
    // Runs frames until `seconds` of game time have passed.
    void advance(double seconds, float dt = 1.f / 30);
    // Runs frames of `dt` game seconds (0: the clock stands still) until `done`
    // holds or `seconds` of real time pass; between frames it waits for work
    // queued by other threads. Returns whether `done` held.
    bool runUntil(const std::function<bool()>& done, double seconds = 5.0, float dt = 0.f);

    const std::string& writablePath() const { return _writable; }

private:
    std::string _writable;
};

// An EngineTest whose director runs an empty scene, one frame in.
class SceneTest : public EngineTest {
protected:
    void SetUp() override;

    engine::Scene* scene = nullptr;
};

// Resets the process-wide engine state (shared by EngineTest and other fixtures).
void resetEngine(const std::string& writablePath);

}  // namespace testsupport
