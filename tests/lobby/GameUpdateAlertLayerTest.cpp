/*
 * Shows the update alert in its optional and forced forms on a running scene and follows its
 * pop-in, its buttons and its pop-out in steps of time. Presses on the update button are checked
 * through the addresses OpenURLService records. That record and the store link are static, so the
 * fixture puts them back around each test. Animation checks depend on how far the clock has
 * advanced, so the order of the advance calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUpdateAlertLayer.h"
#include "engine/ui/Button.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"
#include "url/OpenURLService.h"

using namespace engine;

namespace {

// An action's first frame starts its clock.
constexpr double kFrame = 1.0 / 30;

class GameUpdateAlertLayerTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        OpenURLService::reset();
    }
    void TearDown() override {
        OpenURLService::reset();
        // storeLink is static and one test changes it; without this the tests after it would open
        // the wrong address.
        GameUpdateAlertLayer::storeLink = GameUpdateAlertLayer::kDefaultStoreLink;
        SceneTest::TearDown();
    }
    // Returns null, with nothing added to the scene, when the alert could not be created, so
    // callers assert on it before use.
    GameUpdateAlertLayer* show(bool forced) {
        auto* alert = GameUpdateAlertLayer::createWithUpdateType(forced);
        if (alert) scene->addChild(alert);
        return alert;
    }
    static Node* box(GameUpdateAlertLayer* alert) { return alert->getRootNode()->findChildByName("box"); }
    // Null when the box has no such button or the node is of another type.
    static ui::Button* button(GameUpdateAlertLayer* alert, const char* name) {
        return dynamic_cast<ui::Button*>(box(alert)->findChildByName(name));
    }
};

TEST_F(GameUpdateAlertLayerTest, PopsInAndItsUpdateButtonOpensTheStoreEitherWay) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "optional");
        // Emptied in each round too, so that the list compared below holds the one address of this
        // round.
        OpenURLService::reset();
        GameUpdateAlertLayer* alert = show(forced);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getForcedUpdate(), forced);
        EXPECT_FLOAT_EQ(box(alert)->getScale(), 0.1f);
        // The box grows from 0.1 to 1.0 in 0.2 seconds. The extra frame starts the clock, so this
        // lands about halfway, and the next 0.1 reaches the end.
        advance(0.1 + kFrame);
        EXPECT_GT(box(alert)->getScale(), 0.1f);
        EXPECT_LT(box(alert)->getScale(), 1.0f);
        advance(0.1);
        EXPECT_FLOAT_EQ(box(alert)->getScale(), 1.0f);

        // The stored address is for whoever opens the alert; the button opens the store.
        EXPECT_EQ(alert->getUpdateUrl(), "");
        alert->setUpdateUrl("http://downloads.example/ww.apk");
        EXPECT_EQ(alert->getUpdateUrl(), "http://downloads.example/ww.apk");
        ASSERT_TRUE(testsupport::pressByName("btn_update", alert));
        EXPECT_EQ(OpenURLService::openedURLs(), std::vector<std::string>{GameUpdateAlertLayer::kDefaultStoreLink});
        // rfind with position 0 can match at the very start alone, so 0 means that the link begins
        // with this scheme.
        EXPECT_EQ(std::string(GameUpdateAlertLayer::kDefaultStoreLink).rfind("itms-apps://", 0), 0u);
        EXPECT_TRUE(alert->isVisible());  // the update does not close it
        alert->removeFromParent();
    }
}

TEST_F(GameUpdateAlertLayerTest, AnOptionalUpdateShowsBothButtonsAndClosesWithAPopOut) {
    GameUpdateAlertLayer* alert = show(false);
    ASSERT_NE(alert, nullptr);
    advance(0.2 + kFrame);
    EXPECT_TRUE(button(alert, "btn_close")->isVisible());
    // The optional form moves the update button to make room for the close button: 487 against the
    // layout's 350, which the forced form keeps.
    EXPECT_EQ(button(alert, "btn_update")->getPositionX(), 487);
    // Closing takes the alert out of the scene, which drops the scene's reference. This one keeps
    // the object alive for the checks after that, and the release below gives it back.
    alert->retain();
    ASSERT_TRUE(testsupport::pressByName("btn_close", alert));
    advance(0.1 + kFrame);
    EXPECT_LT(box(alert)->getScale(), 1.0f);
    EXPECT_GT(box(alert)->getScale(), 0.1f);
    // The alert stays in the scene while it shrinks and is removed when the pop-out ends.
    EXPECT_EQ(alert->getParent(), static_cast<Node*>(scene));
    advance(0.1);
    EXPECT_FLOAT_EQ(box(alert)->getScale(), 0.1f);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(alert->getParent(), nullptr);
    alert->release();
    EXPECT_TRUE(OpenURLService::openedURLs().empty());
}

TEST_F(GameUpdateAlertLayerTest, AForcedUpdateLeavesTheCloseButtonAsTheLayoutHasIt) {
    GameUpdateAlertLayer* alert = show(true);
    ASSERT_NE(alert, nullptr);
    advance(0.2);
    ui::Button* close = button(alert, "btn_close");
    EXPECT_FALSE(close->isVisible());
    EXPECT_EQ(button(alert, "btn_update")->getPositionX(), 350);  // the layout's place
    // Even shown, it has no handler: the alert stays.
    close->setVisible(true);
    ASSERT_TRUE(testsupport::pressByName("btn_close", alert));
    // Well past the 0.2 seconds of a pop-out, so a close started by the press would be over by
    // now.
    advance(0.5);
    EXPECT_EQ(alert->getParent(), static_cast<Node*>(scene));
    EXPECT_TRUE(alert->isVisible());
    EXPECT_FLOAT_EQ(box(alert)->getScale(), 1.0f);
}

TEST_F(GameUpdateAlertLayerTest, TheStoreLinkIsASetting) {
    // Set before the alert is created, so the test holds whether the link is read then or at the
    // press.
    GameUpdateAlertLayer::storeLink = "itms-apps://store.example/app/id42";
    GameUpdateAlertLayer* alert = show(true);
    ASSERT_NE(alert, nullptr);
    advance(0.2);
    ASSERT_TRUE(testsupport::pressByName("btn_update", alert));
    EXPECT_EQ(OpenURLService::openedURLs(), std::vector<std::string>{"itms-apps://store.example/app/id42"});
}

}  // namespace
