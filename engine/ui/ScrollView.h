#pragma once

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

// A view onto a larger inner container. Children added to the scroll view go
// into the inner container; the view's content size is the visible window.
// Dragging inside (or across a child that took the touch) moves the inner
// container within its bounds. Vertical percentages run from 0 at the top to
// 100 at the bottom, horizontal ones from 0 at the left to 100 at the right.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    ENGINE_CREATE_FUNC(ScrollView)
    bool init() override;
    ~ScrollView() override;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    Layout* getInnerContainer() const { return _inner; }
    // Never smaller than the view; the top-left corner stays in view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    void setContentSize(const Size& size) override;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // time <= 0 jumps; otherwise the inner container moves there over `time`.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    void setScrollBarEnabled(bool enabled) { _scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }
    void setScrollBarOpacity(uint8_t opacity) { _scrollBarOpacity = opacity; }
    uint8_t getScrollBarOpacity() const { return _scrollBarOpacity; }

    // Children live in the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    Vector<Node*>& getChildren();
    size_t getChildrenCount() const;

    void onTouchMoved(Touch* touch) override;
    bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ScrollView() {
        _touchEnabled = true;
        _clipping = true;
    }
    void scrollBy(const Vec2& delta);
    // The inner container is held by the view; a caller that stripped the
    // view's own children through Node gets it put back on the next add.
    Layout* attachedInner();
    Vec2 clamped(const Vec2& position) const;
    void moveInnerTo(const Vec2& position, float time);
    float verticalRange() const;
    float horizontalRange() const;

    Layout* _inner = nullptr;
    Direction _direction = Direction::VERTICAL;
    bool _scrollBarEnabled = true;
    uint8_t _scrollBarOpacity = 255;
    bool _dragging = false;
};

}  // namespace ui
}  // namespace engine
