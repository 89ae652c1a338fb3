/*
 * Makes textures that record only the pixel size of an image, and converts that size to points on
 * request.
 */
#include "engine/textures/Texture2D.h"

#include "engine/Director.h"
#include "engine/textures/Image.h"

namespace engine {

Texture2D* Texture2D::createWithImage(Image* image) {
    auto* texture = new Texture2D();
    if (texture->initWithImage(image)) {
        texture->autorelease();
        return texture;
    }
    // The failed texture was never autoreleased, so it is deleted directly.
    delete texture;
    return nullptr;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    _pixelsWide = image->getWidth();
    _pixelsHigh = image->getHeight();
    return true;
}

Size Texture2D::getContentSize() const {
    float scale = Director::getInstance()->getContentScaleFactor();
    // Avoids dividing by zero; at scale 2, 200 pixels are 100 points.
    if (scale <= 0) scale = 1;
    return Size(_pixelsWide / scale, _pixelsHigh / scale);
}

}  // namespace engine
