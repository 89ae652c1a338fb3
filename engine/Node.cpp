/*
 * Implements the scene tree: ordered children, coordinate conversion, and the enter, exit and
 * cleanup steps that tie a node to the scheduler and action manager. Adding a child to a running
 * node makes it enter at once; removing it runs exit, then optional cleanup, then detaches it.
 * Entering resumes a node's schedules and actions, exiting pauses them, and cleanup discards them.
 * Work added to a node that isn't running therefore starts paused and waits for onEnter.
 */
#include "Node.h"

#include <algorithm>

#include "ActionManager.h"
#include "Actions.h"
#include "Director.h"
#include "Log.h"
#include "Scheduler.h"

namespace engine {

namespace {
// Shared by all nodes and raised on each insertion, so a later child has a higher number.
unsigned g_nextArrival = 0;
}

Node::~Node() {
    // Both managers refer to this node by address, so its entries must go before the memory does.
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
    for (Node* child : _children) {
        // A child retained elsewhere outlives this node and must not keep a dangling parent
        // pointer. This body runs before _children is destroyed, so the pointers are still valid.
        child->_parent = nullptr;
    }
    if (_userObject) _userObject->release();
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_visible) return false;
    }
    return true;
}

void Node::setLocalZOrder(int z) {
    if (_localZOrder == z) return;
    _localZOrder = z;
    // Without a parent the value is only stored; addChild(child) uses it later.
    if (_parent) _parent->reorderChild(this);
}

// A 100x50 node at (200, 100) with scale 2 and anchor (0.5, 0.5) gives w = 200 and h = 100, so the
// origin is (100, 50).
Rect Node::getBoundingBox() const {
    float w = _contentSize.width * _scaleX;
    float h = _contentSize.height * _scaleY;
    return Rect(_position.x - _anchorPoint.x * w, _position.y - _anchorPoint.y * h, w, h);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    Vec2 point = local;
    for (const Node* node = this; node; node = node->_parent) {
        Rect box = node->getBoundingBox();
        // Each step maps the point from a node's space to its parent's. With the box above, local
        // (10, 10) becomes (100 + 20, 50 + 20) = (120, 70).
        point = Vec2(box.origin.x + point.x * node->_scaleX, box.origin.y + point.y * node->_scaleY);
    }
    return point;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    // Recursion applies the ancestors first, from the root down, which reverses
    // convertToWorldSpace.
    Vec2 point = _parent ? _parent->convertToNodeSpace(world) : world;
    Rect box = getBoundingBox();
    // A zero scale has no inverse; 1 is used to avoid dividing by zero.
    float sx = _scaleX == 0 ? 1 : _scaleX;
    float sy = _scaleY == 0 ? 1 : _scaleY;
    return Vec2((point.x - box.origin.x) / sx, (point.y - box.origin.y) / sy);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    // The newest arrival belongs last among equal z-orders, so the loop below compares z-order
    // alone. Inserting z 0 into children with z 0, 0, 5 picks index 2.
    child->_arrival = ++g_nextArrival;
    size_t index = _children.size();
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children.at(i)->_localZOrder > localZOrder) {
            index = i;
            break;
        }
    }
    _children.insert(index, child);
}

void Node::reorderChild(Node* child) {
    // Keeps the child alive if the vector holds its last reference when it is erased.
    child->retain();
    _children.eraseObject(child);
    size_t index = _children.size();
    for (size_t i = 0; i < _children.size(); ++i) {
        Node* other = _children.at(i);
        // The arrival number is left unchanged, so a child whose z-order is changed and then
        // restored returns to its old place among its equals.
        if (other->_localZOrder > child->_localZOrder ||
            (other->_localZOrder == child->_localZOrder && other->_arrival > child->_arrival)) {
            index = i;
            break;
        }
    }
    _children.insert(index, child);
    child->release();
}

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    // A child is not moved between parents; it must be removed from the old one first.
    if (child->_parent) {
        log("Node::addChild: child '%s' already has a parent", child->_name.c_str());
        return;
    }
    insertChild(child, localZOrder);
    // Set before onEnter so that the child can reach its parent from there.
    child->_parent = this;
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the child is added, so its onEnter already sees the tag.
    if (child) child->_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->_name = name;
    addChild(child, localZOrder);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this || !_children.contains(child)) return;
    // The list may hold the last reference, and the child is still used after it has been erased.
    child->retain();
    // Exit and cleanup run while the parent pointer is still set, so overrides can use
    // getParent().
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    _children.eraseObject(child);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Reads the last child afresh on each pass, so callbacks may change the list. The loop ends
    // only if removeChild really takes the child out, which an override must preserve.
    while (!_children.empty()) {
        removeChild(_children.back(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's reference may have been the last one, so don't touch the node after this call
    // unless it is retained elsewhere.
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

Node* Node::findChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child beats a direct match on the second.
        if (Node* found = child->findChildByName(name)) return found;
    }
    return nullptr;
}

void Node::onEnter() {
    // Set before the children enter, so a child added from a handler enters through addChild at
    // once.
    _running = true;
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    // A child may remove siblings while entering; walk a copy.
    Vector<Node*> children = _children;
    for (Node* child : children) {
        // Skips children removed by an earlier handler and those that addChild has already made
        // enter.
        if (child->_parent == this && !child->_running) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    Vector<Node*> children = _children;
    for (Node* child : children) {
        // Children exit first, the reverse of onEnter, so this node still counts as running during
        // their handlers.
        if (child->_parent == this && child->_running) child->onExit();
    }
    // Pausing keeps the schedules and actions, so a node that enters again carries on with them.
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    _running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Vector<Node*> children = _children;
    // Reaches the whole subtree, whether or not its nodes are running.
    for (Node* child : children) child->cleanup();
}

void Node::update(float) {}

void Node::scheduleUpdate() {
    // The lambda holds a plain pointer to the node; the destructor unschedules it before the
    // pointer becomes invalid.
    getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, !_running);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    getScheduler()->schedule(std::move(callback), this, interval, !_running, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // Interval 0 and repeat 0 leave the delay as the only timing passed on.
    getScheduler()->schedule(std::move(callback), this, 0.f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() {
    // Read before unscheduling and applied again afterwards, so dropping the callbacks does not
    // lift a pause.
    bool paused = getScheduler()->isTargetPaused(this);
    getScheduler()->unscheduleAllForTarget(this);
    if (paused) getScheduler()->pauseTarget(this);
}

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, const_cast<Node*>(this)); }

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return getActionManager()->getNumberOfRunningActionsInTarget(this); }

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

void Node::setUserObject(Ref* object) {
    // Retaining first lets the same object be set again without being destroyed in between; null
    // just clears the field.
    if (object) object->retain();
    if (_userObject) _userObject->release();
    _userObject = object;
}

}  // namespace engine
