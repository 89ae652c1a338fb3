#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A panel: a widget that holds others, with an optional background colour or
// picture. With clipping on, only the part of its children inside its
// rectangle can be seen and touched.
class Layout : public Widget {
public:
    ENGINE_CREATE_FUNC(Layout)

    virtual void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const { return _clipping; }
    void setBackGroundColor(const Color3B& color) { _backGroundColor = color; }
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { _backGroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return _backGroundOpacity; }
    void setBackGroundImage(const std::string& picture) { _backGroundImage = picture; }
    const std::string& getBackGroundImage() const { return _backGroundImage; }

protected:
    Layout() = default;
    bool _clipping = false;
    Color3B _backGroundColor;
    uint8_t _backGroundOpacity = 0;
    std::string _backGroundImage;
};

}  // namespace ui
}  // namespace engine
