/*
 * Keeps an ordered page list and shows the current one by placing every page at a whole number of
 * view widths from it. Inserting or removing a page, changing the index and resizing the view all
 * finish in layoutPages, which derives the positions from _pages, _current and _contentSize. A
 * swipe arrives by onTouchEnded when the view itself took the touch, or by interceptTouchEvent
 * when a child did. Both lead through turnBySwipe to scrollToPage, which changes the index before
 * it calls the listener.
 */
#include "engine/ui/PageView.h"

#include <cmath>

namespace engine {
namespace ui {

namespace {
constexpr float kDragThreshold = 10.f;
constexpr float kTurnFraction = 0.2f;
}  // namespace

void PageView::addPage(Widget* page) { insertPage(page, static_cast<int>(_pages.size())); }

void PageView::insertPage(Widget* page, int index) {
    // A null page or one already in the list is ignored, so a page occurs at most once.
    if (!page || _pages.contains(page)) return;
    // Any index outside 0..size appends: with 3 pages, both -1 and 7 become 3.
    if (index < 0 || static_cast<size_t>(index) > _pages.size()) index = static_cast<int>(_pages.size());
    _pages.insert(static_cast<size_t>(index), page);
    if (page->getParent() != this) Layout::addChild(page);
    layoutPages();
}

void PageView::removePage(Widget* page) {
    for (size_t i = 0; i < _pages.size(); ++i) {
        if (_pages.at(i) == page) {
            removePageAtIndex(static_cast<ssize_t>(i));
            return;
        }
    }
}

void PageView::removePageAtIndex(ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return;
    Widget* page = _pages.at(static_cast<size_t>(index));
    // Holds the page across the erase and removeFromParent, so that the pointer stays valid until
    // both have run.
    page->retain();
    _pages.erase(static_cast<size_t>(index));
    page->removeFromParent();
    page->release();
    // Keeps _current on an existing page: removing index 2 of 3 while it is current gives 1. With
    // an empty list the wrapped size() - 1 converts to -1 and the maximum gives 0.
    if (_current >= static_cast<ssize_t>(_pages.size())) _current = std::max<ssize_t>(0, _pages.size() - 1);
    layoutPages();
}

void PageView::removeAllPages() {
    Vector<Widget*> pages;
    // The swap empties _pages first, so code run by removeFromParent already sees a view without
    // pages.
    pages.swap(_pages);
    for (Widget* page : pages) page->removeFromParent();
    _current = 0;
}

Widget* PageView::getPage(ssize_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return nullptr;
    return _pages.at(static_cast<size_t>(index));
}

void PageView::setCurrentPageIndex(ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return;
    _current = index;
    layoutPages();
}

void PageView::scrollToPage(ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size() || index == _current) return;
    setCurrentPageIndex(index);
    if (_eventCallback) {
        // The listener may drop the last outside reference to this view or replace the listener
        // itself; the retain and the local copy keep both alive until the call returns.
        retain();
        EventCallback callback = _eventCallback;
        callback(this, EventType::TURNING);
        release();
    }
}

void PageView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    layoutPages();
}

void PageView::layoutPages() {
    for (size_t i = 0; i < _pages.size(); ++i) {
        Widget* page = _pages.at(i);
        Size size = page->getBoundingBox().size;
        const Vec2& anchor = page->getAnchorPoint();
        // With a width of 400 and page 1 current, page 2 gets left = 400 and page 0 gets -400. The
        // anchor offset then makes left the page's left edge: anchor 0.5 on a 300 wide page gives
        // x = 550.
        float left = (static_cast<float>(i) - static_cast<float>(_current)) * _contentSize.width;
        page->setPosition(Vec2(left + anchor.x * size.width, anchor.y * size.height));
    }
}

void PageView::turnBySwipe(Touch* touch) {
    float dx = touch->getLocation().x - touch->getStartLocation().x;
    if (std::fabs(dx) < _contentSize.width * kTurnFraction) return;
    // A drag to the left goes forward. In a 500 wide view, dx = -120 passes the limit of 100 and
    // asks for the next page; past either end scrollToPage rejects the index, so pages do not wrap
    // around.
    scrollToPage(dx < 0 ? _current + 1 : _current - 1);
}

void PageView::onTouchEnded(Touch* touch) {
    // Handlers run by the base class or the TURNING listener may release the view, which
    // turnBySwipe still needs.
    retain();
    Layout::onTouchEnded(touch);
    turnBySwipe(touch);
    release();
}

bool PageView::interceptTouchEvent(TouchEventType type, Widget*, Touch* touch) {
    emitTouchEvent(type);
    if (type == TouchEventType::MOVED) {
        // Returning true makes the dispatcher cancel the child that took the touch, so a drag does
        // not also end as a click on it. Only horizontal distance from the start counts.
        return std::fabs(touch->getLocation().x - touch->getStartLocation().x) > kDragThreshold;
    }
    if (type == TouchEventType::ENDED) turnBySwipe(touch);
    return false;
}

}  // namespace ui
}  // namespace engine
