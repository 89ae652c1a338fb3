#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "MiMusic.h"
#include "PlayerData.h"
#include "support/EngineTest.h"

namespace phasetest {

// A running scene to hold the layer under test (actions and schedules only run
// in the running scene), a cleared table state and fresh audio.
class PhaseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        PlayerData::resetAll();
        MiMusic::resetInstance();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        runFrames(1);
    }
    void TearDown() override {
        PlayerData::resetAll();
        MiMusic::resetInstance();
        testsupport::EngineTest::TearDown();
    }

    // Adds the layer the way a table scene does: hidden at once, then added.
    template <class T>
    T* addHidden(T* layer, int z = 0) {
        layer->setVisible(false);
        scene->addChild(layer, z);
        return layer;
    }

    // Seats the local player.
    static void seat(int seatId, int identity, bool dead = false) {
        PlayerData::selfSeatId = seatId;
        PlayerData::selfIdentity = identity;
        if (PlayerData::isSeat(seatId)) PlayerData::allPlayerDie[seatId] = dead;
    }

    static const std::vector<std::string>& effects() {
        return engine::AudioEngine::getInstance()->effectHistory();
    }
    static void clearEffects() { engine::AudioEngine::getInstance()->clearHistory(); }

    // A fade of the frame is finished after its 1.0 s and the frame that starts it.
    void finishFade() { advance(1.1); }

    engine::Scene* scene = nullptr;
};

}  // namespace phasetest
