/*
 * Turns track and effect numbers into sound files and plays them through the engine's audio
 * singleton. Three switches, read from UserDefault at construction and written back by their
 * setters, decide whether anything is heard. _currentTrack links the calls: showBgSound records
 * the wanted track even while a switch silences it, so switching on later only has to pass the
 * recorded number in again.
 */
#include "MiMusic.h"

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {
MiMusic* g_music = nullptr;
constexpr float kMusicVolume = 0.2f;
constexpr float kEffectVolume = 1.0f;

struct Effect {
    int number;
    const char* file;
    const char* label;
};

// The label marks a number as known, and the file may be empty: showEffic(8) logs its label and
// plays nothing. Numbers 201 to 212 are absent because effectFile and effectLabel build them.
const Effect kEffects[] = {
    {0, "sound/btnclick.mp3", "按钮音效"},
    {1, "sound/diemessage.mp3", "公布死亡信息的音效"},
    {2, "sound/guardsafe.mp3", "守卫守护"},
    {3, "sound/hunterkill.mp3", "猎人杀人"},
    {4, "sound/huodejinghui.mp3", "获取警徽或者飞警徽"},
    {5, "sound/pipeiok.mp3", "匹配成功"},
    {6, "sound/wishsafe.mp3", "女巫救人"},
    {7, "sound/worfkill.mp3", "狼人杀人"},
    {8, "", "预言家验人"},
    {9, "sound/wishsafe.mp3", "女巫毒人"},
    {100, "sound/closeEyes.mp3", "天黑请闭眼"},
    {101, "sound/openEyes.mp3", "天亮了"},
    {102, "sound/worfStartAction.mp3", "狼人请行动"},
    {103, "sound/prophetStartAction.mp3", "预言家请行动"},
    {104, "sound/guardStartAction.mp3", "守卫请行动"},
    {105, "sound/warlockStartAction.mp3", "女巫请行动"},
    {106, "sound/waitUseSkill.mp3", "等待玩家发动技能"},
    {107, "sound/startSheriffElected.mp3", "竞选警长举手"},
    {108, "sound/startSheriffVote.mp3", "开始竞选警长投票"},
    {109, "sound/startVote.mp3", "开始投票"},
    {110, "sound/nicemanwin.mp3", "好人胜利"},
    {111, "sound/badmanwin.mp3", "狼人胜利"},
    {200, "sound/sayLastMessage.mp3", "死亡玩家发遗言"},
};

const Effect* findEffect(int number) {
    for (const Effect& effect : kEffects) {
        if (effect.number == number) return &effect;
    }
    return nullptr;
}

engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

const char* const MiMusic::kKeyAllSound = "MIMUSIC_KEY_ISALLSOUND";
const char* const MiMusic::kKeyBgMusic = "MIMUSIC_KEY_ISBGMUSIC";
const char* const MiMusic::kKeyEffect = "MIMUSIC_KEY_ISEFFECT";

MiMusic* MiMusic::getInstrins() {
    if (!g_music) g_music = new MiMusic();
    return g_music;
}

void MiMusic::resetInstance() {
    delete g_music;
    g_music = nullptr;
}

MiMusic::MiMusic() {
    auto* defaults = engine::UserDefault::getInstance();
    // Each switch counts as on until a value has been stored for its key.
    _soundSwitch = defaults->getBoolForKey(kKeyAllSound, true);
    _effectSwitch = defaults->getBoolForKey(kKeyEffect, true);
    _musicSwitch = defaults->getBoolForKey(kKeyBgMusic, true);
    _currentTrack = -1;
    audio()->setBackgroundMusicVolume(kMusicVolume);
    audio()->setEffectsVolume(kEffectVolume);
}

std::string MiMusic::musicFile(int number) {
    switch (number) {
        case 0: return "sound/menumusic.mp3";
        case 1: return "sound/nightmusic.mp3";
        case 2: return "sound/votemusic.mp3";
        default: return "";
    }
}

std::string MiMusic::effectFile(int number) {
    // The number minus 200 is the player's number: 205 gives "sound/say_5.mp3". 200 itself falls
    // outside the range and comes from the table.
    if (number >= 201 && number <= 212) return "sound/say_" + std::to_string(number - 200) + ".mp3";
    const Effect* effect = findEffect(number);
    return effect ? effect->file : "";
}

std::string MiMusic::effectLabel(int number) {
    if (number >= 201 && number <= 212) return std::to_string(number - 200) + "号玩家发言";
    const Effect* effect = findEffect(number);
    return effect ? effect->label : "";
}

void MiMusic::showBgSound(int number) {
    // -1 means no track, so resuming with nothing recorded ends here.
    if (number < 0) return;
    // Asking again for the track that is playing must not start it over from the beginning.
    if (isBGSound() && number == _currentTrack) {
        resumeSound(false);
        return;
    }
    audio()->setBackgroundMusicVolume(kMusicVolume);
    if (isBGSound()) audio()->stopBackgroundMusic();
    std::string file = musicFile(number);
    // A number without a file, such as 7, still stops the old track and leaves -1 recorded.
    _currentTrack = file.empty() ? -1 : number;
    // Tested only after the track is recorded, so that setBGMusicSwitch and setSoundSwitch can
    // start it later.
    if (_soundSwitch && _musicSwitch && _currentTrack != -1) {
        audio()->playBackgroundMusic(file, true);
    }
}

void MiMusic::stopBgSound() {
    if (isBGSound()) audio()->stopBackgroundMusic();
    _currentTrack = -1;
}

void MiMusic::showEffic(int number) {
    if (!_soundSwitch || !_effectSwitch) return;
    std::string label = effectLabel(number);
    // Unknown numbers are neither logged nor played. The test uses the label because a known
    // effect may have no file.
    if (label.empty()) return;
    audio()->setEffectsVolume(kEffectVolume);
    engine::log("%s", label.c_str());
    std::string file = effectFile(number);
    if (!file.empty()) audio()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void MiMusic::stopEffect() { audio()->stopAllEffects(); }

// Unlike stopBgSound this keeps _currentTrack, which resumeAllMusicAndEffect needs to start the
// music again. Stopped effects do not come back.
void MiMusic::stopAllMusicAndEffect() {
    audio()->stopBackgroundMusic();
    audio()->stopAllEffects();
}

void MiMusic::resumeAllMusicAndEffect() { showBgSound(_currentTrack); }

void MiMusic::resumeSound(bool restart) {
    if (!_soundSwitch || !isBGSound()) return;
    if (restart) {
        audio()->rewindBackgroundMusic();
    } else {
        audio()->resumeBackgroundMusic();
    }
}

void MiMusic::pauseSound() { audio()->pauseBackgroundMusic(); }

bool MiMusic::isBGSound() const { return audio()->isBackgroundMusicPlaying(); }

// Not a plain getter: when no music is playing it also forgets the recorded track, and a later
// resume or switch-on then has nothing to start.
int MiMusic::getPresentBGSoundId() {
    if (!isBGSound()) _currentTrack = -1;
    return _currentTrack;
}

void MiMusic::setBGMusicSwitch(bool on) {
    if (on == _musicSwitch) return;
    // Set before showBgSound, which reads the switch to decide whether to play.
    _musicSwitch = on;
    if (on) {
        showBgSound(_currentTrack);
    } else {
        // _currentTrack stays recorded, so switching on again brings the same track back.
        audio()->stopBackgroundMusic();
    }
    engine::UserDefault::getInstance()->setBoolForKey(kKeyBgMusic, on);
}

void MiMusic::setEffectSwitch(bool on) {
    if (on == _effectSwitch) return;
    _effectSwitch = on;
    if (!on) audio()->stopAllEffects();
    engine::UserDefault::getInstance()->setBoolForKey(kKeyEffect, on);
}

// Master switch over music and effects; the other two keep their own values. It has no early
// return for an unchanged value, so a repeated call applies and stores it again.
void MiMusic::setSoundSwitch(bool on) {
    _soundSwitch = on;
    if (on) {
        showBgSound(_currentTrack);
    } else {
        audio()->stopBackgroundMusic();
        audio()->stopAllEffects();
    }
    engine::UserDefault::getInstance()->setBoolForKey(kKeyAllSound, on);
}
