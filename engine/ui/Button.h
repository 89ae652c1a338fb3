#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A button with a normal, a pressed and a disabled picture and an optional
// title. Missing pictures fall back to the normal one.
class Button : public Widget {
public:
    ENGINE_CREATE_FUNC(Button)
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& picture) { _normal = picture; }
    void loadTexturePressed(const std::string& picture) { _pressed = picture; }
    // An empty name clears the disabled picture.
    void loadTextureDisabled(const std::string& picture) { _disabled = picture; }
    const std::string& getNormalTextureName() const { return _normal; }
    const std::string& getPressedTextureName() const { return _pressed; }
    const std::string& getDisabledTextureName() const { return _disabled; }
    // The picture shown now, by state.
    const std::string& getCurrentTextureName() const;

    void setTitleText(const std::string& text) { _title = text; }
    const std::string& getTitleText() const { return _title; }
    void setTitleColor(const Color3B& color) { _titleColor = color; }
    const Color3B& getTitleColor() const { return _titleColor; }
    void setTitleFontSize(float size) { _titleFontSize = size; }
    float getTitleFontSize() const { return _titleFontSize; }

protected:
    Button() { _touchEnabled = true; }
    std::string _normal, _pressed, _disabled;
    std::string _title;
    Color3B _titleColor;
    float _titleFontSize = 14.f;
};

}  // namespace ui
}  // namespace engine
