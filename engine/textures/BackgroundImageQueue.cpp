/*
 * Spreads picture loading over frames. add() queues names and makes sure a per-frame callback is
 * scheduled; loadSome() then loads a few at a time and ends the schedule once the queue is empty.
 */
#include "engine/textures/BackgroundImageQueue.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
// Used with `this` to find the schedule, so each queue has its own.
const char* const kLoadKey = "BackgroundImageQueue.load";
}

void BackgroundImageQueue::add(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        if (!file.empty()) _files.push_back(file);
    }
    if (_files.empty()) return;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // The director's reset drops every schedule, so ask the scheduler rather
    // than remember having scheduled.
    if (!scheduler->isScheduled(kLoadKey, this)) {
        // An interval of 0 runs it every frame. The callback captures this, so the queue must
        // outlive its schedule; clear() ends it.
        scheduler->schedule([this](float) { loadSome(); }, this, 0, false, kLoadKey);
    }
}

void BackgroundImageQueue::clear() {
    _files.clear();
    Director::getInstance()->getScheduler()->unschedule(kLoadKey, this);
}

void BackgroundImageQueue::forget(const std::string& file) {
    if (_files.empty()) return;
    auto* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    _files.erase(std::remove_if(_files.begin(), _files.end(),
                                [&](const std::string& queued) {
                                    // Without the check for an empty path, names that resolve to
                                    // nothing would match one another.
                                    return queued == file || (!path.empty() && files->fullPathForFilename(queued) == path);
                                }),
                 _files.end());
}

void BackgroundImageQueue::loadSome() {
    // Ten names take three frames: 4, 4 and 2. A cached picture uses up a turn as well.
    for (size_t i = 0; i < kPicturesPerFrame && !_files.empty(); ++i) {
        std::string file = _files.front();
        // Removed before loading, so a picture that fails to load is not tried again.
        _files.pop_front();
        if (!_cache->getTextureForKey(file)) _cache->addImage(file);
    }
    if (_files.empty()) Director::getInstance()->getScheduler()->unschedule(kLoadKey, this);
}

}  // namespace engine
