#pragma once

#include <set>
#include <string>

#include "engine/Map.h"

namespace engine {

class SpriteFrame;

// Sprite frames by name, filled from sprite-frame list files (our JSON list
// of named rectangles of one picture; see engine/layout/FORMAT.md).
// Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // False, with a log line, when the list is missing or malformed. A list
    // already loaded is not read again.
    bool addSpriteFramesWithFile(const std::string& listFile);
    bool isSpriteFramesWithFileLoaded(const std::string& listFile) const { return _loadedFiles.count(listFile) != 0; }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null, with a log line, for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    Map<std::string, SpriteFrame*> _frames;
    std::set<std::string> _loadedFiles;
};

}  // namespace engine
