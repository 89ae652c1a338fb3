#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class SpriteFrame;
class Texture2D;

namespace ui {

// A picture widget: a local file, a named frame of the sprite-frame cache, a
// sprite frame or a texture. Headless: it keeps what it shows.
class ImageView : public Widget {
public:
    enum class TextureResType { LOCAL, PLIST };

    ENGINE_CREATE_FUNC(ImageView)
    static ImageView* create(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    ~ImageView() override;

    // An empty name, or a frame name the cache does not know, changes nothing.
    void loadTexture(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    void loadTexture(SpriteFrame* frame);
    void loadTexture(Texture2D* texture);

    // The picture file, frame name or texture key shown ("" when none).
    const std::string& getTextureName() const { return _textureName; }
    TextureResType getResourceType() const { return _resType; }
    SpriteFrame* getSpriteFrame() const { return _frame; }
    Texture2D* getTexture() const { return _texture; }

protected:
    ImageView() = default;
    void setShown(SpriteFrame* frame, Texture2D* texture);

    std::string _textureName;
    TextureResType _resType = TextureResType::LOCAL;
    SpriteFrame* _frame = nullptr;
    Texture2D* _texture = nullptr;
};

}  // namespace ui
}  // namespace engine
