#pragma once

#include <string>
#include <vector>

#include "PayData.h"
#include "aggregator/SFGameNativeInterface.h"
#include "engine/Engine.h"
#include "social/SocialViewTest.h"

namespace economytest {

// The payments the aggregator stand-in was asked for, in order.
inline std::vector<std::string> aggregatorPayments() {
    std::vector<std::string> found;
    for (const std::string& call : SFGameNativeInterface::calls()) {
        if (call.rfind("pay(", 0) == 0) found.push_back(call);
    }
    return found;
}

// The economy panels over a logged-in scripted lobby, as the social views are
// tested; plus the toasts they leave on a node.
class EconomyViewTest : public socialtest::SocialViewTest {
protected:
    void TearDown() override {
        // The login's account data named the products; other suites expect none.
        for (std::string* product : {&PayData::productID_1, &PayData::productID_2, &PayData::productID_3,
                                     &PayData::productID_4, &PayData::productID_5, &PayData::productID_6}) {
            product->clear();
        }
        SocialViewTest::TearDown();
    }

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
