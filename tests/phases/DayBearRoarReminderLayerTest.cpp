/*
 * Drives the bear notice with game states and reads back what its widgets hold. The fixture builds
 * a hidden layer for each test and looks up the root node, the sign and the two texts once. Tests
 * set PlayerData::isBearRoar before telling state 18, because the layer takes the news when it
 * appears and keeps it until another state hides it. Opacity is checked at chosen points of the
 * fade, reached through advance and finishFade.
 */
#include <gtest/gtest.h>

#include "DayBearRoarReminderLayer.h"
#include "PhaseTest.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

class DayBearRoarReminderLayerTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        layer = addHidden(DayBearRoarReminderLayer::create());
        // The fade runs on the layer's first child and not on the layer, so opacity has to be read
        // here.
        root = layer->getChildren().at(0);
        sign = layer->findChild<Sprite*>("s_RoarSign");
        title = layer->findChild<ui::Text*>("txt_RoarTitle");
        reminder = layer->findChild<ui::Text*>("txt_RoarReminder");
        ASSERT_TRUE(sign && title && reminder);
    }

    DayBearRoarReminderLayer* layer = nullptr;
    Node* root = nullptr;
    Sprite* sign = nullptr;
    ui::Text* title = nullptr;
    ui::Text* reminder = nullptr;
};

TEST_F(DayBearRoarReminderLayerTest, RoarAndNoRoarTexts) {
    struct Case {
        bool roared;
        const char* picture;
        const char* title;
        const char* reminder;
    };
    const Case cases[] = {
        {true, "DayBearRoarReminderLayer/dbrrl_RoarSign.png", "熊咆哮了", "证明熊身边有狼人"},
        {false, "DayBearRoarReminderLayer/dbrrl_noRoarSign.png", "熊没有咆哮", "证明熊身边都是好人"},
    };
    for (const Case& c : cases) {
        PlayerData::isBearRoar = c.roared;
        layer->updateGameState(18);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(sign->getTextureName(), c.picture);
        EXPECT_EQ(title->getString(), c.title);
        EXPECT_EQ(reminder->getString(), c.reminder);
        // Leaving state 18 hides the notice, so the next 18 is a fresh showing. Without this step
        // the second case would still show the first case's texts.
        layer->updateGameState(16);
    }
}

TEST_F(DayBearRoarReminderLayerTest, FadesInOnceAndStateToldTwiceKeepsItAtFullOpacity) {
    PlayerData::isBearRoar = true;
    layer->updateGameState(18);
    EXPECT_EQ(root->getOpacity(), 0);
    advance(0.5);
    EXPECT_LT(root->getOpacity(), 255);

    // The bear's news does not change while the notice is up.
    PlayerData::isBearRoar = false;
    layer->updateGameState(18);
    EXPECT_TRUE(layer->isVisible());
    // The repeated 18 cuts the fade short: the root jumps from its partial opacity to 255, and
    // finishing the old fade must not lower it again.
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(title->getString(), "熊咆哮了");
    finishFade();
    EXPECT_EQ(root->getOpacity(), 255);
}

TEST_F(DayBearRoarReminderLayerTest, AnyOtherStateHidesItAtOnce) {
    layer->updateGameState(18);
    finishFade();
    layer->updateGameState(19);
    // Nothing is advanced between the state and this check, so hiding must not wait for a
    // fade-out.
    EXPECT_FALSE(layer->isVisible());
    layer->updateGameState(16);
    EXPECT_FALSE(layer->isVisible());
}

}  // namespace
