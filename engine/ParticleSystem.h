#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// A particle effect from a particle file (our JSON: {"duration": seconds,
// "maxParticles": n}; a negative duration runs until removed). No pixels:
// it keeps its time so tests can read it. With auto-remove on, the effect
// takes itself out of its parent once its duration has passed.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& file);

    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemove; }
    float getDuration() const { return _duration; }
    int getTotalParticles() const { return _particles; }
    float getElapsed() const { return _elapsed; }
    bool isActive() const { return _duration < 0 || _elapsed < _duration; }
    const std::string& getFile() const { return _file; }

    void onEnter() override;
    void update(float dt) override;

protected:
    ParticleSystem() = default;
    bool initWithFile(const std::string& file);

private:
    std::string _file;
    float _duration = -1;
    int _particles = 0;
    float _elapsed = 0;
    bool _autoRemove = false;
};

}  // namespace engine
