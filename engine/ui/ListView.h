#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

// A scroll view whose items are stacked from the top (vertical, the default)
// or from the left (horizontal), in order, with a margin between them. The
// inner container grows to hold them.
class ListView : public ScrollView {
public:
    ENGINE_CREATE_FUNC(ListView)

    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, ssize_t index);
    // An index out of range does nothing.
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(ssize_t index) const;
    Vector<Widget*>& getItems() { return _items; }
    // -1 when the widget is not an item.
    ssize_t getIndex(Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    // Places the items and sizes the inner container (the item calls do it).
    void doLayout();

protected:
    ListView() = default;
    Vector<Widget*> _items;
    float _margin = 0;
};

}  // namespace ui
}  // namespace engine
