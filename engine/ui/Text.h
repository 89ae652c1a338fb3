#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A line or area of text. Headless: it keeps what it would draw.
class Text : public Widget {
public:
    ENGINE_CREATE_FUNC(Text)
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    virtual void setString(const std::string& text) { _text = text; }
    const std::string& getString() const { return _text; }
    // Characters, not bytes.
    size_t getStringLength() const;
    void setFontSize(float size) { _fontSize = size; }
    float getFontSize() const { return _fontSize; }
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    // The box the text wraps in; (0, 0) for one unbounded line.
    void setTextAreaSize(const Size& size) { _textAreaSize = size; }
    const Size& getTextAreaSize() const { return _textAreaSize; }

protected:
    Text() = default;
    std::string _text;
    std::string _fontName;
    float _fontSize = 20.f;
    Color4B _textColor;
    Size _textAreaSize;
};

size_t utf8Length(const std::string& text);

}  // namespace ui
}  // namespace engine
