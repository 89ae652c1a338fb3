/*
 * Keeps a text with its font name, size and colour on a scene node. The setters only store values:
 * changing the text or font size does not recompute the content size.
 */
#pragma once

#include <string>

#include "Node.h"

namespace engine {

class Label : public Node {
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float size);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size);

    virtual void setString(const std::string& text) { _text = text; }
    const std::string& getString() const { return _text; }
    const std::string& getFontName() const { return _font; }
    float getFontSize() const { return _fontSize; }
    void setSystemFontSize(float size) { _fontSize = size; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }

protected:
    // Centres the label on its position: the bounding box extends equally to both sides of it.
    Label() { _anchorPoint = Vec2::ANCHOR_MIDDLE; }
    std::string _text;
    std::string _font;
    // Applies to labels made with create(), which sets neither text nor font.
    float _fontSize = 12.f;
    Color4B _textColor;
};

}  // namespace engine
