#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Texture2D;

// A rectangle of a picture: of a picture file by name, or of a texture.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& pictureName, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    ~SpriteFrame() override;

    // The picture file, or the texture's cache key.
    const std::string& getTextureName() const { return _textureName; }
    Texture2D* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    Size getOriginalSize() const { return _rect.size; }
    // The name it is known by in the sprite-frame cache ("" when none).
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

private:
    SpriteFrame() = default;
    std::string _textureName;
    Texture2D* _texture = nullptr;
    Rect _rect;
    std::string _name;
};

}  // namespace engine
