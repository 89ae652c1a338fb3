/*
 * Turns the dispatcher's touch steps into highlight changes and calls to the widget's two
 * listeners. A touch highlights on begin, follows the finger on moves and, when lifted, gives
 * either ENDED and then a click, or CANCELED. The highlight changes before the listeners run, so
 * they see the new state.
 */
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    // Drops a highlight left by a press still under way.
    if (!enabled) setHighlighted(false);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    // The edges count as inside: at width 100, both x 0 and x 100 hit.
    return local.x >= 0 && local.y >= 0 && local.x <= _contentSize.width && local.y <= _contentSize.height;
}

Vec2 Widget::getWorldCenter() const {
    return convertToWorldSpace(Vec2(_contentSize.width / 2, _contentSize.height / 2));
}

bool Widget::onTouchBegan(Touch*) {
    setHighlighted(true);
    emitTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    // Sliding back inside lights the widget up again.
    setHighlighted(hitTest(touch->getLocation()));
    emitTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    bool inside = hitTest(touch->getLocation());
    setHighlighted(false);
    if (inside) {
        // The handlers may remove this widget; keep it alive until both ran.
        retain();
        emitTouchEvent(TouchEventType::ENDED);
        emitClick();
        release();
    } else {
        emitTouchEvent(TouchEventType::CANCELED);
    }
}

void Widget::onTouchCancelled(Touch*) {
    setHighlighted(false);
    emitTouchEvent(TouchEventType::CANCELED);
}

bool Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) { return false; }

void Widget::emitTouchEvent(TouchEventType type) {
    if (!_touchCallback) return;
    retain();
    // A copy: the handler may replace the listener while it runs.
    TouchCallback callback = _touchCallback;
    callback(this, type);
    release();
}

void Widget::emitClick() {
    if (!_clickCallback) return;
    retain();
    ClickCallback callback = _clickCallback;
    callback(this);
    release();
}

}  // namespace ui
}  // namespace engine
