/*
 * Measures text by walking its UTF-8 bytes and adding fixed advances, without any font data. The
 * setters for string, font size, area and sizing mode store their value and then call
 * adaptToContent, which resizes the widget according to _sizing. Nothing is cached: each size or
 * line count query lays the text out again.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace ui {

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a character, so counting the others counts code
        // points: the bytes C3 A9 count as one.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

namespace {

struct TextLines {
    float width = 0;
    int lines = 0;
};

// Lays the text out with the metric of the header.
TextLines layOut(const std::string& text, float fontSize, float areaWidth) {
    TextLines out;
    if (text.empty()) return out;
    out.lines = 1;
    float line = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;  // inside a character
        // Closes the line at once, so a trailing newline adds an empty line: "a\n" has 2 lines.
        if (c == '\n') {
            out.width = std::max(out.width, line);
            line = 0;
            ++out.lines;
            continue;
        }
        const float advance = c < 0x80 ? fontSize / 2 : fontSize;
        // At font size 20 and area width 50, "abcdef" fits five advances of 10 exactly and wraps
        // before "f", giving width 50 and 2 lines. The line > 0 test stops a character wider than
        // the area from leaving an empty line before it.
        if (areaWidth > 0 && line > 0 && line + advance > areaWidth) {
            out.width = std::max(out.width, line);
            line = 0;
            ++out.lines;
        }
        line += advance;
    }
    // The last line has no break to record its width, so it is counted here.
    out.width = std::max(out.width, line);
    return out;
}

}  // namespace

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* label = create();
    if (!label) return nullptr;
    label->_fontName = fontName;
    label->_fontSize = fontSize;
    label->setString(text);
    return label;
}

size_t Text::getStringLength() const { return utf8Length(_text); }

void Text::setString(const std::string& text) {
    _text = text;
    adaptToContent();
}

void Text::setFontSize(float size) {
    _fontSize = size;
    adaptToContent();
}

void Text::setTextAreaSize(const Size& size) {
    _textAreaSize = size;
    adaptToContent();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    _sizing = ignore ? Sizing::Content : Sizing::Area;
    adaptToContent();
}

Size Text::getVirtualRendererSize() const {
    const TextLines layout = layOut(_text, _fontSize, _textAreaSize.width);
    return Size(layout.width, static_cast<float>(layout.lines) * (_fontSize + 3));
}

int Text::getRenderedLineCount() const { return layOut(_text, _fontSize, _textAreaSize.width).lines; }

void Text::adaptToContent() {
    // In the AsSet mode neither condition holds and the size is left alone.
    if (_sizing == Sizing::Content) Widget::setContentSize(getVirtualRendererSize());
    if (_sizing == Sizing::Area) Widget::setContentSize(_textAreaSize);
}

}  // namespace ui
}  // namespace engine
