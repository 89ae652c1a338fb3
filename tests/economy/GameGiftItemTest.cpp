#include <gtest/gtest.h>

#include "Engine.h"
#include "GameGiftItem.h"
#include "GameGiftItemFactory.h"
#include "GameGiftWiper.h"
#include "engine/textures/Animation.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/FrameEvents.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class GameGiftItemTest : public testsupport::SceneTest {};

TEST_F(GameGiftItemTest, TheFactoryKnowsTheTenCatalogueTypesAndNothingElse) {
    for (int type : {1, 2, 3, 100, 101, 102, 103, 104, 200, 201}) {
        GameGiftItem* item =
            GameGiftItemFactory::createGameGiftItem(static_cast<ENGameGiftItemType>(type), Vec2(10, 20));
        ASSERT_NE(item, nullptr) << type;
        EXPECT_EQ(item->getGiftType(), type);
        EXPECT_EQ(item->getPosition(), Vec2(10, 20));
        ASSERT_NE(item->getSprite(), nullptr);
        EXPECT_EQ(item->getSprite()->getTextureName(), "GameGiftItemRes/gameGift_" + std::to_string(type) + ".png");
        EXPECT_EQ(dynamic_cast<GameGiftWiper*>(item) != nullptr, type == 200) << type;
    }
    for (int type : {0, 4, 99, 150, 199, 202, -1}) {
        EXPECT_EQ(GameGiftItemFactory::createGameGiftItem(static_cast<ENGameGiftItemType>(type), Vec2(1, 1)), nullptr)
            << type;
    }
}

TEST_F(GameGiftItemTest, PopFlightAndFade) {
    GameGiftItem* popped = GameGiftItemFactory::createGameGiftItem(GIFT_TYPE_ROTTEN_EGG, Vec2(0, 0));
    GameGiftItem* flying = GameGiftItemFactory::createGameGiftItem(GIFT_TYPE_HUSKY, Vec2(0, 0));
    GameGiftItem* fading = GameGiftItemFactory::createGameGiftItem(GIFT_TYPE_SLIPPER, Vec2(0, 0));
    for (GameGiftItem* item : {popped, flying, fading}) {
        item->retain();  // read after it leaves the scene
        scene->addChild(item);
    }
    bool landed = false;
    popped->showAnimation();
    flying->showToAnimation(Vec2(400, 45), [&landed] { landed = true; });
    fading->hideAnimation();
    advance(0.5);
    EXPECT_TRUE(popped->isVisible());
    EXPECT_FLOAT_EQ(popped->getScaleX(), 1.0f);
    EXPECT_FALSE(landed);
    advance(0.6);
    EXPECT_TRUE(landed);
    EXPECT_EQ(flying->getPosition(), Vec2(400, 45));
    EXPECT_NEAR(flying->getScaleX(), 0.01f, 1e-4);
    EXPECT_EQ(fading->getParent(), nullptr);
    EXPECT_EQ(scene->getChildren().size(), 2u);
    for (GameGiftItem* item : {popped, flying, fading}) item->release();
}

TEST_F(GameGiftItemTest, EachWiperRemovesItselfWhenItsOwnLastFrameShows) {
    GameGiftItem* first = GameGiftItemFactory::createGameGiftItem(GIFT_TYPE_WIPER, Vec2(360, 420));
    GameGiftItem* second = GameGiftItemFactory::createGameGiftItem(GIFT_TYPE_WIPER, Vec2(360, 420));
    first->retain();  // read after they leave the scene
    second->retain();
    scene->addChild(first, 500);
    first->showAnimation();
    advance(0.5);
    scene->addChild(second, 500);
    second->showAnimation();
    ASSERT_NE(AnimationCache::getInstance()->getAnimation(GameGiftWiper::kAnimationName), nullptr);
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation(GameGiftWiper::kAnimationName)->getFrames().size(), 15u);
    advance(0.6);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), scene);
    advance(0.5);
    EXPECT_EQ(second->getParent(), nullptr);
    first->release();
    second->release();
    runFrames(1);
    // Their frame listeners went with them.
    EXPECT_EQ(FrameEvents::getInstance()->getListenerCount(), 0u);
    EXPECT_TRUE(LogSink::contains("动作完成啦"));
}

}  // namespace
