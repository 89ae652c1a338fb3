#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "GameGiftItem.h"
#include "GameGiftItemFactory.h"
#include "GameGiftModel.h"
#include "GameGiftShowLayer.h"
#include "PlayerData.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class GameGiftShowLayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::resetAll();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        display = GameGiftShowLayer::create();
        ASSERT_NE(display, nullptr);
        display->seatId = 4;
        scene->addChild(display);
        runFrames(1);
    }
    void TearDown() override {
        PlayerData::resetAll();
        EngineTest::TearDown();
    }

    static GameGiftItem* item(int type) {
        return GameGiftItemFactory::createGameGiftItem(static_cast<ENGameGiftItemType>(type), Vec2(0, 0));
    }
    std::string badgeText(int badge) const {
        auto* text = dynamic_cast<ui::Text*>(
            display->getBadges().at(badge)->getChildByTag(GameGiftShowLayer::kBadgeCountTag));
        return text ? text->getString() : std::string("<none>");
    }
    // A good gift's flight lasts 1 s.
    void land() { advance(1.1); }

    GameGiftShowLayer* display = nullptr;
};

TEST_F(GameGiftShowLayerTest, TheGridFollowsTheWindowHeight) {
    EXPECT_EQ(display->getContentSize(), Size(720, 720));
    EXPECT_FLOAT_EQ(display->getCellSize(), 7.2f);
    EXPECT_EQ(display->getSlotOrigin(), Vec2(655, 45));
    EXPECT_EQ(display->seatId, 4);
    EXPECT_EQ(GameGiftShowLayer::create()->seatId, 0);
}

TEST_F(GameGiftShowLayerTest, BadGiftsStickAtTheCentreOfTheirCellAndPointsOffTheGridAreIgnored) {
    GameGiftItem* corner = item(1);
    GameGiftItem* far = item(2);
    display->addGameBadGift(corner, KZGiftPoint(0, 0), true);
    display->addGameBadGift(far, KZGiftPoint(99, 99), false);
    display->addGameBadGift(item(3), KZGiftPoint(-1, 5), true);
    display->addGameBadGift(item(3), KZGiftPoint(5, 100), true);
    display->addGameBadGift(nullptr, KZGiftPoint(5, 5), true);
    ASSERT_EQ(display->getBadItems().size(), 2u);
    EXPECT_NEAR(corner->getPosition().x, 3.6f, 1e-4);
    EXPECT_NEAR(corner->getPosition().y, 3.6f, 1e-4);
    EXPECT_NEAR(far->getPosition().x, 716.4f, 1e-3);
    EXPECT_EQ(corner->getParent(), display);
    EXPECT_FALSE(corner->isVisible());  // popping: shown on the next frame
    runFrames(1);
    EXPECT_TRUE(corner->isVisible());
}

TEST_F(GameGiftShowLayerTest, GoodGiftsFillFiveSlotsByTypeAndCountInTheirBadges) {
    for (int type : {103, 100, 104, 101, 102}) display->addGameGoodGift(item(type));
    land();
    ASSERT_EQ(display->getBadges().size(), 5u);
    EXPECT_EQ(display->getBadges().at(0)->getPosition(), Vec2(655, 45));
    EXPECT_EQ(display->getBadges().at(1)->getPosition(), Vec2(555, 45));
    display->addGameGoodGift(item(104));
    display->addGameGoodGift(item(104));
    land();
    EXPECT_EQ(display->getSlotType(2), 104);
    EXPECT_EQ(display->getSlotCount(2), 3);
    EXPECT_EQ(badgeText(2), "X3");
    EXPECT_EQ(badgeText(0), "X1");
    // A sixth type finds no slot: not shown, not counted.
    const size_t children = display->getChildren().size();
    display->addGameGoodGift(item(201));
    EXPECT_EQ(display->getChildren().size(), children);
    // The flying items are gone once they land.
    for (Node* child : display->getChildren()) EXPECT_EQ(dynamic_cast<GameGiftItem*>(child), nullptr);
}

TEST_F(GameGiftShowLayerTest, AGiftFliesToItsSlot) {
    display->addGameGoodGift(item(101));
    display->addGameGoodGift(item(102));
    GameGiftItem* third = item(103);
    third->retain();
    display->addGameGoodGift(third);
    EXPECT_EQ(third->getPosition(), Vec2(360, 360));
    land();
    EXPECT_EQ(third->getPosition(), Vec2(435, 45));
    EXPECT_EQ(third->getParent(), nullptr);
    third->release();
}

TEST_F(GameGiftShowLayerTest, ClearingFadesTheBadGiftsAndARebuildMakesNewOnes) {
    PlayerData::resetAll();
    GameGiftModel* stored = GameGiftModel::createWithType(GIFT_TYPE_EXCREMENT);
    stored->setupGiftPoint(10, 20);
    PlayerData::addBadGift(4, stored);
    PlayerData::setGoodGiftSlot(4, 0, 101, 2);
    PlayerData::setGoodGiftSlot(4, 2, 104, 1);  // after an empty slot: not shown

    GameGiftItem* fading = item(1);
    fading->retain();
    display->addGameBadGift(fading, KZGiftPoint(1, 1), false);
    display->clearBadGiftWithAniamtion();
    EXPECT_TRUE(display->getBadItems().empty());
    display->refreshGiftUI();
    ASSERT_EQ(display->getBadItems().size(), 1u);
    EXPECT_EQ(display->getBadItems().at(0)->getGiftType(), GIFT_TYPE_EXCREMENT);
    EXPECT_NEAR(display->getBadItems().at(0)->getPosition().x, 75.6f, 1e-3);
    ASSERT_EQ(display->getBadges().size(), 1u);
    EXPECT_EQ(badgeText(0), "X2");
    EXPECT_EQ(fading->getParent(), display);  // still fading out
    advance(1.1);
    EXPECT_EQ(fading->getParent(), nullptr);
    fading->release();
    // A live gift counts on from the rebuilt slots.
    display->addGameGoodGift(item(101));
    land();
    EXPECT_EQ(badgeText(0), "X3");
}

}  // namespace
