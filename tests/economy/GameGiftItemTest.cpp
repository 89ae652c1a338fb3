/*
 * Follows gift items from creation to removal: the class and picture the factory gives each type
 * number, the size an item reports, and how pop, flight, fade and wipe run on the test clock.
 * Tests start animations first and then step time with advance, so each check depends on the sum
 * of the steps before it. Items come back autoreleased, and some remove themselves from the scene
 * when their animation ends. onScene therefore takes an extra reference, remembered in kept, and
 * TearDown gives it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Engine.h"
#include "GameGiftItem.h"
#include "GameGiftItemFactory.h"
#include "GameGiftItems.h"
#include "GameGiftWiper.h"
#include "engine/textures/Animation.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/FrameEvents.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class GameGiftItemTest : public testsupport::SceneTest {
protected:
    // The cast lets a test ask for numbers outside the catalogue, such as 150 or -1, for which the
    // factory returns null. The caller owns no reference to the result: it must be added to a node
    // or retained before the next frame empties the pool.
    static GameGiftItem* make(int type, Vec2 position = Vec2(0, 0)) {
        return GameGiftItemFactory::createGameGiftItem(static_cast<ENGameGiftItemType>(type), position);
    }
    // Put on the scene and kept past its removal, so a test can read it afterwards.
    GameGiftItem* onScene(GameGiftItem* item, int z = 0) {
        // Without this reference, an item that takes itself off the scene would be freed, and a
        // later getParent() would read freed memory.
        item->retain();
        kept.push_back(item);
        scene->addChild(item, z);
        return item;
    }
    void TearDown() override {
        // The list is not cleared here, so a test that releases the kept items itself must also
        // empty the list, or they would be released twice.
        for (GameGiftItem* item : kept) item->release();
        SceneTest::TearDown();
    }
    // Reads the shared cache by name and gives null while no animation is stored there. Frames
    // count from 0, so the last of 15 is frame 14.
    static AnimationFrame* lastWipeFrame() {
        Animation* animation = AnimationCache::getInstance()->getAnimation(GameGiftWiper::kAnimationName);
        return animation ? animation->getFrames().at(GameGiftWiper::kFrameCount - 1) : nullptr;
    }
    // A missing frame, a missing key and a false value all count as unmarked. Using find leaves
    // the frame's map as it was.
    static bool marksCompletion(AnimationFrame* frame) {
        if (!frame) return false;
        auto found = frame->getUserInfo().find("Completion");
        return found != frame->getUserInfo().end() && found->second.asBool();
    }

    std::vector<GameGiftItem*> kept;
};

TEST_F(GameGiftItemTest, TheFactoryMakesTheClassOfEachCatalogueTypeAndNothingElse) {
    struct Case {
        int type;
        std::type_index cls;
    };
    // The numbers come in three groups, 1 to 3, 100 to 104 and 200 to 201. The refused numbers
    // further down probe both ends and the gaps between the groups.
    const std::vector<Case> cases = {
        {1, typeid(GameGiftRottenEgg)},   {2, typeid(GameGiftSlipper)},       {3, typeid(GameGiftExcrement)},
        {100, typeid(GameGiftJunkBird)},  {101, typeid(GameGiftPerfect666)},  {102, typeid(GameGiftLoveGesture)},
        {103, typeid(GameGiftHusky)},     {104, typeid(GameGiftVilla)},       {200, typeid(GameGiftWiper)},
        {201, typeid(GameGiftIntelligentWiper)},
    };
    for (const Case& c : cases) {
        GameGiftItem* item = make(c.type, Vec2(10, 20));
        ASSERT_NE(item, nullptr) << c.type;
        // typeid on the dereferenced pointer gives the class of the object itself, not
        // GameGiftItem, the type of the pointer.
        EXPECT_EQ(std::type_index(typeid(*item)), c.cls) << c.type;
        EXPECT_EQ(item->getGiftType(), c.type);
        EXPECT_EQ(item->getPosition(), Vec2(10, 20)) << c.type;
        ASSERT_NE(item->getSprite(), nullptr) << c.type;
        EXPECT_EQ(item->getSprite()->getTextureName(), "GameGiftItemRes/gameGift_" + std::to_string(c.type) + ".png");
        EXPECT_EQ(item->getChildren().size(), 1u) << c.type;
    }
    // Counted after the catalogue loop. No frame runs until the second count, so the pool cannot
    // free an item in between and hide a new one.
    const long alive = Ref::liveObjects();
    for (int type : {0, 150, 202, 4, 99, 199, -1}) EXPECT_EQ(make(type, Vec2(1, 1)), nullptr) << type;
    EXPECT_EQ(Ref::liveObjects(), alive);  // nothing made for them

    // The base class stands for no gift, by a reference that outlives the call.
    GameGiftItem* husky = GameGiftHusky::create();
    // The qualified call skips the override in GameGiftHusky and so reaches the base version.
    const ENGameGiftItemType& none = husky->GameGiftItem::getGiftType();
    EXPECT_EQ(none, 0);
    EXPECT_EQ(&none, &GameGiftItem::kNoGiftType);
}

TEST_F(GameGiftItemTest, TheItemReportsItsPicturesSizeAndBindsOnePictureAtATime) {
    GameGiftItem* item = GameGiftVilla::create();
    // The item's own size differs from both pictures' sizes. It stays hidden while a picture is
    // bound and shows again after bindSprite(nullptr).
    item->setContentSize(Size(5, 6));
    Sprite* first = item->getSprite();
    first->setContentSize(Size(80, 90));
    EXPECT_EQ(item->getContentSize(), Size(80, 90));

    Sprite* second = Sprite::create("GameGiftItemRes/gameGift_103.png");
    second->setContentSize(Size(30, 40));
    // Binding the second picture takes the first off the item, which may drop its last reference,
    // yet its parent is read afterwards.
    first->retain();
    item->bindSprite(second);
    ASSERT_EQ(item->getChildren().size(), 1u);
    EXPECT_EQ(item->getChildren().at(0), second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(item->getContentSize(), Size(30, 40));
    first->release();

    item->bindSprite(nullptr);
    EXPECT_TRUE(item->getChildren().empty());
    EXPECT_EQ(item->getSprite(), nullptr);
    EXPECT_EQ(item->getContentSize(), Size(5, 6));
}

TEST_F(GameGiftItemTest, PopFlightAndFadeRunOnTheClock) {
    GameGiftItem* popped = onScene(make(1));
    GameGiftItem* intelligent = onScene(make(201));
    GameGiftItem* flying = onScene(make(103));
    GameGiftItem* fading = onScene(make(2));
    int landings = 0;
    popped->showAnimation();
    intelligent->showAnimation();
    // The callback holds landings by reference, so the counter has to outlive the flight. It is
    // read until the end of the test.
    flying->showToAnimation(Vec2(400, 45), [&landings] { ++landings; });
    fading->hideAnimation();
    // No frame has run yet: pop and flight hide the item at the start and let their first step
    // show it.
    for (GameGiftItem* item : {popped, intelligent, flying}) EXPECT_FALSE(item->isVisible());

    advance(0.2);
    for (GameGiftItem* item : {popped, intelligent}) {
        EXPECT_TRUE(item->isVisible());
        EXPECT_FLOAT_EQ(item->getScaleX(), 2.0f);
    }
    advance(0.25);  // 0.45 s: the pop is over
    for (GameGiftItem* item : {popped, intelligent}) {
        EXPECT_FLOAT_EQ(item->getScaleX(), 1.0f);
        EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
    }
    advance(0.45);  // 0.9 s
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(fading->getParent(), scene);
    EXPECT_LT(fading->getSprite()->getOpacity(), 255);
    advance(0.15);  // 1.05 s
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(flying->getPosition(), Vec2(400, 45));
    // The flight shrinks the item to about a hundredth of its size and stops there, not at zero.
    EXPECT_NEAR(flying->getScaleX(), 0.01f, 1e-4);
    EXPECT_EQ(flying->getParent(), scene);  // removing it is the caller's task
    EXPECT_EQ(fading->getParent(), nullptr);
    EXPECT_FALSE(fading->isVisible());
    // The fade lowers the picture's opacity but restores it at the end, with the item itself
    // hidden by then.
    EXPECT_EQ(fading->getSprite()->getOpacity(), 255);
    // Another second makes sure that the landing callback does not run again.
    advance(1.0);
    EXPECT_EQ(landings, 1);
}

TEST_F(GameGiftItemTest, AnItemWithoutPictureLeavesAtOnceWhenFadedOrWiped) {
    GameGiftItem* egg = onScene(make(1));
    GameGiftItem* wiper = onScene(make(200));
    // With no picture there is nothing to fade or to play the wipe on, so the item must leave
    // within the call itself. The parents are checked before a frame runs, and the two frames
    // afterwards would bring out anything still scheduled.
    egg->bindSprite(nullptr);
    wiper->bindSprite(nullptr);
    egg->hideAnimation();
    wiper->showAnimation();
    EXPECT_EQ(egg->getParent(), nullptr);
    EXPECT_EQ(wiper->getParent(), nullptr);
    runFrames(2);
}

// The wipers play the same cached animation, so each must react to its own run and not to
// another's. The starts lie 0.5 s apart and the last frame shows 14/15 s, about 0.93 s, after a
// start: the first wiper leaves by 1.0 s, the second, due at about 1.43 s, by 1.5 s.
TEST_F(GameGiftItemTest, EachWiperRemovesItselfWhenItsOwnLastFrameShows) {
    FrameEvents* events = FrameEvents::getInstance();
    const size_t listeners = events->getListenerCount();
    GameGiftItem* first = onScene(make(200, Vec2(360, 420)), 500);
    first->showAnimation();
    first->showAnimation();  // a second start: still one listener, the wipe from the start
    EXPECT_EQ(events->getListenerCount(), listeners + 1);
    advance(0.5);
    GameGiftItem* second = onScene(make(200, Vec2(360, 420)), 500);
    second->showAnimation();
    second->showAnimation();
    EXPECT_EQ(events->getListenerCount(), listeners + 2);
    ASSERT_NE(lastWipeFrame(), nullptr);
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation(GameGiftWiper::kAnimationName)->getFrames().size(), 15u);
    advance(0.4);
    EXPECT_EQ(first->getParent(), scene);
    advance(0.1);  // 1 s after the first start: its last frame (14/15 s) has shown
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), scene);
    advance(0.5);
    EXPECT_EQ(second->getParent(), nullptr);
    // Four starts but two log lines: restarting a wipe replaced the earlier run, so it did not
    // finish twice.
    EXPECT_EQ(LogSink::count("动作完成啦"), 2u);

    // The cached animation lost its mark: the next wiper marks frame 14 again.
    lastWipeFrame()->setUserInfo(ValueMap());
    GameGiftItem* third = onScene(make(200, Vec2(360, 420)), 500);
    third->showAnimation();
    EXPECT_TRUE(marksCompletion(lastWipeFrame()));
    advance(1.0);
    EXPECT_EQ(third->getParent(), nullptr);

    // Released here and not in TearDown, so that the destructors run while their listeners and log
    // lines can still be checked. Emptying the list keeps TearDown from releasing the items again.
    for (GameGiftItem* item : kept) item->release();
    kept.clear();
    runFrames(1);
    // Their frame listeners went with them.
    EXPECT_EQ(events->getListenerCount(), listeners);
    EXPECT_EQ(LogSink::count("雨刷器 ~GameGiftWiper()"), 3u);
}

TEST_F(GameGiftItemTest, TheJunkBirdSaysGoodbye) {
    GameGiftItem* bird = make(100);
    // Retain and release cancel out, which leaves the pool's reference as the one keeping the bird
    // alive until the next frame.
    bird->retain();
    bird->release();
    EXPECT_FALSE(LogSink::contains("菜菜鸟~GameGiftJunkBird()"));
    runFrames(1);  // the pool lets it go
    EXPECT_TRUE(LogSink::contains("菜菜鸟~GameGiftJunkBird()"));
}

}  // namespace
