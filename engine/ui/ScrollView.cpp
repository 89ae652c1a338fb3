/*
 * Scrolls by moving one inner container beneath a fixed, clipped window. Jumps, timed scrolls and
 * drags all compute a target and pass it to moveInnerTo, which clamps it to the ranges given by
 * the two content sizes. With y growing upwards, the container's y is -verticalRange() at the top
 * of the content and 0 at the bottom, while x runs from 0 at the left to -horizontalRange() at the
 * right. The child methods forward to the container, so init must have created it before they are
 * used.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"

namespace engine {
namespace ui {

namespace {
// Marks the running scroll action so that the next move can find and stop it.
constexpr int kScrollActionTag = 0x5c011;
// A finger that moves this far is scrolling, not pressing.
constexpr float kDragThreshold = 10.f;
}  // namespace

bool ScrollView::init() {
    _inner = Layout::create();
    if (!_inner) return false;
    // The view's own reference, besides the one held through the child list; it keeps _inner valid
    // even after the container is removed from the view. The destructor gives it back.
    _inner->retain();
    _inner->setName("InnerContainer");
    // Calls Node directly because this class's addChild forwards to the container and would try to
    // put it inside itself.
    Node::addChild(_inner, 0);
    return true;
}

ScrollView::~ScrollView() {
    if (_inner) _inner->release();
}

Layout* ScrollView::attachedInner() {
    if (_inner->getParent() != this) Node::addChild(_inner, 0);
    return _inner;
}

// How far the content can travel; 0 when it fits the window, which pins the container in clamped.
float ScrollView::verticalRange() const {
    return std::max(0.f, _inner->getContentSize().height - _contentSize.height);
}

float ScrollView::horizontalRange() const {
    return std::max(0.f, _inner->getContentSize().width - _contentSize.width);
}

Vec2 ScrollView::clamped(const Vec2& p) const {
    // Both coordinates stay within [-range, 0]. With a 100 high window and 300 high content the
    // range is 200, so y = 30 becomes 0 and y = -250 becomes -200.
    return Vec2(std::min(0.f, std::max(-horizontalRange(), p.x)), std::min(0.f, std::max(-verticalRange(), p.y)));
}

void ScrollView::setInnerContainerSize(const Size& size) {
    Size inner(std::max(size.width, _contentSize.width), std::max(size.height, _contentSize.height));
    _inner->setContentSize(inner);
    // Aligns the top edges: a window height of 100 and an inner height of 300 give y = -200, the
    // top position. Any call therefore returns the view to its top-left corner.
    _inner->setPosition(Vec2(0, _contentSize.height - inner.height));
}

const Size& ScrollView::getInnerContainerSize() const { return _inner->getContentSize(); }

// Takes the position as given, without the clamping that moveInnerTo applies.
void ScrollView::setInnerContainerPosition(const Vec2& position) { _inner->setPosition(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return _inner->getPosition(); }

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // Reapplies the minimum size, since a larger window may now exceed the container. The check
    // covers calls made before init has set _inner.
    if (_inner) setInnerContainerSize(_inner->getContentSize());
}

void ScrollView::moveInnerTo(const Vec2& position, float time) {
    // Must come before either branch: an earlier timed scroll still running would go on setting
    // the position and override this one.
    _inner->stopActionByTag(kScrollActionTag);
    Vec2 target = clamped(position);
    if (time <= 0) {
        _inner->setPosition(target);
        return;
    }
    Action* move = MoveTo::create(time, target);
    move->setTag(kScrollActionTag);
    _inner->runAction(move);
}

void ScrollView::jumpToTop() { moveInnerTo(Vec2(_inner->getPositionX(), -verticalRange()), 0); }
void ScrollView::jumpToBottom() { moveInnerTo(Vec2(_inner->getPositionX(), 0), 0); }
void ScrollView::jumpToLeft() { moveInnerTo(Vec2(0, _inner->getPositionY()), 0); }
void ScrollView::jumpToRight() { moveInnerTo(Vec2(-horizontalRange(), _inner->getPositionY()), 0); }

void ScrollView::jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
void ScrollView::jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }

void ScrollView::scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0, time, attenuated); }
void ScrollView::scrollToBottom(float time, bool attenuated) { scrollToPercentVertical(100, time, attenuated); }

void ScrollView::scrollToPercentVertical(float percent, float time, bool) {
    float range = verticalRange();
    // Percent 0 gives -range (top) and 100 gives 0 (bottom). With a range of 200, 25 percent gives
    // y = -150. Values outside 0..100 end at the nearer bound through the clamp.
    moveInnerTo(Vec2(_inner->getPositionX(), -range + range * percent / 100.f), time);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool) {
    moveInnerTo(Vec2(-horizontalRange() * percent / 100.f, _inner->getPositionY()), time);
}

float ScrollView::getScrolledPercentVertical() const {
    float range = verticalRange();
    // Content that fits has no range to divide by and reports 0. Otherwise this inverts
    // scrollToPercentVertical: y = -150 with a range of 200 gives 25.
    if (range <= 0) return 0;
    return (_inner->getPositionY() + range) / range * 100.f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    float range = horizontalRange();
    if (range <= 0) return 0;
    return -_inner->getPositionX() / range * 100.f;
}

void ScrollView::scrollBy(const Vec2& delta) {
    Vec2 p = _inner->getPosition();
    // Movement on an axis the direction does not allow is dropped. Even with NONE the call reaches
    // moveInnerTo and so stops a running timed scroll.
    if (_direction == Direction::VERTICAL || _direction == Direction::BOTH) p.y += delta.y;
    if (_direction == Direction::HORIZONTAL || _direction == Direction::BOTH) p.x += delta.x;
    moveInnerTo(p, 0);
}

void ScrollView::addChild(Node* child) { attachedInner()->addChild(child); }
void ScrollView::addChild(Node* child, int z) { attachedInner()->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { attachedInner()->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { attachedInner()->addChild(child, z, name); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Content is removed from the container; anything else, such as the container itself, goes to
    // the base class as a direct child.
    if (child && child->getParent() == _inner)
        _inner->removeChild(child, cleanup);
    else
        Layout::removeChild(child, cleanup);
}

// Empties the container but leaves it attached, so the view stays usable for new children.
void ScrollView::removeAllChildren() { _inner->removeAllChildren(); }
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _inner->removeAllChildrenWithCleanup(cleanup); }
Node* ScrollView::getChildByName(const std::string& name) const { return _inner->getChildByName(name); }
Node* ScrollView::getChildByTag(int tag) const { return _inner->getChildByTag(tag); }
Vector<Node*>& ScrollView::getChildren() { return _inner->getChildren(); }
size_t ScrollView::getChildrenCount() const { return _inner->getChildrenCount(); }

void ScrollView::onTouchMoved(Touch* touch) {
    // Reached when the view itself took the touch; it scrolls from the first move, with no
    // threshold, as no child's press has to be told apart.
    scrollBy(touch->getDelta());
    Layout::onTouchMoved(touch);
}

bool ScrollView::interceptTouchEvent(TouchEventType type, Widget*, Touch* touch) {
    switch (type) {
        case TouchEventType::BEGAN:
            _dragging = false;
            emitTouchEvent(type);
            return false;
        case TouchEventType::MOVED: {
            Vec2 moved = touch->getLocation() - touch->getStartLocation();
            float along = _direction == Direction::HORIZONTAL ? std::fabs(moved.x)
                          : _direction == Direction::VERTICAL ? std::fabs(moved.y)
                                                              : std::hypot(moved.x, moved.y);
            // Distance is measured from the start point along the permitted axis, or in a straight
            // line for BOTH. Once set, the flag stays until the gesture ends, so moving back
            // towards the start keeps scrolling.
            if (_direction != Direction::NONE && along > kDragThreshold) _dragging = true;
            // Only this move's delta is applied: after two moves of 6 the distance is 12, and the
            // content shifts by 6, not 12.
            if (_dragging) scrollBy(touch->getDelta());
            emitTouchEvent(type);
            // True tells the dispatcher to cancel the child's press.
            return _dragging;
        }
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            _dragging = false;
            emitTouchEvent(type);
            return false;
    }
    return false;
}

}  // namespace ui
}  // namespace engine
