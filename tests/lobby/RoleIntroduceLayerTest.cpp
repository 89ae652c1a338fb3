#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RoleIntroduceLayer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 30;

class RoleIntroduceLayerTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        roles = RoleIntroduceLayer::create();
        ASSERT_NE(roles, nullptr);
        scene->addChild(roles, 2);
        runFrames(1);
    }

    Sprite* sprite(const char* name) const { return dynamic_cast<Sprite*>(roles->getRootNode()->findChildByName(name)); }
    ui::ScrollView* list() const { return roles->getScrollView(); }
    ui::Button* button(int index) const { return roles->getRoleButton(index); }
    bool tapRole(int index) { return testsupport::pressByName("roleBtn_" + std::to_string(index + 1), list()); }
    void expectSelected(int index) {
        EXPECT_EQ(roles->getSelectedIndex(), index);
        for (int i = 0; i < RoleIntroduceLayer::kRoleCount; ++i) EXPECT_EQ(button(i)->isEnabled(), i != index) << i;
    }

    RoleIntroduceLayer* roles = nullptr;
};

TEST_F(RoleIntroduceLayerTest, ShowsTheProphetFirstWithItsButtonDisabled) {
    EXPECT_EQ(sprite("s_roleImage")->getTextureName(), "CourseExplainLayer/ril_prophet.png");
    EXPECT_EQ(sprite("s_roleTxt")->getTextureName(), "CourseExplainLayer/ril_txt_prophet.png");
    EXPECT_FALSE(sprite("s_roleHideImage")->isVisible());
    expectSelected(0);
    for (int i = 0; i < RoleIntroduceLayer::kRoleCount; ++i) EXPECT_EQ(button(i)->getTag(), 101 + i);
    EXPECT_EQ(list()->getScrollBarOpacity(), 0);
    EXPECT_FLOAT_EQ(list()->getScrolledPercentVertical(), 0);
}

TEST_F(RoleIntroduceLayerTest, TheVillagerCrossFadesInAndItsDescriptionSlidesOutAndBack) {
    list()->jumpToPercentVertical(50);  // the villager's button in view
    Sprite* image = sprite("s_roleImage");
    Sprite* previous = sprite("s_roleHideImage");
    Sprite* text = sprite("s_roleTxt");
    ASSERT_TRUE(tapRole(5));
    ASSERT_EQ(button(5)->getTag(), 106);
    expectSelected(5);
    EXPECT_EQ(image->getTextureName(), "CourseExplainLayer/ril_min.png");
    EXPECT_EQ(image->getOpacity(), 0);
    EXPECT_TRUE(previous->isVisible());
    EXPECT_EQ(previous->getTextureName(), "CourseExplainLayer/ril_prophet.png");
    EXPECT_EQ(previous->getOpacity(), 255);

    // An action's first frame starts its clock: each mark is one frame later.
    advance(0.2 + kFrame);
    EXPECT_GT(text->getPositionX(), 1045);
    EXPECT_LT(text->getPositionX(), 1500);
    advance(0.2);
    EXPECT_NEAR(text->getPositionX(), 1500, 0.5);
    EXPECT_EQ(text->getPositionY(), 340);
    advance(0.1);  // halfway through the fade
    EXPECT_NEAR(image->getOpacity(), 128, 10);
    EXPECT_NEAR(previous->getOpacity(), 128, 10);
    EXPECT_EQ(text->getTextureName(), "CourseExplainLayer/ril_txt_min.png");
    advance(0.3);
    EXPECT_EQ(text->getPosition(), Vec2(1045, 340));
    EXPECT_TRUE(previous->isVisible());
    advance(0.2);
    EXPECT_EQ(image->getOpacity(), 255);
    EXPECT_FALSE(previous->isVisible());
    EXPECT_EQ(previous->getOpacity(), 255);  // ready for the next change

    // The selected role's button takes no tap; the prophet's does again.
    EXPECT_FALSE(tapRole(5));
    list()->jumpToPercentVertical(0);
    ASSERT_TRUE(tapRole(0));
    expectSelected(0);
    EXPECT_EQ(image->getTextureName(), "CourseExplainLayer/ril_prophet.png");
}

TEST_F(RoleIntroduceLayerTest, ARoleTapScrollsItsNeighboursIntoView) {
    // The shipped list: a view 500 high over 1200, the buttons 130 apart from
    // y 1130 down to 90; 0 % is the top.
    struct Case {
        float startPercent;
        int index;
        float endPercent;  // negative: no scrolling
        const char* logged;  // the percentage line, when one is written
    };
    const Case cases[] = {
        {8, 0, 0, nullptr},                      // the first role: to the top
        {90, 8, 100, nullptr},                   // the last role: to the bottom
        {0, 3, 22.857f, "percent ===== 22.857"},  // the next button's lower part is below the view
        {100, 5, 74.286f, nullptr},              // the previous button's upper part is above it
        {100, 6, 92.857f, nullptr},
        {0, 1, -1, nullptr},                     // both neighbours in view
        {100, 7, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " from " + std::to_string(c.startPercent) + " %");
        list()->jumpToPercentVertical(c.startPercent);
        if (roles->getSelectedIndex() == c.index) roles->setupIntroduce(c.index == 0 ? 1 : 0, false);
        LogSink::clear();
        ASSERT_TRUE(tapRole(c.index));
        EXPECT_EQ(roles->getSelectedIndex(), c.index);
        const bool scrolls = c.endPercent >= 0;
        EXPECT_EQ(LogSink::count("percent ===== "), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(LogSink::contains(c.logged));
        }
        // Halfway after half the time, at an even pace (give or take the one
        // frame that 0.25 s is not a multiple of).
        advance(0.25 + kFrame);
        const float halfway = scrolls ? (c.startPercent + c.endPercent) / 2 : c.startPercent;
        const float oneFrame = scrolls ? std::fabs(c.endPercent - c.startPercent) * kFrame / 0.5 : 0;
        EXPECT_NEAR(list()->getScrolledPercentVertical(), halfway, oneFrame + 0.01);
        advance(0.25);
        EXPECT_NEAR(list()->getScrolledPercentVertical(), scrolls ? c.endPercent : c.startPercent, 0.01);
        advance(0.5);
    }
}

TEST_F(RoleIntroduceLayerTest, IndexesOutsideTheRolesChangeNothing) {
    list()->jumpToPercentVertical(40);
    auto expectUnchanged = [&] {
        expectSelected(0);
        EXPECT_EQ(sprite("s_roleImage")->getTextureName(), "CourseExplainLayer/ril_prophet.png");
        EXPECT_EQ(sprite("s_roleTxt")->getTextureName(), "CourseExplainLayer/ril_txt_prophet.png");
        EXPECT_FALSE(sprite("s_roleHideImage")->isVisible());
        EXPECT_EQ(sprite("s_roleTxt")->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(list()->getScrolledPercentVertical(), 40);
    };
    for (int index : {-1, 9, 100}) {
        roles->setupIntroduce(index, true);
        roles->adjustScrollviewContentOffY(index);
        advance(0.5);
        expectUnchanged();
    }
    // A button carrying a tag outside 101 to 109.
    button(3)->setTag(110);
    ASSERT_TRUE(tapRole(3));
    advance(0.5);
    expectUnchanged();
}

// A list short enough to fit has nothing to scroll, and no range to divide by.
TEST_F(RoleIntroduceLayerTest, AListThatFitsDoesNotScroll) {
    list()->setInnerContainerSize(list()->getContentSize());
    const Vec2 inner = list()->getInnerContainerPosition();
    for (int index = 0; index < RoleIntroduceLayer::kRoleCount; ++index) {
        LogSink::clear();
        roles->adjustScrollviewContentOffY(index);
        EXPECT_EQ(list()->getInnerContainer()->getNumberOfRunningActions(), 0u) << index;
        EXPECT_FALSE(LogSink::contains("percent ===== ")) << index;
        advance(0.5);
        EXPECT_EQ(list()->getInnerContainerPosition(), inner) << index;
    }
}

TEST_F(RoleIntroduceLayerTest, LoadsItsPicturesInTheBackgroundAndDropsThemWhenFreed) {
    auto* cache = TextureCache::getInstance();
    roles->removeFromParent();
    cache->removeAllTextures();
    runFrames(1);

    auto* fresh = RoleIntroduceLayer::create();
    ASSERT_NE(fresh, nullptr);
    fresh->retain();
    // The two shown at once are in; the other sixteen come over the next frames.
    EXPECT_EQ(cache->getTextureCount(), 2u);
    EXPECT_EQ(cache->getPendingBackgroundImageCount(), 18u);
    runFrames(10);
    EXPECT_EQ(cache->getPendingBackgroundImageCount(), 0u);
    EXPECT_EQ(cache->getTextureCount(), 18u);
    for (const char* picture : RoleIntroduceLayer::kRolePictures) EXPECT_NE(cache->getTextureForKey(picture), nullptr);
    for (const char* picture : RoleIntroduceLayer::kDescriptionPictures) {
        EXPECT_NE(cache->getTextureForKey(picture), nullptr);
    }

    fresh->release();
    EXPECT_EQ(cache->getTextureCount(), 0u);

    // Freed before its pictures came in: none of them arrives later.
    auto* early = RoleIntroduceLayer::create();
    early->retain();
    early->release();
    runFrames(10);
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

}  // namespace
