#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

// Pages side by side, one shown at a time. A horizontal swipe of a fifth of
// the view's width turns to the next or previous page and raises TURNING;
// so does scrollToPage. Only the current page lies inside the (clipped) view.
class PageView : public Layout {
public:
    enum class EventType { TURNING };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(PageView)

    void addPage(Widget* page);
    void insertPage(Widget* page, int index);
    void removePage(Widget* page);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    Vector<Widget*>& getPages() { return _pages; }
    Widget* getPage(ssize_t index) const;

    ssize_t getCurrentPageIndex() const { return _current; }
    // Shows the page without an event.
    void setCurrentPageIndex(ssize_t index);
    // Shows the page and raises TURNING when it changed.
    void scrollToPage(ssize_t index);
    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }

    void setContentSize(const Size& size) override;
    void onTouchEnded(Touch* touch) override;
    bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    PageView() {
        _touchEnabled = true;
        _clipping = true;
    }
    void layoutPages();
    void turnBySwipe(Touch* touch);

    Vector<Widget*> _pages;
    ssize_t _current = 0;
    EventCallback _eventCallback;
};

}  // namespace ui
}  // namespace engine
