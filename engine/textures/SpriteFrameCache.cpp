/*
 * Reads JSON lists of named rectangles and keeps the resulting sprite frames for lookup by name. A
 * list goes through parsing, checking and a temporary map before it reaches the shared one. The
 * set of loaded lists makes a repeated load return at once, and it is cleared together with the
 * frames.
 */
#include "engine/textures/SpriteFrameCache.h"

#include <rapidjson/document.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/textures/SpriteFrame.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile) {
    if (isSpriteFramesWithFileLoaded(listFile)) return true;
    bool ok = false;
    std::string text = FileUtils::getInstance()->getDataFromFile(listFile, &ok);
    if (!ok) {
        log("SpriteFrameCache: sprite-frame list not found: %s", listFile.c_str());
        return false;
    }
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    // The order matters: a member is looked up only after the root is known to be an object and
    // the member to exist, as rapidjson requires.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("texture") || !doc["texture"].IsString() ||
        !doc.HasMember("frames") || !doc["frames"].IsArray()) {
        log("SpriteFrameCache: malformed sprite-frame list: %s", listFile.c_str());
        return false;
    }
    std::string picture = doc["texture"].GetString();
    // Frames gather here first, so a malformed entry halfway through returns with the cache
    // unchanged.
    Map<std::string, SpriteFrame*> frames;
    for (const auto& entry : doc["frames"].GetArray()) {
        if (!entry.IsObject() || !entry.HasMember("name") || !entry["name"].IsString() || !entry.HasMember("rect") ||
            !entry["rect"].IsArray() || entry["rect"].Size() != 4) {
            log("SpriteFrameCache: malformed frame in %s", listFile.c_str());
            return false;
        }
        float r[4];
        for (rapidjson::SizeType i = 0; i < 4; ++i) {
            if (!entry["rect"][i].IsNumber()) {
                log("SpriteFrameCache: malformed frame in %s", listFile.c_str());
                return false;
            }
            r[i] = entry["rect"][i].GetFloat();
        }
        // The four numbers go in as listed, and every frame of the list shares the one picture
        // name.
        SpriteFrame* frame = SpriteFrame::create(picture, Rect(r[0], r[1], r[2], r[3]));
        frame->setName(entry["name"].GetString());
        frames.insert(frame->getName(), frame);
    }
    for (const auto& entry : frames) _frames.insert(entry.first, entry.second);
    // Recorded only on success, so a list that was missing or malformed is read again at the next
    // call.
    _loadedFiles.insert(listFile);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // A frame that already has a name keeps it, so its own name can differ from the key it is
    // stored under here.
    if (frame->getName().empty()) frame->setName(name);
    _frames.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = _frames.at(name);
    if (!frame) log("SpriteFrameCache: no sprite frame named %s", name.c_str());
    return frame;
}

// The list stays marked as loaded, so adding that list again does not bring the frame back until
// removeSpriteFrames has run.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _loadedFiles.clear();
}

}  // namespace engine
