/*
 * Checks which picture a role card gets and how the card is dealt face down and turned up. Each
 * test builds its layer through make(), drives it with updateGameState() or openCard(), and moves
 * time on with advance(). State 0 shows the card and starts the flip, and state 1 hides it. The
 * advanced times add up within a test, so a check holds only after the exact steps before it.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "IdentityShowLayer.h"
#include "PhaseTest.h"

using namespace engine;

namespace {

class IdentityShowLayerTest : public phasetest::PhaseTest {
protected:
    // Overwrites all three pointers, so a test can call it again for the next card. front and back
    // become null when the child is not found or is no Sprite, which is why tests assert them
    // before the first use.
    IdentityShowLayer* make(int identity) {
        layer = addHidden(IdentityShowLayer::create(identity), 1);
        front = dynamic_cast<Sprite*>(layer->findChildByName("s_identity"));
        back = dynamic_cast<Sprite*>(layer->findChildByName("s_identity_back"));
        return layer;
    }
    IdentityShowLayer* layer = nullptr;
    Sprite* front = nullptr;
    Sprite* back = nullptr;
};

TEST_F(IdentityShowLayerTest, TheFrontShowsThePictureOfTheRoleAndUnknownCodesKeepTheDesignersPicture) {
    struct Case {
        int identity;
        const char* picture;
        // The code is reported back even when it has no picture: 7 stays 7, and -1 passed to
        // create() stays -1.
        int stored;
    };
    // Also the picture of code 1, so the row for 1 cannot tell a picture that was set from one
    // left as designed.
    const char* designed = "IdentityShowLayer/isl_id_min.png";
    for (const Case& c : {Case{0, "IdentityShowLayer/isl_id_killing.png", 0},
                          Case{1, "IdentityShowLayer/isl_id_min.png", 1},
                          Case{2, "IdentityShowLayer/isl_id_hunter.png", 2},
                          Case{3, "IdentityShowLayer/isl_id_prophet.png", 3},
                          Case{4, "IdentityShowLayer/isl_id_warlock.png", 4},
                          Case{5, "IdentityShowLayer/isl_id_guard.png", 5},
                          Case{10, "IdentityShowLayer/isl_id_bear.png", 10},
                          Case{11, "IdentityShowLayer/isl_id_qiShi.png", 11},
                          Case{12, "IdentityShowLayer/isl_id_worfking.png", 12}, Case{7, designed, 7},
                          Case{13, designed, 13}, Case{-1, designed, -1}}) {
        make(c.identity);
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->getTextureName(), c.picture) << "identity " << c.identity;
        EXPECT_EQ(layer->getIdentity(), c.stored) << "identity " << c.identity;
    }
    // The card is set once: a later negative code changes nothing.
    make(3);
    layer->setupRoleIdentity(-4);
    EXPECT_EQ(layer->getIdentity(), 3);
    EXPECT_EQ(front->getTextureName(), "IdentityShowLayer/isl_id_prophet.png");
}

TEST_F(IdentityShowLayerTest, StateZeroShowsTheCardFaceDownAndItTurnsUpAfterOnePointEightSeconds) {
    make(PlayerData::IDENTITY_WITCH);
    ASSERT_NE(back, nullptr);
    layer->updateGameState(0);
    EXPECT_TRUE(layer->isVisible());  // at once, no fade
    EXPECT_FALSE(front->isVisible());
    // The flip rests for 0.8 s, turns the back away until 1.3 s and the front up until 1.8 s. The
    // checks at 0.7, 1.05, 1.45 and 1.9 s fall into each stage and past the end.
    advance(0.7);
    EXPECT_TRUE(back->isVisible());
    EXPECT_FLOAT_EQ(back->getScaleX(), 1.f);  // resting face down
    advance(0.35);                            // 1.05 s: the back is turning away
    EXPECT_TRUE(back->isVisible());
    EXPECT_LT(back->getScaleX(), 1.f);
    EXPECT_GT(back->getScaleX(), 0.f);
    advance(0.4);  // 1.45 s: the front is turning up
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(front->isVisible());
    EXPECT_LT(front->getScaleX(), 1.f);
    advance(0.45);  // past 1.8 s
    EXPECT_TRUE(front->isVisible());
    EXPECT_FLOAT_EQ(front->getScaleX(), 1.f);
    // The counts are unsigned, so a sum of zero means that neither side has an action left over.
    EXPECT_EQ(front->getNumberOfRunningActions() + back->getNumberOfRunningActions(), 0u);

    layer->updateGameState(1);
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(IdentityShowLayerTest, StateZeroTwiceDoesNotRestartTheFlip) {
    make(PlayerData::IDENTITY_VILLAGER);
    layer->updateGameState(0);
    advance(1.45);
    EXPECT_TRUE(front->isVisible());
    layer->updateGameState(0);
    EXPECT_TRUE(front->isVisible());  // a restart would hide the front again
    advance(1.0);
    EXPECT_FLOAT_EQ(front->getScaleX(), 1.f);
}

TEST_F(IdentityShowLayerTest, HiddenDuringTheFlipItHidesAtOnceAndStartsOverWhenShownAgain) {
    make(PlayerData::IDENTITY_WOLF);
    layer->updateGameState(0);
    advance(1.45);  // the front is turning up
    EXPECT_TRUE(front->isVisible());
    layer->updateGameState(1);
    EXPECT_FALSE(layer->isVisible());

    layer->updateGameState(0);
    EXPECT_FALSE(front->isVisible());  // the old turn stopped, the flip starts from the back
    // Still inside the 0.8 s rest. A leftover of the first turn would have brought the front up by
    // now.
    advance(0.5);
    EXPECT_TRUE(back->isVisible());
    EXPECT_FLOAT_EQ(back->getScaleX(), 1.f);
    EXPECT_FALSE(front->isVisible());
    advance(1.5);
    EXPECT_TRUE(front->isVisible());
    EXPECT_FLOAT_EQ(front->getScaleX(), 1.f);
}

TEST_F(IdentityShowLayerTest, ACardWithoutPictureStillFlips) {
    make(-1);
    layer->updateGameState(0);
    advance(2.0);
    EXPECT_TRUE(front->isVisible());
    EXPECT_EQ(front->getTextureName(), "IdentityShowLayer/isl_id_min.png");
}

TEST_F(IdentityShowLayerTest, OpenCardWithACustomDurationSplitsTheTurnInHalves) {
    make(PlayerData::IDENTITY_GUARD);
    // openCard() is called without updateGameState() here, so the test shows the layer itself.
    layer->setVisible(true);
    layer->openCard(3.0f);  // 0.8 s rest, 1.5 s away, 1.5 s up
    // The back is gone at 0.8 + 1.5 = 2.3 s, so 2.2 s and 2.5 s lie on either side of the change.
    // The last step reaches 4.0 s, past the end at 3.8 s.
    advance(2.2);
    EXPECT_TRUE(back->isVisible());
    advance(0.3);
    EXPECT_TRUE(front->isVisible());
    advance(1.5);
    EXPECT_FLOAT_EQ(front->getScaleX(), 1.f);
}

}  // namespace
