/*
 * Holds a reference to a sprite frame and to a texture, and takes the picture name, rectangle and
 * content size from them. File names pass through the texture cache and frame names through the
 * sprite-frame cache before they reach the setters that take pointers. Those setters retain the
 * new object before releasing the old one, and the destructor drops whatever is still held.
 */
#include "Sprite.h"

#include "FileUtils.h"
#include "Log.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace engine {

Sprite::Sprite() { _anchorPoint = Vec2::ANCHOR_MIDDLE; }

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->init();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    // Only an empty name fails; a name without a file still yields a sprite.
    if (sprite->initWithFile(file)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool Sprite::init() { return true; }

bool Sprite::initWithFile(const std::string& file) {
    if (file.empty()) {
        log("Sprite: empty picture name");
        return false;
    }
    setTexture(file);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    // A picture we ship goes through the texture cache (loaded now unless it
    // is there already) and sizes the sprite; for any other name the sprite
    // only keeps the name, as before.
    Texture2D* texture = nullptr;
    if (!file.empty() && FileUtils::getInstance()->isFileExist(file)) texture = TextureCache::getInstance()->addImage(file);
    if (texture) {
        setTexture(texture);
    } else if (_texture) {
        // Without a new texture the old one is dropped, but the rectangle and content size keep
        // their last values.
        _texture->release();
        _texture = nullptr;
    }
    // Comes last because the texture overload stores the texture's own path; the name the caller
    // passed must win.
    _textureName = file;
}

Sprite::~Sprite() {
    if (_spriteFrame) _spriteFrame->release();
    if (_texture) _texture->release();
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame");
        return nullptr;
    }
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) {
        log("Sprite: no texture");
        return nullptr;
    }
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame || frame == _spriteFrame) return;
    frame->retain();
    if (_spriteFrame) _spriteFrame->release();
    _spriteFrame = frame;
    // A frame without a texture leaves the current texture in place. When the frame shares the
    // current texture, retaining first keeps its count from reaching zero.
    if (frame->getTexture()) {
        frame->getTexture()->retain();
        if (_texture) _texture->release();
        _texture = frame->getTexture();
    }
    _textureName = frame->getTextureName();
    _textureRect = frame->getRect();
    setContentSize(frame->getOriginalSize());
}

void Sprite::setTexture(Texture2D* texture) {
    // Setting the current texture again changes nothing, so a rectangle chosen through
    // setTextureRect() or a frame survives.
    if (!texture || texture == _texture) return;
    texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    _textureName = texture->getPath();
    Size size = texture->getContentSize();
    _textureRect = Rect(0, 0, size.width, size.height);
    setContentSize(size);
}

}  // namespace engine
