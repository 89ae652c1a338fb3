/*
 * Gives each test a clean engine and control over its clock. The engine lives in process-wide
 * singletons, so they are reset both before and after a test. Frames run only through the
 * director's mainLoop(), which runFrames(), advance() and runUntil() call with a chosen step.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/network/HttpClient.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/FrameEvents.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/TouchDispatcher.h"

namespace testsupport {

namespace {
// Caches, touches in flight and the HTTP worker of the UI half of the engine.
void resetUiEngine() {
    engine::HttpClient::destroyInstance();
    engine::TouchDispatcher::getInstance()->reset();
    engine::FrameEvents::getInstance()->removeAllListeners();
    engine::AnimationCache::getInstance()->removeAllAnimations();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
}
}  // namespace

void resetEngine(const std::string& writablePath) {
    resetUiEngine();
    auto* director = engine::Director::getInstance();
    director->resetForTests();
    engine::NotificationCenter::getInstance()->removeEverything();
    // Set before the stored settings are dropped, so that the next UserDefault instance is created
    // with the new path in force.
    engine::FileUtils::getInstance()->setWritablePath(writablePath);
    engine::UserDefault::destroyInstance();
    engine::AudioEngine::getInstance()->reset();
    engine::LogSink::clear();
}

void EngineTest::SetUp() {
    // mkdtemp() replaces the X's in place, so this must be a writable array. The result points
    // into it and is copied to _writable before the array goes.
    char pattern[] = "/tmp/ww-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    _writable = std::string(dir) + "/";
    resetEngine(_writable);
}

void EngineTest::TearDown() {
    resetUiEngine();
    engine::Director::getInstance()->resetForTests();
    engine::NotificationCenter::getInstance()->removeEverything();
    engine::UserDefault::destroyInstance();
    // With an error code, remove_all() reports a failed deletion there and does not throw out of
    // TearDown().
    std::error_code ec;
    std::filesystem::remove_all(_writable, ec);
}

void EngineTest::runFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(dt);
}

void SceneTest::SetUp() {
    EngineTest::SetUp();
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    runFrames(1);
}

void EngineTest::advance(double seconds, float dt) {
    auto* director = engine::Director::getInstance();
    // The small margin absorbs rounding: 30 frames of 1/30 s may add up to just under 1, and
    // without it a 31st would run.
    double end = director->getTotalTime() + seconds - 1e-6;
    while (director->getTotalTime() < end) director->mainLoop(dt);
}

bool EngineTest::runUntil(const std::function<bool()>& done, double seconds, float dt) {
    auto* director = engine::Director::getInstance();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // At least one frame runs before done is asked, and done is asked before the deadline, so
        // success on the last frame still counts.
        director->mainLoop(dt);
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Waits at most 5 ms, so done is asked again even when no thread queues anything.
        director->getScheduler()->waitForMainThreadFunctions(std::chrono::milliseconds(5));
    }
}

}  // namespace testsupport
