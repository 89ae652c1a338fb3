#pragma once

#include <cstddef>

#include "engine/Vector.h"
#include "engine/ui/ListView.h"

// Redraws the rows of a list view from `count` items, reusing what is there:
// row i is set up again with item i when it exists (setup(row, i)) and made
// otherwise (make(i), appended to the list); rows beyond `count` are removed,
// last first. A row that cannot be made is skipped.
template <class Row, class Setup, class Make>
void redrawListRows(engine::ui::ListView* list, engine::Vector<Row*>& rows, size_t count, Setup setup, Make make) {
    for (size_t i = 0; i < count; ++i) {
        if (i < rows.size()) {
            setup(rows.at(i), i);
            continue;
        }
        Row* row = make(i);
        if (!row) continue;
        if (list) list->pushBackCustomItem(row);
        rows.pushBack(row);
    }
    while (rows.size() > count) {
        if (list) list->removeItem(list->getIndex(rows.back()));
        rows.popBack();
    }
}
