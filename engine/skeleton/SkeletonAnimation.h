#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

// Stand-in for a skeletal animation made of an atlas and a JSON skeleton.
// Nothing is drawn: the skeleton file names the animations and their lengths
// (see engine/layout/FORMAT.md), and the node plays them by frame time on
// numbered tracks, reporting starts and completions and recording what played.
class SkeletonAnimation : public Node {
public:
    using Listener = std::function<void(int track, const std::string& animation)>;

    // Null, with a log line, when either file is missing or the skeleton is malformed.
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                 float scale = 1.f);

    // Plays `name` on the track now, dropping what played or waited there.
    // False, with a log line, for an unknown animation.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Plays `name` after what plays or waits on the track: `delay` seconds
    // after the one before completes (a looped one completes at each lap).
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTracks();
    void clearTrack(int track = 0);

    bool hasAnimation(const std::string& name) const { return _durations.count(name) != 0; }
    // Seconds; -1 for an unknown animation.
    float getAnimationDuration(const std::string& name) const;
    // What plays on the track ("" when nothing does).
    std::string getCurrentAnimationName(int track = 0) const;
    bool isPlaying(int track = 0) const;

    void setStartListener(Listener listener) { _onStart = std::move(listener); }
    void setCompleteListener(Listener listener) { _onComplete = std::move(listener); }
    // Every animation started, in order.
    const std::vector<std::string>& getPlayedAnimations() const { return _played; }
    const std::string& getSkeletonFile() const { return _skeletonFile; }
    const std::string& getAtlasFile() const { return _atlasFile; }
    float getSkeletonScale() const { return _skeletonScale; }

    void onEnter() override;
    void update(float dt) override;

private:
    SkeletonAnimation() = default;
    struct Entry {
        std::string name;
        bool loop = false;
        float delay = 0;
        float duration = 0;
    };
    struct Track {
        bool active = false;
        bool finished = false;
        Entry current;
        float elapsed = 0;  // seconds into the current lap (negative while its delay runs)
        std::deque<Entry> queue;
        unsigned serial = 0;  // changes whenever an entry starts
    };
    void start(int track, const Entry& entry, float carried);
    void advanceTrack(int index, float dt);

    std::string _skeletonFile, _atlasFile;
    float _skeletonScale = 1.f;
    std::map<std::string, float> _durations;
    std::map<int, Track> _tracks;
    std::vector<std::string> _played;
    Listener _onStart, _onComplete;
};

}  // namespace engine
