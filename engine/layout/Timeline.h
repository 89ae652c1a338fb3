#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Actions.h"

namespace engine {

// The named animations of a designer file. Run it on a node (runAction) and
// it plays nothing until play() starts one; it then advances with frame
// time, once or looped, and calls the last-frame callback each time an
// animation reaches its end. It stays on the node until the node goes.
class Timeline : public Action {
public:
    struct AnimationInfo {
        std::string name;
        float duration = 0;  // seconds
        bool loop = false;   // what play(name) uses
    };

    static Timeline* create();

    void addAnimationInfo(const AnimationInfo& info);
    bool hasAnimation(const std::string& name) const;
    const AnimationInfo* getAnimationInfo(const std::string& name) const;
    const std::vector<AnimationInfo>& getAnimationInfos() const { return _infos; }

    // Starts the animation from its beginning; false, with a log line, for an
    // unknown name (whatever played goes on).
    bool play(const std::string& name, bool loop);
    bool play(const std::string& name);
    // Stops where it is; resume() goes on from there.
    void pause();
    void resume();
    bool isPlaying() const { return _playing; }
    const std::string& getCurrentAnimationName() const { return _current.name; }
    // Seconds into the current animation.
    float getCurrentTime() const { return _time; }

    void setLastFrameCallFunc(std::function<void()> callback) { _lastFrame = std::move(callback); }
    void clearLastFrameCallFunc() { _lastFrame = nullptr; }

    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    Timeline() = default;
    void reachedLastFrame();

    std::vector<AnimationInfo> _infos;
    AnimationInfo _current;
    bool _loop = false;
    bool _playing = false;
    float _time = 0;
    std::function<void()> _lastFrame;
};

}  // namespace engine
