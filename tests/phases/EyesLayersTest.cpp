/*
 * Pins down how the two full-screen notices of night and dawn differ in their fades.
 * CloseEyesLayer ignores a repeated state 1 and runs nothing when told to hide while hidden;
 * OpenEyesLayer starts over on every 15 and runs its fade-out even when hidden. The tests read the
 * opacity and the number of running actions from the layer's first child.
 */
#include <gtest/gtest.h>

#include "CloseEyesLayer.h"
#include "engine/Engine.h"
#include "OpenEyesLayer.h"
#include "PhaseTest.h"

using namespace engine;

namespace {

class EyesLayersTest : public phasetest::PhaseTest {
protected:
    template <class T>
    static Node* rootOf(T* layer) {
        // The first child carries the fade. Null for a layer without children, which the tests
        // assert on before using it.
        return layer->getChildren().empty() ? nullptr : layer->getChildren().front();
    }
};

TEST_F(EyesLayersTest, NightFallsWithAFadeAndStateOneTwiceDoesNotFadeAgain) {
    auto* layer = addHidden(CloseEyesLayer::create());
    Node* root = rootOf(layer);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(LogSink::contains("CloseEyesLayer create success"));

    layer->updateGameState(1);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(root->getOpacity(), 0);
    advance(0.5);
    layer->updateGameState(1);  // told again while fading in
    // The repeat sets full opacity at once, but the first fade is left running, which is why one
    // action is still counted.
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);  // only the first fade
    finishFade();
    layer->updateGameState(1);
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(root->getOpacity(), 255);

    layer->updateGameState(2);
    advance(0.5);
    EXPECT_TRUE(layer->isVisible());  // visible while it fades out
    finishFade();
    EXPECT_FALSE(layer->isVisible());

    layer->updateGameState(3);  // hidden already: nothing runs
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(EyesLayersTest, DawnRestartsItsFadeWhenToldFifteenAgainAndFadesOutEvenWhenHidden) {
    auto* layer = addHidden(OpenEyesLayer::create());
    Node* root = rootOf(layer);
    ASSERT_NE(root, nullptr);

    layer->updateGameState(15);
    finishFade();
    EXPECT_EQ(root->getOpacity(), 255);
    layer->updateGameState(15);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(root->getOpacity(), 0);  // from transparent again
    finishFade();
    EXPECT_EQ(root->getOpacity(), 255);

    layer->updateGameState(16);
    finishFade();
    EXPECT_FALSE(layer->isVisible());
    layer->updateGameState(2);  // hidden: the fade-out runs anyway and ends hidden
    // The fade-out starts from full opacity although nothing is on screen.
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
    finishFade();
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(EyesLayersTest, DestructorsLogTheirClass) {
    {
        Layer* holder = Layer::create();
        // Paired with the release below, so the holder outlives the calls in between.
        holder->retain();
        holder->addChild(CloseEyesLayer::create());
        holder->addChild(OpenEyesLayer::create());
        holder->release();
    }
    // Destruction may wait for the end of the frame, so the logs are read only after one has run.
    runFrames(1);
    EXPECT_TRUE(LogSink::contains("CloseEyesLayer 析构函数"));
    EXPECT_TRUE(LogSink::contains("OpenEyesLayer 析构函数"));
}

}  // namespace
