#pragma once

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

class Timeline;

// Builds node trees and timelines from designer files ("View/View.csb":
// our JSON description, see FORMAT.md next to this file). A missing or
// malformed file is logged and yields null.
class LayoutLoader {
public:
    // The root of the file's tree, autoreleased.
    static Node* createNode(const std::string& file);
    // The file's named animations, autoreleased; run it on a node to play it.
    static Timeline* createTimeline(const std::string& file);

    // Makes the nodes of a type ("ImageView", ...) with another factory, so
    // that every such node of every file is of a subclass. The factory
    // returns an autoreleased node of (a subclass of) the type's class.
    using Factory = std::function<Node*()>;
    static void registerType(const std::string& type, Factory factory);
};

// The node called `name` under `root` (depth-first), as T; null, with a log
// line, when there is none or it is of another class.
template <class T = Node>
T* findNode(Node* root, const std::string& name) {
    if (!root) {
        log("findNode: no root to look for %s in", name.c_str());
        return nullptr;
    }
    Node* node = root->getName() == name ? root : root->findChildByName(name);
    if (!node) {
        log("findNode: no node named %s under %s", name.c_str(), root->getName().c_str());
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(node);
    if (!typed) log("findNode: %s is not of the expected class", name.c_str());
    return typed;
}

}  // namespace engine
