/*
 * Checks the shared helpers of the phase layers: fading in and out, the player's own life state,
 * work queued for the next frame and the creation log. Visibility sits on the layer while the fade
 * runs on its root, so the tests read both, along with the number of running actions. ProbeLayer
 * records its hooks in order, which shows whether a call really changed the visibility. Fades need
 * the running scene and an advanced clock to progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KZGameUpdateDelegate.h"
#include "KZLayer.h"
#include "PhaseLayerFrame.h"
#include "PhaseTest.h"

using namespace engine;

namespace {

// A layer with a designer-like root that records its hooks.
class ProbeLayer : public KZLayer {
public:
    // Passing false leaves root null, for the case with nothing to fade. The layer is
    // autoreleased, so it needs a parent to stay alive; addHidden() gives it one at once.
    static ProbeLayer* create(bool withRoot = true) {
        auto* layer = new ProbeLayer();
        layer->init();
        if (withRoot) {
            layer->root = Node::create();
            layer->addChild(layer->root);
        }
        layer->autorelease();
        return layer;
    }
    void viewWillAppear() override { calls.push_back("willAppear"); }
    void viewDidAppear() override { calls.push_back("didAppear"); }
    void viewWillDisappear() override { calls.push_back("willDisappear"); }
    void viewDidDisappear() override { calls.push_back("didDisappear"); }

    Node* root = nullptr;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class PhaseLayerFrameTest : public phasetest::PhaseTest {
protected:
    ProbeLayer* probe(bool withRoot = true) {
        auto* layer = addHidden(ProbeLayer::create(withRoot));
        // Hiding and adding the layer may already run hooks, so the list is emptied to let a test
        // see only its own.
        layer->calls.clear();
        return layer;
    }
};

// Both appear hooks run as soon as the layer becomes visible, not at the end of the fade. The
// total of two calls at the end proves that the repeated shows ran none.
TEST_F(PhaseLayerFrameTest, ShowFadesAHiddenLayerInOnceAndOnlyResetsOpacityWhenVisible) {
    ProbeLayer* layer = probe();
    PhaseLayerFrame::showAnimation(layer, layer->root);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->root->getOpacity(), 0);
    EXPECT_EQ(layer->calls, (Calls{"willAppear", "didAppear"}));
    // Halfway through the 1.0 s fade the opacity must lie strictly between its ends, which rules
    // out a jump.
    advance(0.5);
    EXPECT_GT(layer->root->getOpacity(), 0);
    EXPECT_LT(layer->root->getOpacity(), 255);

    // Shown again while fading in: full opacity at once, no second fade.
    PhaseLayerFrame::showAnimation(layer, layer->root);
    EXPECT_EQ(layer->root->getOpacity(), 255);
    // The first fade is left running rather than replaced; a second one would make this 2.
    EXPECT_EQ(layer->root->getNumberOfRunningActions(), 1u);
    finishFade();
    EXPECT_EQ(layer->root->getOpacity(), 255);
    EXPECT_EQ(layer->root->getNumberOfRunningActions(), 0u);
    PhaseLayerFrame::showAnimation(layer, layer->root);
    EXPECT_EQ(layer->root->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(layer->calls.size(), 2u);
}

TEST_F(PhaseLayerFrameTest, HideFadesAVisibleLayerOutThenHidesItAndLeavesAHiddenOneAlone) {
    ProbeLayer* layer = probe();
    PhaseLayerFrame::hideAnimation(layer, layer->root);  // hidden: nothing
    EXPECT_EQ(layer->root->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(layer->calls.empty());

    layer->setVisible(true);
    // An odd starting value shows that hiding first resets the root to 255 and fades from there,
    // not from 40.
    layer->root->setOpacity(40);
    layer->calls.clear();
    PhaseLayerFrame::hideAnimation(layer, layer->root);
    EXPECT_EQ(layer->root->getOpacity(), 255);
    advance(0.5);
    EXPECT_TRUE(layer->isVisible());  // visible while it fades out
    EXPECT_LT(layer->root->getOpacity(), 255);
    finishFade();
    EXPECT_FALSE(layer->isVisible());
    // The root stays transparent after the fade, so a later show has to set its opacity again.
    EXPECT_EQ(layer->root->getOpacity(), 0);
    EXPECT_EQ(layer->calls, (Calls{"willDisappear", "didDisappear"}));
}

// Unlike the plain pair, these begin the fade from its starting opacity whatever the layer's
// state. On an already hidden layer the fade out still runs to its end, but no hook fires.
TEST_F(PhaseLayerFrameTest, RestartVariantsIgnoreTheVisibility) {
    ProbeLayer* layer = probe();
    PhaseLayerFrame::restartShowAnimation(layer, layer->root);
    finishFade();
    EXPECT_EQ(layer->root->getOpacity(), 255);
    PhaseLayerFrame::restartShowAnimation(layer, layer->root);  // visible: from transparent again
    EXPECT_EQ(layer->root->getOpacity(), 0);
    EXPECT_EQ(layer->root->getNumberOfRunningActions(), 1u);
    finishFade();

    layer->setVisible(false);
    layer->calls.clear();
    PhaseLayerFrame::restartHideAnimation(layer, layer->root);  // hidden: the fade still runs
    EXPECT_EQ(layer->root->getOpacity(), 255);
    EXPECT_EQ(layer->root->getNumberOfRunningActions(), 1u);
    finishFade();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(layer->calls.empty());  // no change of visibility, no hook
}

// Walks through the four pairs of visible and animated. Without animation the change is immediate
// and the root ends at 255, even when hiding, so the layer is not left transparent.
TEST_F(PhaseLayerFrameTest, SetupVisibleAtOnceOrAnimated) {
    ProbeLayer* layer = probe();
    layer->root->setOpacity(10);
    PhaseLayerFrame::setupVisible(layer, layer->root, true, false);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->root->getOpacity(), 255);
    EXPECT_EQ(layer->root->getNumberOfRunningActions(), 0u);

    PhaseLayerFrame::setupVisible(layer, layer->root, false, true);
    EXPECT_TRUE(layer->isVisible());
    finishFade();
    EXPECT_FALSE(layer->isVisible());

    PhaseLayerFrame::setupVisible(layer, layer->root, true, true);
    EXPECT_EQ(layer->root->getOpacity(), 0);
    finishFade();
    EXPECT_EQ(layer->root->getOpacity(), 255);

    PhaseLayerFrame::setupVisible(layer, layer->root, false, false);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->root->getOpacity(), 255);
}

// Without a root there is nothing to fade, so visibility must change within the call; no time is
// advanced between the steps.
TEST_F(PhaseLayerFrameTest, ALayerWithoutRootShowsAndHidesAtOnce) {
    ProbeLayer* layer = probe(false);
    PhaseLayerFrame::showAnimation(layer, nullptr);
    EXPECT_TRUE(layer->isVisible());
    PhaseLayerFrame::hideAnimation(layer, nullptr);
    EXPECT_FALSE(layer->isVisible());
    PhaseLayerFrame::restartShowAnimation(layer, nullptr);
    EXPECT_TRUE(layer->isVisible());
    PhaseLayerFrame::restartHideAnimation(layer, nullptr);
    EXPECT_FALSE(layer->isVisible());
}

// Alive and dead are not opposites here: for seats -1 and 12, outside the valid 0 to 11, both
// answers are false. Code that needs a living player must therefore not rely on "not dead".
TEST_F(PhaseLayerFrameTest, OwnSeatLifeCountsOnlyForASeatOfTheTable) {
    struct Case {
        int seat;
        bool dead;
        bool alive;
        bool isDead;
    };
    for (const Case& c : {Case{3, false, true, false}, Case{3, true, false, true}, Case{-1, false, false, false},
                          Case{12, false, false, false}, Case{11, true, false, true}}) {
        PlayerData::resetAll();
        seat(c.seat, PlayerData::IDENTITY_VILLAGER, c.dead);
        EXPECT_EQ(PhaseLayerFrame::isSelfAlive(), c.alive) << "seat " << c.seat << " dead " << c.dead;
        EXPECT_EQ(PhaseLayerFrame::isSelfDead(), c.isDead) << "seat " << c.seat << " dead " << c.dead;
    }
}

TEST_F(PhaseLayerFrameTest, QueuedWorkRunsOnlyWhileItsOwnerLives) {
    int runs = 0;
    {
        // The inner block sets the owner's lifetime. The second task is queued just before the
        // owner is destroyed, so the next frame must drop it and the count stays at 1.
        PhaseLayerFrame::Liveness alive;
        alive.runOnMainThread([&runs] { ++runs; });
        EXPECT_EQ(runs, 0);  // not before the next frame
        runFrames(1);
        EXPECT_EQ(runs, 1);
        alive.runOnMainThread([&runs] { ++runs; });
    }  // the owner goes in the same frame
    runFrames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(PhaseLayerFrameTest, CreationIsLoggedByClassName) {
    PhaseLayerFrame::logCreated("CloseEyesLayer");
    EXPECT_TRUE(LogSink::contains("CloseEyesLayer create success"));
}

}  // namespace
