#include "support/TouchHelper.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/ui/TouchInjector.h"

namespace testsupport {

engine::Vec2 worldCenterOf(const engine::Node* node) { return engine::TouchInjector::worldCenterOf(node); }

bool pressByName(const std::string& name, engine::Node* root) {
    if (!root && !engine::Director::getInstance()->getRunningScene()) {
        ADD_FAILURE() << "pressByName(" << name << "): no running scene";
        return false;
    }
    engine::Node* node = engine::TouchInjector::find(name, root);
    if (!node) {
        ADD_FAILURE() << "pressByName: no node named " << name;
        return false;
    }
    return engine::TouchInjector::press(node);
}

bool tapAt(const engine::Vec2& world) { return engine::TouchInjector::tapAt(world); }

void drag(const engine::Vec2& from, const engine::Vec2& to, int steps) { engine::TouchInjector::drag(from, to, steps); }

}  // namespace testsupport
