/*
 * Sizes layers to the Director's window by default and builds colour layers on top of that.
 */
#include "Layer.h"

#include "Director.h"

namespace engine {

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    layer->init();
    layer->_fill = color;
    // The node's colour and opacity are copies; changing them later leaves _fill as it was.
    layer->setColor(Color3B(color.r, color.g, color.b));
    layer->setOpacity(color.a);
    // Must follow init(), which sets the window size.
    layer->setContentSize(Size(width, height));
    layer->autorelease();
    return layer;
}

}  // namespace engine
