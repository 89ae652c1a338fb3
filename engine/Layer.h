#pragma once

#include "Node.h"

namespace engine {

class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;
};

// A layer filled with one colour (modal backdrops, curtains).
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    const Color4B& getFillColor() const { return _fill; }

private:
    Color4B _fill;
};

}  // namespace engine
