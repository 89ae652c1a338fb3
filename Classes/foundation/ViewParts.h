#pragma once

#include <string>

namespace engine {
class Node;
}

// How a view keeps what it builds. A view (KZLayer, KZNode, KZScene and the
// scenes and layers built on them) keeps plain pointers to its layers and
// nodes, so each of them lives as long as the view: a child of the view's own
// tree, or retained by the view until it goes. A node that only a holder of a
// designer layout would own is not enough: when the layout is missing or lacks
// the holder, nothing owns the node and the autorelease pool frees it at the
// end of the frame, under the view's pointer.
class ViewParts {
public:
    // Adds `part` at `z` under the node called `holder` in `layout`. When the
    // layout did not load or lacks the holder, the part goes under `view`
    // itself, with a log line: it lives as long as the view and the view
    // works without its place. A null part: nothing.
    static void attach(engine::Node* view, engine::Node* part, engine::Node* layout, const std::string& holder,
                       int z = 0);
};
