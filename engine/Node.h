/*
 * Declares the base of the scene tree, combining stored display properties, owned children and
 * per-node schedules and actions. Most setters only store a value; a z-order change also re-sorts
 * the parent's list. The life-cycle methods pass from a node to its children and keep _running in
 * step with the scene, which decides whether new work starts paused. Subclasses hook in by
 * overriding the virtual methods.
 */
#pragma once

#include <functional>
#include <string>

#include "Ref.h"
#include "Types.h"
#include "Vector.h"

namespace engine {

// Declared only, since this header uses these types just as pointers.
class Action;
class Scheduler;
class ActionManager;

// A scene-graph node. It keeps its properties for tests to read; nothing is drawn.
// Its schedules and actions run only while it is part of the running scene.
class Node : public Ref {
public:
    // The tag of a node that was given none, so looking it up returns the first untagged child.
    static constexpr int INVALID_TAG = -1;

    ENGINE_CREATE_FUNC(Node)
    virtual bool init() { return true; }
    ~Node() override;

    // Identity.
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

    // Geometry and look.
    virtual void setPosition(const Vec2& position) { _position = position; }
    // This and the single-axis setters go through the virtual setPosition, so one override sees
    // all these changes.
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual void setContentSize(const Size& size) { _contentSize = size; }
    // Virtual so that a node standing for its one picture can report the picture's size.
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale) { _scaleX = _scaleY = scale; }
    // Not virtual, and writes both fields directly: overrides of the other scale setters are not
    // called.
    void setScale(float scaleX, float scaleY) { _scaleX = scaleX; _scaleY = scaleY; }
    // Returns the x scale alone; where the axes may differ, read both.
    float getScale() const { return _scaleX; }
    virtual void setScaleX(float scaleX) { _scaleX = scaleX; }
    virtual void setScaleY(float scaleY) { _scaleY = scaleY; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degrees) { _rotation = degrees; }
    float getRotation() const { return _rotation; }
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    // Visible itself and through every ancestor.
    bool isVisibleInTree() const;
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }

    // Parent space <-> this node's space (rotation is not modelled).
    Rect getBoundingBox() const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertToNodeSpace(const Vec2& world) const;

    // Children, kept ordered by z-order, then by arrival.
    virtual void addChild(Node* child);
    // The one-argument, tag and name forms all end up here, so overriding this one covers them.
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // With cleanup false the child keeps its paused schedules and actions and continues them when
    // it is added again.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth-first search of the whole subtree below this node.
    Node* findChildByName(const std::string& name) const;
    // T is a pointer type such as Label*. Only the first node with the name is tested: if it has
    // another type the result is null, even when a later one would match.
    template <class T>
    T findChild(const std::string& name) const {
        return dynamic_cast<T>(findChildByName(name));
    }
    // Changing the list through this reference skips parent pointers, ordering and the enter and
    // exit calls; use addChild and removeChild.
    Vector<Node*>& getChildren() { return _children; }
    const Vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }

    // Life cycle in the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    // An override must call the base version, which pauses this node, clears _running and passes
    // the exit on to the children.
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Schedules (keyed per node).
    virtual void update(float dt);
    void scheduleUpdate();
    void unscheduleUpdate();
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // The callback starts paused unless the node is running; the same holds for the other schedule
    // methods and runAction.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Pauses schedules and actions of this node only.
    void pause();
    // onEnter resumes the node too, so a pause() made before entering does not outlast it.
    void resume();

    // The node holds one reference, released on replacement or in the destructor.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

protected:
    // Protected, so outside code gets nodes from the create functions and not from the stack.
    Node() = default;
    // Only places the child in the list; addChild does the null check, the parent check and the
    // parent link.
    void insertChild(Node* child, int localZOrder);
    void reorderChild(Node* child);

    std::string _name;
    int _tag = INVALID_TAG;
    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    float _rotation = 0.f;
    uint8_t _opacity = 255;
    Color3B _color;
    bool _visible = true;
    int _localZOrder = 0;
    // Breaks ties between siblings of equal z-order; assigned anew on each insertion.
    unsigned _arrival = 0;
    bool _running = false;
    // Not retained, since parent and child would then keep each other alive. Cleared on removal
    // and when the parent is destroyed.
    Node* _parent = nullptr;
    Vector<Node*> _children;
    Ref* _userObject = nullptr;
};

}  // namespace engine
