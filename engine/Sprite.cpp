#include "Sprite.h"

#include "Log.h"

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
    _textureName = file;
    return true;
}

void Sprite::setTexture(const std::string& file) { _textureName = file; }

}  // namespace engine
