#pragma once

#include <string>

// The one place that plays sound: a looping background track and one-shot
// effects, both chosen by number, under three stored switches.
class MiMusic {
public:
    static MiMusic* getInstrins();
    // Drops the singleton so the next getInstrins() builds it again from the
    // stored switches, as a new process would.
    static void resetInstance();

    static const char* const kKeyAllSound;
    static const char* const kKeyBgMusic;
    static const char* const kKeyEffect;

    void showBgSound(int number);
    void stopBgSound();
    void showEffic(int number);
    void stopEffect();
    void stopAllMusicAndEffect();
    void resumeAllMusicAndEffect();
    void resumeSound(bool restart);
    void pauseSound();
    bool isBGSound() const;
    int getPresentBGSoundId();

    void setBGMusicSwitch(bool on);
    bool getBGMusicSwitch() const { return _musicSwitch; }
    void setEffectSwitch(bool on);
    bool getEffectSwitch() const { return _effectSwitch; }
    void setSoundSwitch(bool on);
    bool getSoundSwitch() const { return _soundSwitch; }

    // The files behind the numbers ("" when a number has none).
    static std::string musicFile(int number);
    static std::string effectFile(int number);
    static std::string effectLabel(int number);

private:
    MiMusic();

    bool _soundSwitch = true;
    bool _effectSwitch = true;
    bool _musicSwitch = true;
    int _currentTrack = -1;
};
