#pragma once

#include <string>

#include "Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A picture on screen. Headless: it keeps the name of its picture (file or
// sprite frame) and its flips; tests read them.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    bool init() override;
    virtual bool initWithFile(const std::string& file);

    // A file found through the search paths is loaded through the texture
    // cache and gives the sprite its size; other names are only kept.
    virtual void setTexture(const std::string& file);
    const std::string& getTextureName() const { return _textureName; }

    // Sprite frames and textures (engine/textures). A frame sets the picture
    // name, the texture rectangle and the content size; frame animations
    // change it as they run.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null, with a log line, when the sprite-frame cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithTexture(Texture2D* texture);
    virtual void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    void setTextureRect(const Rect& rect) { _textureRect = rect; }
    const Rect& getTextureRect() const { return _textureRect; }
    ~Sprite() override;
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

protected:
    Sprite();
    std::string _textureName;
    bool _flippedX = false;
    bool _flippedY = false;
    SpriteFrame* _spriteFrame = nullptr;
    Texture2D* _texture = nullptr;
    Rect _textureRect;
};

}  // namespace engine
