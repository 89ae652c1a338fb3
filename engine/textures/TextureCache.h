#pragma once

#include <string>
#include <vector>

#include "engine/Map.h"

namespace engine {

class BackgroundImageQueue;
class Image;
class Texture2D;

// Textures by key: the full path of a picture file, or any key (a URL) for a
// picture decoded from downloaded bytes. Main thread only.
class TextureCache {
public:
    static TextureCache* getInstance();

    // Loads and decodes a picture file (found through the search paths);
    // null, with a log line, when it is missing or does not decode.
    Texture2D* addImage(const std::string& file);
    // The texture of a decoded image under `key`. A key that is already
    // cached keeps its texture, which is returned.
    Texture2D* addImage(Image* image, const std::string& key);
    // Loads picture files over the next frames, without a callback; a file
    // shown before its turn is loaded at once by addImage.
    void addImagesInBackground(const std::vector<std::string>& files);
    size_t getPendingBackgroundImageCount() const;
    Texture2D* getTextureForKey(const std::string& key) const;
    // Also forgets a background load of that picture still waiting.
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    // Drops the textures that only the cache holds.
    void removeUnusedTextures();
    // Also forgets the pictures still waiting to load in the background.
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache();
    Map<std::string, Texture2D*> _textures;
    BackgroundImageQueue* _background;
};

}  // namespace engine
