/*
 * Builds labels by filling their fields directly and autoreleasing them, so a caller that keeps
 * one must retain it or add it to a parent.
 */
#include "Label.h"

namespace engine {

Label* Label::create() {
    auto* label = new Label();
    label->autorelease();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size) {
    auto* label = new Label();
    label->_text = text;
    label->_font = font;
    label->_fontSize = size;
    label->autorelease();
    return label;
}

// The file name lands in the same field as a system font name.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size) {
    return createWithSystemFont(text, fontFile, size);
}

}  // namespace engine
