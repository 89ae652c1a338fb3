/*
 * Keeps what a picture widget shows: a name and its kind, plus the sprite frame and texture when
 * there are any. The load calls all go through setShown, which owns the references, and the
 * destructor uses it with nulls to let go of them. A load that is refused leaves the previous
 * picture in place.
 */
#include "engine/ui/ImageView.h"

#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace ui {

ImageView* ImageView::create(const std::string& picture, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(picture, type);
    return view;
}

ImageView::~ImageView() { setShown(nullptr, nullptr); }

void ImageView::setShown(SpriteFrame* frame, Texture2D* texture) {
    // The new objects are retained before the old ones are released; otherwise showing the same
    // frame again could destroy it when this widget holds the last reference.
    if (frame) frame->retain();
    if (texture) texture->retain();
    if (_frame) _frame->release();
    if (_texture) _texture->release();
    _frame = frame;
    _texture = texture;
}

void ImageView::loadTexture(const std::string& picture, TextureResType type) {
    if (picture.empty()) return;
    if (type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(picture);
        if (!frame) return;
        setShown(frame, frame->getTexture());
        // The frame gives its size only to a widget that has none: a 64x32 frame sizes a 0x0
        // widget, but a size set earlier stays.
        if (_contentSize.width == 0 && _contentSize.height == 0) setContentSize(frame->getOriginalSize());
    } else {
        // A local file is kept by name only, so the previous frame and texture are dropped and the
        // size is left alone.
        setShown(nullptr, nullptr);
    }
    _textureName = picture;
    _resType = type;
}

void ImageView::loadTexture(SpriteFrame* frame) {
    if (!frame) return;
    setShown(frame, frame->getTexture());
    // A frame without a cache name is known by its picture or texture key instead.
    _textureName = frame->getName().empty() ? frame->getTextureName() : frame->getName();
    _resType = TextureResType::PLIST;
    if (_contentSize.width == 0 && _contentSize.height == 0) setContentSize(frame->getOriginalSize());
}

void ImageView::loadTexture(Texture2D* texture) {
    if (!texture) return;
    setShown(nullptr, texture);
    _textureName = texture->getPath();
    _resType = TextureResType::LOCAL;
    if (_contentSize.width == 0 && _contentSize.height == 0) setContentSize(texture->getContentSize());
}

}  // namespace ui
}  // namespace engine
