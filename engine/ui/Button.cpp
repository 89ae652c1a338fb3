/*
 * Stores a button's three picture names and picks the one to show from its enabled and highlighted
 * state.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled);
    return button;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    _normal = normal;
    _pressed = pressed;
    _disabled = disabled;
}

const std::string& Button::getCurrentTextureName() const {
    // Disabled is tested before pressed. With only a normal picture set, both tests fall through
    // and the normal name is returned.
    if (!_enabled && !_disabled.empty()) return _disabled;
    if (_highlighted && !_pressed.empty()) return _pressed;
    return _normal;
}

}  // namespace ui
}  // namespace engine
