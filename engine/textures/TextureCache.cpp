/*
 * Keeps textures by key so that a picture is decoded once and then shared. File names are resolved
 * to full paths, which serve as keys, while decoded images may be stored under any key. Loading
 * ahead of time is handed to a background queue that is given this cache, and removing by key or
 * removing everything also reaches that queue.
 */
#include "engine/textures/TextureCache.h"

#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/textures/BackgroundImageQueue.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return instance;
}

TextureCache::TextureCache() : _background(new BackgroundImageQueue(this)) {}

void TextureCache::addImagesInBackground(const std::vector<std::string>& files) { _background->add(files); }

size_t TextureCache::getPendingBackgroundImageCount() const { return _background->pending(); }

Texture2D* TextureCache::addImage(const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        log("TextureCache: picture not found: %s", file.c_str());
        return nullptr;
    }
    // Checked on the resolved path, so different names that resolve to the same file share one
    // texture.
    if (Texture2D* cached = _textures.at(path)) return cached;
    auto* image = new Image();
    Texture2D* texture = image->initWithImageFile(path) ? addImage(image, path) : nullptr;
    // The image is needed only while the texture is made, and is released whether or not decoding
    // worked.
    image->release();
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    // On a hit the image is not looked at, so new pixels under a used key need the key removed
    // first.
    if (Texture2D* cached = _textures.at(key)) return cached;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) return nullptr;
    texture->setPath(key);
    _textures.insert(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // The key is tried as given, which serves keys that are not files, and only then as a file
    // name to resolve.
    if (Texture2D* texture = _textures.at(key)) return texture;
    std::string path = FileUtils::getInstance()->fullPathForFilename(key);
    return path.empty() ? nullptr : _textures.at(path);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    // Comes before the lookup because the branch below returns early, and a picture still waiting
    // may have no texture yet.
    _background->forget(key);
    if (_textures.at(key)) {
        _textures.erase(key);
        return;
    }
    std::string path = FileUtils::getInstance()->fullPathForFilename(key);
    if (!path.empty()) _textures.erase(path);
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // Keys are collected first, since erasing inside the loop would disturb the map being walked.
    std::vector<std::string> keys;
    for (const auto& entry : _textures) {
        if (entry.second == texture) keys.push_back(entry.first);
    }
    for (const auto& key : keys) _textures.erase(key);
}

void TextureCache::removeUnusedTextures() {
    std::vector<std::string> unused;
    for (const auto& entry : _textures) {
        // A count of 1 is the cache's own reference; anything higher means someone else still
        // holds the texture.
        if (entry.second->getReferenceCount() == 1) unused.push_back(entry.first);
    }
    for (const auto& key : unused) _textures.erase(key);
}

void TextureCache::removeAllTextures() {
    _background->clear();
    _textures.clear();
}

}  // namespace engine
