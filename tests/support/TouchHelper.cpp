#include "support/TouchHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/TouchDispatcher.h"

namespace testsupport {

namespace {
constexpr int kTouchId = 0;
}

engine::Vec2 worldCenterOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

bool pressByName(const std::string& name, engine::Node* root) {
    if (!root) root = engine::Director::getInstance()->getRunningScene();
    if (!root) {
        ADD_FAILURE() << "pressByName(" << name << "): no running scene";
        return false;
    }
    engine::Node* node = root->getName() == name ? root : root->findChildByName(name);
    if (!node) {
        ADD_FAILURE() << "pressByName: no node named " << name;
        return false;
    }
    engine::Vec2 at = worldCenterOf(node);
    auto* dispatcher = engine::TouchDispatcher::getInstance();
    // Holds the node through the handlers, which may remove it.
    node->retain();
    std::vector<engine::Node*> takers = dispatcher->touchBegan(kTouchId, at);
    bool reached = std::find(takers.begin(), takers.end(), node) != takers.end();
    dispatcher->touchEnded(kTouchId, at);
    node->release();
    return reached;
}

bool tapAt(const engine::Vec2& world) {
    auto* dispatcher = engine::TouchDispatcher::getInstance();
    bool taken = !dispatcher->touchBegan(kTouchId, world).empty();
    dispatcher->touchEnded(kTouchId, world);
    return taken;
}

void drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    auto* dispatcher = engine::TouchDispatcher::getInstance();
    dispatcher->touchBegan(kTouchId, from);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        dispatcher->touchMoved(kTouchId, from + (to - from) * t);
    }
    dispatcher->touchEnded(kTouchId, to);
}

}  // namespace testsupport
