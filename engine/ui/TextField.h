#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A one-line text input. There is no keyboard here: a tap attaches the field
// (as the keyboard would open), and insertText/deleteBackward stand for
// typing; each raises the matching event.
class TextField : public Widget {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(TextField)
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

    void setString(const std::string& text) { _text = text; }
    const std::string& getString() const { return _text; }
    void setPlaceHolder(const std::string& text) { _placeholder = text; }
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setPlaceHolderColor(const Color4B& color) { _placeholderColor = color; }
    const Color4B& getPlaceHolderColor() const { return _placeholderColor; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void setFontSize(float size) { _fontSize = size; }
    float getFontSize() const { return _fontSize; }
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }

    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }

    void attachWithIME();
    void detachWithIME();
    bool isAttachedWithIME() const { return _attached; }
    // Typing at the end of the text.
    void insertText(const std::string& text);
    void deleteBackward();

    void onTouchEnded(Touch* touch) override;

protected:
    TextField() { _touchEnabled = true; }
    void emit(EventType type);

    std::string _text;
    std::string _placeholder;
    Color4B _placeholderColor = Color4B(127, 127, 127, 255);
    Color4B _textColor;
    float _fontSize = 20.f;
    std::string _fontName;
    bool _attached = false;
    EventCallback _eventCallback;
};

}  // namespace ui
}  // namespace engine
