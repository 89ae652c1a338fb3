#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// Real touches sent through the touch dispatcher, for whoever drives the game
// without a screen: tests and the desktop host's automatic player.
class TouchInjector {
public:
    // The node called `name`: `root` itself or the first match depth-first
    // under it (the running scene when `root` is null); null when none.
    static Node* find(const std::string& name, Node* root = nullptr);
    // A touch that begins and ends at the node's centre; true when that node
    // took it (false when hidden, disabled, under a modal layer, ...).
    static bool press(Node* node);
    // A touch that begins and ends at a world point; true when anything took it.
    static bool tapAt(const Vec2& world);
    // A touch from one point to another in `steps` moves.
    static void drag(const Vec2& from, const Vec2& to, int steps = 5);
    static Vec2 worldCenterOf(const Node* node);

    // A finger that stays down: the touch begins at the node's centre and
    // stays active across frames until moved, released or cancelled (one
    // held touch at a time; holding again first releases the previous one
    // where it was). True when that node took the touch.
    static bool hold(Node* node);
    static void moveHeld(const Vec2& world);
    static void releaseHeld();
    static void cancelHeld();
    static bool isHolding();
};

}  // namespace engine
