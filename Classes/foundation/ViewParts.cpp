/*
 * Falls back from the named holder to the view itself, so the part gets a parent; with neither
 * present, nothing is added.
 */
#include "ViewParts.h"

#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/Node.h"

void ViewParts::attach(engine::Node* view, engine::Node* part, engine::Node* layout, const std::string& holder,
                       int z) {
    if (!part) return;
    engine::Node* parent = WidgetLookup::find(layout, holder);
    if (!parent) {
        engine::log("ViewParts: no holder %s in the layout, the part is kept on the view itself", holder.c_str());
        parent = view;
    }
    if (parent) parent->addChild(part, z);
}
