#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/ui/Touch.h"

namespace engine {

// A node that hears touches for the part of the tree it sits in, at its place
// in the drawing order (a listener at "scene-graph priority"). It has no area:
// every touch that reaches it in the front-to-back walk is offered to it.
//
// onTouchBegan decides whether the listener takes the touch (no handler:
// it always does); a taken touch brings it the moves and the end. With
// swallowing on, a taken touch goes no further back: put a swallowing
// listener at the bottom of a modal layer (lowest z-order) and nothing
// under the layer can be touched while it is shown.
class TouchListener : public Node {
public:
    ENGINE_CREATE_FUNC(TouchListener)
    // A listener that takes and swallows every touch (modal layers).
    static TouchListener* createSwallowingAll();

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

protected:
    TouchListener() = default;
    bool _swallow = false;
    bool _enabled = true;
};

}  // namespace engine
