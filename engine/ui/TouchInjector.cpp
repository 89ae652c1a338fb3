/*
 * Sends made-up touches through the touch dispatcher as a finger would. Taps, presses and drags
 * begin and end within one call under one touch id; a held touch has its own id and lives on
 * between calls. Its last point is kept here, while the dispatcher is asked whether it is still
 * down.
 */
#include "engine/ui/TouchInjector.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/TouchDispatcher.h"

namespace engine {

namespace {
constexpr int kTouchId = 0;
// Apart from the taps' id, so that a tap during a hold is a second finger.
constexpr int kHeldTouchId = 1;
// Where the held touch last was, since releaseHeld() takes no point but touchEnded() needs one. It
// means something only while isHolding() is true.
Vec2 heldAt;
}

Vec2 TouchInjector::worldCenterOf(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

Node* TouchInjector::find(const std::string& name, Node* root) {
    if (!root) root = Director::getInstance()->getRunningScene();
    if (!root) return nullptr;
    return root->getName() == name ? root : root->findChildByName(name);
}

bool TouchInjector::press(Node* node) {
    if (!node) return false;
    Vec2 at = worldCenterOf(node);
    auto* dispatcher = TouchDispatcher::getInstance();
    // Holds the node through the handlers, which may remove it.
    node->retain();
    std::vector<Node*> takers = dispatcher->touchBegan(kTouchId, at);
    bool reached = std::find(takers.begin(), takers.end(), node) != takers.end();
    dispatcher->touchEnded(kTouchId, at);
    node->release();
    return reached;
}

bool TouchInjector::tapAt(const Vec2& world) {
    auto* dispatcher = TouchDispatcher::getInstance();
    bool taken = !dispatcher->touchBegan(kTouchId, world).empty();
    dispatcher->touchEnded(kTouchId, world);
    return taken;
}

void TouchInjector::drag(const Vec2& from, const Vec2& to, int steps) {
    auto* dispatcher = TouchDispatcher::getInstance();
    dispatcher->touchBegan(kTouchId, from);
    // At least one step, so the division below is never by zero. From x 0 to 100 in 5 steps, the
    // moves land on 20, 40, 60, 80 and 100.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        dispatcher->touchMoved(kTouchId, from + (to - from) * t);
    }
    dispatcher->touchEnded(kTouchId, to);
}

bool TouchInjector::hold(Node* node) {
    if (!node) return false;
    // Must come before heldAt changes, or the old touch would end at the new node's centre.
    if (isHolding()) releaseHeld();
    heldAt = worldCenterOf(node);
    std::vector<Node*> takers = TouchDispatcher::getInstance()->touchBegan(kHeldTouchId, heldAt);
    return std::find(takers.begin(), takers.end(), node) != takers.end();
}

void TouchInjector::moveHeld(const Vec2& world) {
    if (!isHolding()) return;
    heldAt = world;
    TouchDispatcher::getInstance()->touchMoved(kHeldTouchId, world);
}

void TouchInjector::releaseHeld() {
    if (isHolding()) TouchDispatcher::getInstance()->touchEnded(kHeldTouchId, heldAt);
}

void TouchInjector::cancelHeld() {
    if (isHolding()) TouchDispatcher::getInstance()->touchCancelled(kHeldTouchId);
}

bool TouchInjector::isHolding() { return TouchDispatcher::getInstance()->isTouchActive(kHeldTouchId); }

}  // namespace engine
