#pragma once

#include <string>

#include "Node.h"

namespace engine {

// A picture on screen. Headless: it keeps the name of its picture (file or
// sprite frame) and its flips; tests read them.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    bool init() override;
    virtual bool initWithFile(const std::string& file);

    virtual void setTexture(const std::string& file);
    const std::string& getTextureName() const { return _textureName; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

protected:
    Sprite();
    std::string _textureName;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace engine
