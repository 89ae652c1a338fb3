/*
 * Builds a listener that accepts a touch whatever it is and swallows it.
 */
#include "engine/ui/TouchListener.h"

namespace engine {

TouchListener* TouchListener::createSwallowingAll() {
    TouchListener* listener = create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*) { return true; };
    return listener;
}

}  // namespace engine
