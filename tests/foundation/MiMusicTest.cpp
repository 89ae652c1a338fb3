/*
 * Drives the MiMusic singleton and judges it by what reaches AudioEngine and LogSink, without
 * playing sound for a listener. The fixture gives each test a newly built instance; a test then
 * asks for tracks and effects by number, flips switches, and reads back the current track, the
 * effect history and the log. Three switches interact: one for all sound, one for music, one for
 * effects. Because the histories accumulate, a test clears them before checking that a call added
 * nothing.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "MiMusic.h"
#include "support/EngineTest.h"

using engine::AudioEngine;
using engine::LogSink;

namespace {

class MiMusicTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The singleton outlives a test, so it is dropped before getInstrins() builds the one used
        // here; otherwise switches and the remembered track would carry over.
        MiMusic::resetInstance();
        music = MiMusic::getInstrins();
    }
    void TearDown() override {
        MiMusic::resetInstance();
        EngineTest::TearDown();
    }
    AudioEngine* audio() { return AudioEngine::getInstance(); }
    // Borrowed from the singleton: resetInstance() makes it stale, which is why the restart test
    // fetches a new pointer instead of using this one again.
    MiMusic* music = nullptr;
};

TEST_F(MiMusicTest, FreshInstallPlaysEverythingAtTheSetVolumes) {
    EXPECT_TRUE(music->getSoundSwitch());
    EXPECT_TRUE(music->getBGMusicSwitch());
    EXPECT_TRUE(music->getEffectSwitch());
    music->showBgSound(1);
    EXPECT_EQ(audio()->getCurrentMusic(), "sound/nightmusic.mp3");
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.2f);
    music->showEffic(0);
    EXPECT_EQ(audio()->effectHistory(), std::vector<std::string>{"sound/btnclick.mp3"});
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
}

TEST_F(MiMusicTest, EffectNumbersMapToTheirFilesAndLabels) {
    struct Case {
        int number;
        const char* file;
        const char* label;
    };
    // An empty file means no effect may play and an empty label means nothing may be logged. The
    // two are independent: 8 logs its label but plays no file, while 150 lies in a gap between
    // known numbers and 213 just past the last seat, so both do neither.
    const Case cases[] = {
        {0, "sound/btnclick.mp3", "按钮音效"},
        {6, "sound/wishsafe.mp3", "女巫救人"},
        {9, "sound/wishsafe.mp3", "女巫毒人"},
        {8, "", "预言家验人"},
        {100, "sound/closeEyes.mp3", "天黑请闭眼"},
        {111, "sound/badmanwin.mp3", "狼人胜利"},
        {200, "sound/sayLastMessage.mp3", "死亡玩家发遗言"},
        {201, "sound/say_1.mp3", "1号玩家发言"},
        {212, "sound/say_12.mp3", "12号玩家发言"},
        {150, "", ""},
        {213, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        // The checks below compare the whole history and the whole log, so leftovers of the
        // previous number would fail them.
        audio()->clearHistory();
        LogSink::clear();
        music->showEffic(c.number);
        if (*c.file) {
            EXPECT_EQ(audio()->effectHistory(), std::vector<std::string>{c.file}) << c.number;
        } else {
            EXPECT_TRUE(audio()->effectHistory().empty()) << c.number;
        }
        if (*c.label) {
            EXPECT_TRUE(LogSink::contains(c.label)) << c.number;
        } else {
            EXPECT_TRUE(LogSink::lines().empty()) << c.number;
        }
    }
}

TEST_F(MiMusicTest, SameTrackTwiceDoesNotRestartAndUnknownTrackStopsMusic) {
    music->showBgSound(1);
    music->showBgSound(1);
    EXPECT_EQ(audio()->musicHistory(), std::vector<std::string>{"sound/nightmusic.mp3"});
    // An unknown positive number stops the running music and sets the track id to -1, unlike the
    // repeated 1 above, which leaves the music alone.
    music->showBgSound(7);
    EXPECT_FALSE(music->isBGSound());
    EXPECT_EQ(music->getPresentBGSoundId(), -1);
    music->showBgSound(-3);  // negative: ignored
    EXPECT_FALSE(music->isBGSound());
}

TEST_F(MiMusicTest, SwitchSequence) {
    // All off stops music and effects.
    music->showBgSound(0);
    music->showEffic(7);
    music->setSoundSwitch(false);
    EXPECT_FALSE(music->isBGSound());
    EXPECT_TRUE(audio()->activeEffects().empty());
    // The first effect 7 is already in the history; clearing it lets the check below see just the
    // call made while sound is off.
    audio()->clearHistory();
    LogSink::clear();
    music->showEffic(7);
    EXPECT_TRUE(audio()->effectHistory().empty());
    EXPECT_FALSE(LogSink::contains("狼人杀人"));
    music->setSoundSwitch(true);
    EXPECT_EQ(audio()->getCurrentMusic(), "sound/menumusic.mp3");

    // Music switch alone: the asked-for track is remembered and starts when music returns.
    music->setBGMusicSwitch(false);
    EXPECT_FALSE(music->isBGSound());
    music->showBgSound(2);
    EXPECT_FALSE(music->isBGSound());
    music->showEffic(0);
    EXPECT_FALSE(audio()->effectHistory().empty());
    music->setBGMusicSwitch(true);
    EXPECT_EQ(audio()->getCurrentMusic(), "sound/votemusic.mp3");

    // Effect switch off: no effect and no log line.
    music->setEffectSwitch(false);
    audio()->clearHistory();
    LogSink::clear();
    music->showEffic(1);
    EXPECT_TRUE(audio()->effectHistory().empty());
    EXPECT_FALSE(LogSink::contains("公布死亡信息的音效"));
    EXPECT_TRUE(music->isBGSound());
}

TEST_F(MiMusicTest, SwitchesSurviveARestart) {
    music->setBGMusicSwitch(false);
    music->setEffectSwitch(false);
    music->setSoundSwitch(false);
    MiMusic::resetInstance();
    // Dropping the settings object along with MiMusic means the new instance cannot take its
    // values from memory left by the old ones.
    engine::UserDefault::destroyInstance();
    MiMusic* again = MiMusic::getInstrins();
    EXPECT_FALSE(again->getBGMusicSwitch());
    EXPECT_FALSE(again->getEffectSwitch());
    EXPECT_FALSE(again->getSoundSwitch());
    // The default passed here is true, so reading false proves that the key was really stored.
    EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey(MiMusic::kKeyBgMusic, true), false);
}

TEST_F(MiMusicTest, StopAllKeepsTheTrackForTheReturn) {
    music->showBgSound(2);
    music->stopAllMusicAndEffect();
    EXPECT_FALSE(music->isBGSound());
    music->resumeAllMusicAndEffect();
    EXPECT_EQ(audio()->getCurrentMusic(), "sound/votemusic.mp3");
    // Unlike stopAllMusicAndEffect(), stopBgSound() also forgets the track, so the resume that
    // follows has nothing to start.
    music->stopBgSound();
    music->resumeAllMusicAndEffect();
    EXPECT_FALSE(music->isBGSound());
}

}  // namespace
