/*
 * Holds the typed text and an attached flag, and reports changes through one listener. Attaching,
 * detaching, inserting and deleting change the state first and then call emit, so the listener
 * reads the new state; calls that change nothing raise no event.
 */
#include "engine/ui/TextField.h"

namespace engine {
namespace ui {

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* field = create();
    if (!field) return nullptr;
    field->_placeholder = placeholder;
    field->_fontName = fontName;
    field->_fontSize = fontSize;
    return field;
}

void TextField::emit(EventType type) {
    if (!_eventCallback) return;
    retain();
    // The copy lets the listener replace itself while running, and the retain keeps the field
    // alive if the listener releases it.
    EventCallback callback = _eventCallback;
    callback(this, type);
    release();
}

void TextField::attachWithIME() {
    if (_attached) return;
    _attached = true;
    emit(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!_attached) return;
    _attached = false;
    emit(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
    if (text.empty()) return;
    _text += text;
    emit(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (_text.empty()) return;
    // Steps back over continuation bytes to the start of the last character, so no partial one
    // remains: for 61 C3 A9, cut goes from 2 to 1 and leaves 61.
    size_t cut = _text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
    _text.erase(cut);
    emit(EventType::DELETE_BACKWARD);
}

void TextField::onTouchEnded(Touch* touch) {
    // Tested before the base class runs handlers, which could move the field.
    bool inside = hitTest(touch->getLocation());
    retain();
    Widget::onTouchEnded(touch);
    if (inside) attachWithIME();
    release();
}

}  // namespace ui
}  // namespace engine
