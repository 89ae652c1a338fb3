/*
 * Plays named animations as timers on numbered tracks, without drawing. createWithJsonFile() reads
 * the lengths that all later timing rests on; setAnimation() and addAnimation() start or queue
 * entries, and update() moves each track on through advanceTrack(). Listeners run in the middle of
 * this and may change the tracks, so code that follows a listener call looks its track up again
 * instead of keeping a pointer.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <rapidjson/document.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float scale) {
    auto* files = FileUtils::getInstance();
    // The atlas only has to exist; its content is not read here.
    if (!files->isFileExist(atlasFile)) {
        log("SkeletonAnimation: atlas not found: %s", atlasFile.c_str());
        return nullptr;
    }
    bool ok = false;
    std::string text = files->getDataFromFile(skeletonFile, &ok);
    if (!ok) {
        log("SkeletonAnimation: skeleton not found: %s", skeletonFile.c_str());
        return nullptr;
    }
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    // The order matters: rapidjson's operator[] needs an object that has the member, so each test
    // guards the next.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("animations") || !doc["animations"].IsObject()) {
        log("SkeletonAnimation: malformed skeleton: %s", skeletonFile.c_str());
        return nullptr;
    }
    // Collected before the node is created, so a bad entry can return null with nothing to free.
    std::map<std::string, float> durations;
    for (auto it = doc["animations"].MemberBegin(); it != doc["animations"].MemberEnd(); ++it) {
        if (!it->value.IsNumber() || it->value.GetDouble() < 0) {
            log("SkeletonAnimation: malformed skeleton: %s", skeletonFile.c_str());
            return nullptr;
        }
        durations[it->name.GetString()] = it->value.GetFloat();
    }
    auto* node = new SkeletonAnimation();
    node->_skeletonFile = skeletonFile;
    node->_atlasFile = atlasFile;
    node->_skeletonScale = scale;
    node->_durations.swap(durations);
    // The caller gets no reference of its own and must retain the node or add it to a parent to
    // keep it.
    node->autorelease();
    return node;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    auto it = _durations.find(name);
    return it == _durations.end() ? -1.f : it->second;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Makes the entry current with `carried` seconds already used up. With 0.2 carried and a delay of
// 0.5, elapsed begins at -0.3, and the start is reported by advanceTrack() once it reaches 0.
// Without a delay it is reported here, as the last step, because the listener may change the
// track.
void SkeletonAnimation::start(int index, const Entry& entry, float carried) {
    Track& track = _tracks[index];
    track.active = true;
    track.finished = false;
    track.current = entry;
    track.elapsed = carried - entry.delay;
    ++track.serial;
    if (track.elapsed >= 0) {
        _played.push_back(entry.name);
        if (_onStart) _onStart(index, entry.name);
    }
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!hasAnimation(name)) {
        log("SkeletonAnimation: no animation %s in %s", name.c_str(), _skeletonFile.c_str());
        return false;
    }
    _tracks[track].queue.clear();
    // hasAnimation() passed, so this lookup cannot add a new name to _durations.
    start(track, Entry{name, loop, 0, _durations[name]}, 0);
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!hasAnimation(name)) {
        log("SkeletonAnimation: no animation %s in %s", name.c_str(), _skeletonFile.c_str());
        return false;
    }
    Entry entry{name, loop, delay < 0 ? 0 : delay, _durations[name]};
    Track& t = _tracks[track];
    // On an idle or finished track nothing is left to wait for, so the delay counts from now. A
    // negative delay has become 0 above.
    if (!t.active || t.finished) {
        start(track, entry, 0);
    } else {
        t.queue.push_back(entry);
    }
    return true;
}

void SkeletonAnimation::clearTracks() { _tracks.clear(); }

// Drops the waiting entries too and reports no completion; what was played stays in the record.
void SkeletonAnimation::clearTrack(int track) { _tracks.erase(track); }

// A finished animation still gives its name, as does one whose delay is running; isPlaying() tells
// whether it has finished.
std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    auto it = _tracks.find(track);
    if (it == _tracks.end() || !it->second.active) return std::string();
    return it->second.current.name;
}

bool SkeletonAnimation::isPlaying(int track) const {
    auto it = _tracks.find(track);
    return it != _tracks.end() && it->second.active && !it->second.finished;
}

void SkeletonAnimation::advanceTrack(int index, float dt) {
    auto found = _tracks.find(index);
    if (found == _tracks.end() || !found->second.active || found->second.finished) return;
    Track* track = &found->second;
    float wasElapsed = track->elapsed;
    track->elapsed += dt;
    if (wasElapsed < 0 && track->elapsed >= 0) {
        _played.push_back(track->current.name);
        if (_onStart) _onStart(index, track->current.name);
    }
    // Each completed lap reports; a waiting entry then takes over with the time left.
    for (int guard = 0; guard < 1000; ++guard) {
        found = _tracks.find(index);
        if (found == _tracks.end()) return;
        track = &found->second;
        if (!track->active || track->finished || track->elapsed < 0) return;
        float length = track->current.duration;
        if (track->elapsed + 1e-6f < length) return;
        float left = track->elapsed - length;
        unsigned serial = track->serial;
        if (_onComplete) _onComplete(index, track->current.name);
        // The listener may have cleared the track, which would leave the old pointer dangling.
        found = _tracks.find(index);
        if (found == _tracks.end() || found->second.serial != serial) return;  // the listener changed it
        track = &found->second;
        if (!track->queue.empty()) {
            Entry next = track->queue.front();
            track->queue.pop_front();
            // The time past the end goes to the next entry, so a chain does not drift by part of a
            // frame at each change.
            start(index, next, left);
        } else if (track->current.loop && length > 0) {
            track->elapsed = left;
        } else {
            track->elapsed = length;
            track->finished = true;
            return;
        }
    }
}

void SkeletonAnimation::update(float dt) {
    // Listeners may add or clear tracks, which would upset a walk over the map itself. A cleared
    // track is skipped by advanceTrack().
    std::vector<int> indexes;
    for (const auto& entry : _tracks) indexes.push_back(entry.first);
    // A listener may remove this node from its parent; the extra reference keeps it alive until
    // all tracks are done.
    retain();
    for (int index : indexes) advanceTrack(index, dt);
    release();
}

}  // namespace engine
