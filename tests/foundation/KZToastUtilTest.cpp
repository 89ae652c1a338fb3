/*
 * Follows a toast picture from being added to a parent until it removes itself, and checks its
 * place, draw order and opacity at chosen times. The tests move engine time on with advance. A
 * toast is still there 3.4 s after it was made and gone at 3.6 s, whether it has the default place
 * or a given one.
 */
#include <gtest/gtest.h>

#include "KZToastUtil.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

using testsupport::EngineTest;

class KZToastUtilTest : public EngineTest {
protected:
    engine::Scene* runScene() {
        auto* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // Lets the scene start running before a toast is added to it.
        runFrames(1);
        return scene;
    }
};

TEST_F(KZToastUtilTest, FadesInStaysFadesOutAndRemovesItself) {
    auto* scene = runScene();
    KZToastUtil::makeToast(scene, "commonImage/toast_zuanShiBuZu.png");
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* toast = dynamic_cast<engine::Sprite*>(scene->getChildren().at(0));
    ASSERT_NE(toast, nullptr);
    // The toast is read again after it has left the scene, so the test holds its own reference
    // until the release at the end.
    toast->retain();
    EXPECT_EQ(toast->getTextureName(), "commonImage/toast_zuanShiBuZu.png");
    EXPECT_EQ(toast->getLocalZOrder(), 296);
    EXPECT_EQ(toast->getPosition(), engine::Vec2(640, 100));
    EXPECT_EQ(toast->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(toast->getOpacity(), 0);

    // The fade-in is over by 0.6 s, so the opacity has gone from 0 to full.
    advance(0.6);
    EXPECT_EQ(toast->getOpacity(), 255);
    advance(1.8);  // 2.4 s: still held
    EXPECT_EQ(toast->getOpacity(), 255);
    EXPECT_EQ(toast->getParent(), scene);
    advance(0.5);  // 2.9 s: fading out
    EXPECT_LT(toast->getOpacity(), 255);
    EXPECT_GT(toast->getOpacity(), 0);
    EXPECT_EQ(toast->getParent(), scene);
    advance(0.7);  // 3.6 s: gone
    EXPECT_EQ(toast->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    toast->release();
}

TEST_F(KZToastUtilTest, TwoToastsOverlapAndEachGoesAfterItsOwnTime) {
    auto* scene = runScene();
    KZToastUtil::makeToast(scene, "commonImage/toast_a.png");
    advance(1.0);
    KZToastUtil::makeToast(scene, "commonImage/toast_b.png");
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    // A second toast is drawn at the same place and does not move the first.
    EXPECT_EQ(scene->getChildren().at(0)->getPosition(), scene->getChildren().at(1)->getPosition());
    // The second toast is only 2.6 s old here, so it must be the one child left.
    advance(2.6);  // 3.6 s after the first
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<engine::Sprite*>(scene->getChildren().at(0))->getTextureName(), "commonImage/toast_b.png");
    // Brings the second toast to 3.6 s as well.
    advance(1.0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(KZToastUtilTest, MissingPictureOrParentShowsNothing) {
    auto* scene = runScene();
    // An empty picture name or a null parent makes the call return without adding a child.
    KZToastUtil::makeToast(scene, "");
    KZToastUtil::makeToast(nullptr, "commonImage/toast_a.png");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(KZToastUtilTest, APlacedToastKeepsItsPositionAndOrderAndTheSameTiming) {
    auto* scene = runScene();
    KZToastUtil::makeToast(scene, "commonImage/toast_applySuccess.png", engine::Vec2(495, 100), 99);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    engine::Node* toast = scene->getChildren().at(0);
    EXPECT_EQ(toast->getPosition(), engine::Vec2(495, 100));
    EXPECT_EQ(toast->getLocalZOrder(), 99);
    // 3.4 s and then 3.6 s close in on the end of the toast from both sides, so a shorter or
    // longer life fails.
    advance(3.4);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    advance(0.2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
