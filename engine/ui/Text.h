#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A line or area of text. Headless: it keeps what it would draw and lays it
// out with a fixed metric, so views can place things after a text as they
// would on a screen:
// - each character (code point) advances half the font size when it is ASCII
//   and the whole font size otherwise (the wide CJK glyphs);
// - a line is font size + 3 high;
// - with a text area wider than 0 the text wraps at the area's width, at any
//   character (a character wider than the area gets a line of its own); "\n"
//   always starts a line. A width of 0 is one unbounded line.
// The rendered size is (widest line, lines x line height); (0, 0) when empty.
//
// The content size stays what the designer file (or setContentSize) gave,
// until the view chooses: ignoreContentAdaptWithSize(true) makes it follow the
// rendered size on every change, (false) makes it the text area, in which the
// text still wraps.
class Text : public Widget {
public:
    ENGINE_CREATE_FUNC(Text)
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Characters, not bytes.
    size_t getStringLength() const;
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    // The box the text wraps in; (0, 0) for one unbounded line. Also the
    // content size while the text does not adapt to its content.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _textAreaSize; }

    // true: the content size is the rendered size; false: the text area.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _sizing == Sizing::Content; }
    // The size the text takes when drawn (see the metric above).
    Size getVirtualRendererSize() const;
    // Lines as drawn, after wrapping.
    int getRenderedLineCount() const;

protected:
    Text() = default;
    void adaptToContent();

    std::string _text;
    std::string _fontName;
    float _fontSize = 20.f;
    Color4B _textColor;
    Size _textAreaSize;
    enum class Sizing { AsSet, Content, Area };
    Sizing _sizing = Sizing::AsSet;
};

size_t utf8Length(const std::string& text);

}  // namespace ui
}  // namespace engine
