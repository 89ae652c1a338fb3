/*
 * Keeps an ordered list of items beside the scroll view's children and places them one after
 * another. Adding, removing or changing the margin ends in doLayout, which first sizes the inner
 * container and then positions each item. The item list and the children must change together, so
 * items should come and go through these methods.
 */
#include "engine/ui/ListView.h"

namespace engine {
namespace ui {

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<ssize_t>(_items.size())); }

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (!item || _items.contains(item)) return;
    // A negative index appends as well, just like one past the end.
    if (index < 0 || static_cast<size_t>(index) > _items.size()) index = static_cast<ssize_t>(_items.size());
    _items.insert(static_cast<size_t>(index), item);
    ScrollView::addChild(item);
    doLayout();
}

void ListView::removeItem(ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _items.size()) return;
    Widget* item = _items.at(static_cast<size_t>(index));
    // Keeps the item alive between leaving the list and leaving its parent.
    item->retain();
    _items.erase(static_cast<size_t>(index));
    item->removeFromParent();
    item->release();
    doLayout();
}

// On an empty list this passes -1, which removeItem ignores.
void ListView::removeLastItem() { removeItem(static_cast<ssize_t>(_items.size()) - 1); }

void ListView::removeAllItems() {
    Vector<Widget*> items;
    // The list is already empty while the items are detached, and the loop walks a local copy that
    // later changes to the list cannot disturb.
    items.swap(_items);
    for (Widget* item : items) item->removeFromParent();
    doLayout();
}

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _items.size()) return nullptr;
    return _items.at(static_cast<size_t>(index));
}

ssize_t ListView::getIndex(Widget* item) const {
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items.at(i) == item) return static_cast<ssize_t>(i);
    }
    return -1;
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    doLayout();
}

void ListView::doLayout() {
    bool horizontal = _direction == Direction::HORIZONTAL;
    float total = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        Rect box = _items.at(i)->getBoundingBox();
        total += horizontal ? box.size.width : box.size.height;
        // Margins go only between items: heights 30 and 50 with margin 10 give a total of 90.
        if (i > 0) total += _margin;
    }
    if (horizontal)
        setInnerContainerSize(Size(total, _contentSize.height));
    else
        setInnerContainerSize(Size(_contentSize.width, total));
    // Read back rather than taken from the total, so that vertical items hang from the container's
    // actual top.
    const Size& inner = getInnerContainerSize();
    float cursor = horizontal ? 0 : inner.height;
    for (Widget* item : _items) {
        Size size = item->getBoundingBox().size;
        const Vec2& anchor = item->getAnchorPoint();
        if (horizontal) {
            item->setPosition(Vec2(cursor + anchor.x * size.width, anchor.y * size.height));
            cursor += size.width + _margin;
        } else {
            // The y axis points up, so the cursor starts at the top edge and moves down. With an
            // inner height of 90, heights 30 and 50, margin 10 and anchors at 0.5, the first item
            // lands at 90 - 30 + 15 = 75, the cursor drops to 50, and the second lands at 25.
            item->setPosition(Vec2(anchor.x * size.width, cursor - size.height + anchor.y * size.height));
            cursor -= size.height + _margin;
        }
    }
}

}  // namespace ui
}  // namespace engine
