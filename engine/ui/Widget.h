#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/ui/Touch.h"

namespace engine {
namespace ui {

// Base of every touchable widget, and of custom list cells. A widget takes a
// touch that begins inside its rectangle while it is visible, enabled and
// touch-enabled; the touch dispatcher picks the top-most such widget.
class Widget : public Node {
public:
    // Numbered as the game code compares them (ENDED is 2).
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    ENGINE_CREATE_FUNC(Widget)

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }
    bool isHighlighted() const { return _highlighted; }
    virtual void setHighlighted(bool highlighted) { _highlighted = highlighted; }

    // The touch listener hears began, moved, ended (lifted inside) and
    // cancelled (lifted outside, or taken over by a scrolling parent); the
    // click listener runs after an ended touch.
    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { _clickCallback = std::move(callback); }

    // Whether a world point lies in the widget's rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // The widget's centre in world coordinates (where a press lands).
    Vec2 getWorldCenter() const;

    // Touch steps, called by the touch dispatcher.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // A descendant took the touch; scrolling containers hear it too. True
    // means this container takes the gesture over (the descendant is cancelled).
    virtual bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

protected:
    Widget() = default;
    void emitTouchEvent(TouchEventType type);
    void emitClick();

    bool _enabled = true;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _highlighted = false;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
};

}  // namespace ui
}  // namespace engine
