#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine {

class TextureCache;

// Pictures asked for ahead of their use, loaded into the texture cache a few
// per frame on the frame loop, so that the frame that asks does not pay for
// all of them. Nobody is told when they are in: a picture shown before its
// turn is loaded at once by whoever shows it, and its turn then finds it
// cached. Main thread only.
class BackgroundImageQueue {
public:
    explicit BackgroundImageQueue(TextureCache* cache) : _cache(cache) {}

    void add(const std::vector<std::string>& files);
    size_t pending() const { return _files.size(); }
    // Forgets what has not been loaded yet: all of it, or one file (by the
    // name it was asked for or by its full path).
    void clear();
    void forget(const std::string& file);

    static constexpr size_t kPicturesPerFrame = 4;

private:
    void loadSome();

    TextureCache* _cache;
    std::deque<std::string> _files;
};

}  // namespace engine
