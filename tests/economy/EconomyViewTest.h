#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "social/SocialViewTest.h"

namespace economytest {

// The economy panels over a logged-in scripted lobby, as the social views are
// tested; plus the toasts they leave on a node.
class EconomyViewTest : public socialtest::SocialViewTest {
protected:
    // Pictures of the toasts directly under `parent` (the running scene by
    // default), oldest first.
    std::vector<std::string> toasts(engine::Node* parent = nullptr) const {
        if (!parent) parent = engine::Director::getInstance()->getRunningScene();
        std::vector<std::string> found;
        for (engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTextureName().rfind("commonImage/toast_", 0) == 0) {
                found.push_back(sprite->getTextureName());
            }
        }
        return found;
    }
};

}  // namespace economytest
