/*
 * Keeps the state of one music track and a set of effects in memory and plays no sound. Play calls
 * update the current state and also append to a history, which stopping leaves intact.
 */
#include "AudioEngine.h"

namespace engine {

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* engine = new AudioEngine();
    return engine;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    _music = file;
    _musicLoop = loop;
    _musicPaused = false;
    _musicHistory.push_back(file);
}

void AudioEngine::stopBackgroundMusic() {
    _music.clear();
    _musicPaused = false;
}

void AudioEngine::pauseBackgroundMusic() {
    if (!_music.empty()) _musicPaused = true;
}

void AudioEngine::resumeBackgroundMusic() { _musicPaused = false; }

// Counts as a new start: playback resumes if paused and the track enters the history again.
void AudioEngine::rewindBackgroundMusic() {
    if (!_music.empty()) {
        _musicPaused = false;
        _musicHistory.push_back(_music);
    }
}

// Just the file is recorded. An entry stays active until it is stopped, as nothing here ends it by
// itself.
unsigned AudioEngine::playEffect(const std::string& file, bool, float, float, float) {
    unsigned id = _nextEffectId++;
    _activeEffects[id] = file;
    _effectHistory.push_back(file);
    return id;
}

void AudioEngine::stopEffect(unsigned id) { _activeEffects.erase(id); }

void AudioEngine::stopAllEffects() { _activeEffects.clear(); }

void AudioEngine::pauseAllEffects() { _effectsPaused = true; }

void AudioEngine::resumeAllEffects() { _effectsPaused = false; }

void AudioEngine::clearHistory() {
    _musicHistory.clear();
    _effectHistory.clear();
}

// Assigns over the singleton, so pointers to it stay valid and effect ids begin at 1 again.
void AudioEngine::reset() {
    *this = AudioEngine();
}

}  // namespace engine
