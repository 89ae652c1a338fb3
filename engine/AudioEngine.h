#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// Music and effects without a sound device: it keeps what plays and what was
// asked for, so tests and the desktop host can tell what a player would hear.
class AudioEngine {
public:
    static AudioEngine* getInstance();

    void preloadBackgroundMusic(const std::string&) {}
    void preloadEffect(const std::string&) {}

    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return !_music.empty() && !_musicPaused; }
    const std::string& getCurrentMusic() const { return _music; }
    bool isMusicLooping() const { return _musicLoop; }
    void setBackgroundMusicVolume(float volume) { _musicVolume = volume; }
    float getBackgroundMusicVolume() const { return _musicVolume; }

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f,
                        float gain = 1.f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool areEffectsPaused() const { return _effectsPaused; }
    void setEffectsVolume(float volume) { _effectsVolume = volume; }
    float getEffectsVolume() const { return _effectsVolume; }
    const std::map<unsigned, std::string>& activeEffects() const { return _activeEffects; }

    // Everything started since the last clearHistory(), in order.
    const std::vector<std::string>& musicHistory() const { return _musicHistory; }
    const std::vector<std::string>& effectHistory() const { return _effectHistory; }
    void clearHistory();
    // Silence and forget everything (tests).
    void reset();

private:
    std::string _music;
    bool _musicLoop = false;
    bool _musicPaused = false;
    float _musicVolume = 1.f;
    float _effectsVolume = 1.f;
    bool _effectsPaused = false;
    unsigned _nextEffectId = 1;
    std::map<unsigned, std::string> _activeEffects;
    std::vector<std::string> _musicHistory;
    std::vector<std::string> _effectHistory;
};

}  // namespace engine
