#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Vector.h"
#include "engine/ui/Touch.h"

namespace engine {

// Sends touches into the running scene. A touch that begins is offered to
// the nodes under it from front to back (children with z >= 0 in front of
// their parent, later siblings in front of earlier ones, hidden subtrees and
// the parts of clipping containers outside their rectangle skipped): to each
// visible, enabled, touch-enabled widget that contains it and to each
// enabled touch listener. Whoever takes it hears its moves and its end; a
// taker that swallows stops the walk. Scrolling containers around the widget
// that took the touch hear it as well and may take the gesture over.
// Main thread only.
class TouchDispatcher {
public:
    static TouchDispatcher* getInstance();

    // The nodes that took the touch, front first.
    std::vector<Node*> touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id);
    bool isTouchActive(int id) const { return _touches.count(id) != 0; }

    // Nodes a touch at `location` would be offered to, front first.
    std::vector<Node*> candidatesAt(const Vec2& location) const;
    // Drops every touch in flight without telling the takers.
    void reset() { _touches.clear(); }

private:
    struct Active {
        explicit Active(int id, const Vec2& location) : touch(id, location) {}
        Touch touch;
        Vector<Node*> targets;
        Vector<Node*> interceptors;
        Node* takenOver = nullptr;  // the widget an interceptor cancelled
    };
    void collect(Node* node, const Vec2& location, std::vector<Node*>& out) const;
    // Shared, so that a handler ending or restarting the touch while we walk
    // leaves our copy intact.
    std::shared_ptr<Active> find(int id) const;

    std::map<int, std::shared_ptr<Active>> _touches;
};

}  // namespace engine
