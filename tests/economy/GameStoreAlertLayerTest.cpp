/*
 * Presses the packages of the recharge alert and compares the payments that reach the native
 * interface, recorded as text. A button shows the diamonds with the bonus, while the payment
 * carries the amount without it. The close button and the background hide the alert and pay
 * nothing. The music singleton and the native interface are reset before every test, so the
 * recorded effects and payments belong to that test alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "EconomyViewTest.h"
#include "GameStoreAlertLayer.h"
#include "MiMusic.h"
#include "PayData.h"
#include "YJGameSDKManager.h"
#include "aggregator/SFGameNativeInterface.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

class GameStoreAlertLayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MiMusic::resetInstance();
        SFGameNativeInterface::reset();
        // A known id that must turn up again in the payment for package 1. It is static, so
        // TearDown clears it.
        PayData::productID_1 = "pid.1";
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        alert = GameStoreAlertLayer::create();
        ASSERT_NE(alert, nullptr);
        scene->addChild(alert);
        runFrames(1);
    }
    void TearDown() override {
        PayData::productID_1.clear();
        SFGameNativeInterface::reset();
        EngineTest::TearDown();
    }
    static std::vector<std::string> payments() { return economytest::aggregatorPayments(); }

    GameStoreAlertLayer* alert = nullptr;
};

TEST_F(GameStoreAlertLayerTest, PackagesShowDiamondsWithBonusAndPayWithoutIt) {
    Node* first = findNode(alert->getRootNode(), "btn_zs_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTag(), 1001);
    EXPECT_EQ(findNode<ui::Text>(first, "txt_zs")->getString(), "850");
    // Icon (24 wide) and amount (60 wide) centred as one group on x = 53, 7 apart.
    EXPECT_FLOAT_EQ(findNode(first, "zs")->getPositionX(), 31.5f);
    // The group is 24 + 7 + 60 = 91 wide and starts at 53 - 45.5 = 7.5. The icon is placed by its
    // right edge, 7.5 + 24 = 31.5, and the text by its left edge, 31.5 + 7 = 38.5.
    EXPECT_FLOAT_EQ(findNode(first, "txt_zs")->getPositionX(), 38.5f);
    ASSERT_TRUE(testsupport::pressByName("btn_zs_1", alert));
    ASSERT_TRUE(testsupport::pressByName("btn_zs_6", alert));
    const std::string url = YJGameSDKManager::CP_PAY_RESULT_URL;
    // Package 1 shows 850 but pays for 600, so 250 of it is the bonus.
    EXPECT_EQ(payments(), (std::vector<std::string>{"pay(600,600钻石,1,pid.1," + url + ")",
                                                   "pay(48800,48800钻石,1,," + url + ")"}));
    EXPECT_TRUE(alert->isVisible());  // paying leaves the alert open
    EXPECT_EQ(AudioEngine::getInstance()->effectHistory().size(), 2u);
    // Packages count from 1 to 6. The numbers just outside must not send a payment.
    alert->payClickedCallback(7);
    alert->payClickedCallback(0);
    EXPECT_EQ(payments().size(), 2u);
}

TEST_F(GameStoreAlertLayerTest, TheCloseButtonAndTheBackgroundHideIt) {
    ASSERT_TRUE(testsupport::pressByName("btn_close", alert));
    EXPECT_FALSE(alert->isVisible());
    // The background, outside the box.
    alert->setVisible(true);
    // The first press hid the alert, so it has to be shown again before a touch can reach its
    // background.
    ASSERT_TRUE(testsupport::tapAt(Vec2(40, 40)));
    EXPECT_FALSE(alert->isVisible());
    EXPECT_TRUE(payments().empty());
}

}  // namespace
