/*
 * Builds autoreleased sprite frames that either just name a picture file or hold a texture. A
 * frame made by name has a null texture.
 */
#include "engine/textures/SpriteFrame.h"

#include "engine/textures/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& pictureName, const Rect& rect) {
    auto* frame = new SpriteFrame();
    frame->_textureName = pictureName;
    frame->_rect = rect;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame();
    frame->_texture = texture;
    // This reference keeps the texture alive as long as the frame; the destructor gives it back.
    texture->retain();
    frame->_textureName = texture->getPath();
    frame->_rect = rect;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (_texture) _texture->release();
}

}  // namespace engine
