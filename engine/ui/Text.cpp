#include "engine/ui/Text.h"

namespace engine {
namespace ui {

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* label = create();
    if (!label) return nullptr;
    label->_text = text;
    label->_fontName = fontName;
    label->_fontSize = fontSize;
    return label;
}

size_t Text::getStringLength() const { return utf8Length(_text); }

}  // namespace ui
}  // namespace engine
