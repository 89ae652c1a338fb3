/*
 * Drives the settings panel in a running scene, pressing buttons by node name and comparing the
 * visible signs with the switches MiMusic holds. The fixture drops the MiMusic instance before the
 * panel is created and again on the way out. The panel starts hidden, and a test shows it to make
 * it read the switches. Sounds are checked through the audio engine's effect history.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "MiMusic.h"
#include "SetupOfGameLayer.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

class SetupOfGameLayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MiMusic::resetInstance();
        Scene* scene = Scene::create();
        panel = SetupOfGameLayer::create();
        ASSERT_NE(panel, nullptr);
        // Hidden first, so that a test's setVisible(true) is a real change from hidden to shown.
        panel->setVisible(false);
        scene->addChild(panel);
        Director::getInstance()->runWithScene(scene);
        runFrames(1);
    }
    void TearDown() override {
        MiMusic::resetInstance();
        EngineTest::TearDown();
    }
    // The name must exist under the panel, since the found node is dereferenced directly.
    bool shown(const char* name) { return panel->findChildByName(name)->isVisible(); }
    // Each switch has an open and a close sign; checking both catches a switch that shows both or
    // neither.
    void expectSigns(bool music, bool sound) {
        EXPECT_EQ(shown("s_switch_signOpen_music"), music);
        EXPECT_EQ(shown("s_switch_signClose_music"), !music);
        EXPECT_EQ(shown("s_switch_signOpen_sound"), sound);
        EXPECT_EQ(shown("s_switch_signClose_sound"), !sound);
    }
    std::vector<std::string> effects() { return AudioEngine::getInstance()->effectHistory(); }

    SetupOfGameLayer* panel = nullptr;
};

TEST_F(SetupOfGameLayerTest, OpeningShowsTheSwitchesAsMiMusicKeepsThem) {
    MiMusic::getInstrins()->setBGMusicSwitch(false);  // changed elsewhere, as in the menu
    panel->setVisible(true);
    EXPECT_TRUE(LogSink::contains("SetupOfGameLayer visible"));
    expectSigns(false, true);
    panel->setVisible(false);
    MiMusic::getInstrins()->setBGMusicSwitch(true);
    MiMusic::getInstrins()->setEffectSwitch(false);
    panel->setVisible(true);
    expectSigns(true, false);
}

TEST_F(SetupOfGameLayerTest, TheSwitchesToggleAndAreStored) {
    panel->setVisible(true);
    ASSERT_TRUE(testsupport::pressByName("btn_switch_music"));
    EXPECT_FALSE(MiMusic::getInstrins()->getBGMusicSwitch());
    expectSigns(false, true);
    ASSERT_TRUE(testsupport::pressByName("btn_switch_sound"));
    EXPECT_FALSE(MiMusic::getInstrins()->getEffectSwitch());
    expectSigns(false, false);
    ASSERT_TRUE(testsupport::pressByName("btn_switch_music"));
    expectSigns(true, false);

    // A new process reads the stored switches.
    MiMusic::resetInstance();
    // Music was pressed twice and sound once, so the stored values differ, and mixing the two up
    // would fail here.
    EXPECT_TRUE(MiMusic::getInstrins()->getBGMusicSwitch());
    EXPECT_FALSE(MiMusic::getInstrins()->getEffectSwitch());
}

TEST_F(SetupOfGameLayerTest, QuittingClicksThenCallsTheTablesCallbackAndCloseHides) {
    panel->setVisible(true);
    ASSERT_TRUE(testsupport::pressByName("btn_quitGame"));  // no callback yet: only the click
    EXPECT_EQ(effects(), (std::vector<std::string>{MiMusic::effectFile(0)}));
    EXPECT_TRUE(LogSink::contains("退出本局游戏"));

    int quits = 0;
    panel->setupQuiteGameBtnClickedCallback([&] {
        // One click from the press before the callback was set, one from this press. The check
        // counts only because quits is compared afterwards.
        EXPECT_EQ(effects().size(), 2u);  // the click comes first
        ++quits;
    });
    ASSERT_TRUE(testsupport::pressByName("btn_quitGame"));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(panel->isVisible());  // the table replaces the scene; the panel stays

    ASSERT_TRUE(testsupport::pressByName("btn_close"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(testsupport::pressByName("btn_quitGame"));
    EXPECT_EQ(quits, 1);
}

}  // namespace
