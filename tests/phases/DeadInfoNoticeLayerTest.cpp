/*
 * Tests the death notice as a two-step protocol: setupDeadSeatId stores up to two seats, then
 * setVisible(true) arranges the heads from them and starts the sound and the animation. Hiding the
 * layer clears both seats, so each night needs a new setup. The fixture finds the three heads by
 * tag and reads the displayed seat back from the name of the number picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "DeadInfoNoticeLayer.h"
#include "engine/Engine.h"
#include "PhaseTest.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

class DeadInfoNoticeLayerTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        // Every seat starts without a picture of its own; tests about pictures overwrite single
        // seats afterwards.
        for (int seat = 0; seat < PlayerData::SEAT_COUNT; ++seat) PlayerData::allPlayerImg[seat] = "nopic";
        layer = addHidden(DeadInfoNoticeLayer::create(), 2);
        container = layer->findChildByName("s_deadHead");
        ASSERT_NE(container, nullptr);
        // The heads are told apart by tag alone, because each of them contains children with the
        // same names.
        centre = container->getChildByTag(660);
        left = container->getChildByTag(661);
        right = container->getChildByTag(662);
        noDeath = layer->findChildByName("i_noDeadInfo");
        ASSERT_TRUE(centre && left && right && noDeath);
    }
    // The seat number a head shows, 0 when hidden.
    static int shownNumber(Node* head) {
        // Zero is free to mean hidden because displayed numbers start at 1.
        if (!head->isVisible()) return 0;
        auto* number = dynamic_cast<Sprite*>(head->findChildByName("s_headNumber"));
        const std::string& picture = number->getTextureName();
        const std::string prefix = "commonImage/mgs_number_";
        // A picture that is not a seat number gives -1, which matches no expected value in the
        // table and so fails the comparison.
        if (picture.rfind(prefix, 0) != 0) return -1;
        // stoi stops at the first character that is not a digit: "12.png" gives 12.
        return std::stoi(picture.substr(prefix.size()));
    }
    static std::string headPicture(Node* head) {
        return dynamic_cast<ui::ImageView*>(head->findChildByName("i_headImage"))->getTextureName();
    }

    DeadInfoNoticeLayer* layer = nullptr;
    Node* container = nullptr;
    Node *centre = nullptr, *left = nullptr, *right = nullptr, *noDeath = nullptr;
};

TEST_F(DeadInfoNoticeLayerTest, TheThreeHeadsAreBuiltHiddenInTheirPlaces) {
    // Positions are relative to the container: one head in the middle for a single death, or a
    // pair 70 units to either side.
    EXPECT_EQ(centre->getPosition(), Vec2(0, 0));
    EXPECT_EQ(left->getPosition(), Vec2(-70, 0));
    EXPECT_EQ(right->getPosition(), Vec2(70, 0));
    for (Node* head : {centre, left, right}) {
        EXPECT_FALSE(head->isVisible());
        auto* frame = dynamic_cast<Sprite*>(head->findChildByName("s_headKuang"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getTextureName(), "DeadInfoLayer/dil_deadHeadKuang.png");
    }
    EXPECT_FALSE(noDeath->isVisible());
    // -1 stands for no seat, since 0 is a valid one.
    EXPECT_EQ(layer->getFirstSeat(), -1);
    EXPECT_EQ(layer->getSecondSeat(), -1);
}

TEST_F(DeadInfoNoticeLayerTest, TheSeatPairsDecideWhatShows) {
    struct Case {
        int first, second;
        bool noDeathShown;
        int centre, left, right;  // seat numbers shown, 0: hidden
    };
    // Two different seats fill left and right in the order given: 3 and 7 show 4 and 8. The same
    // seat twice counts as one death and uses the centre head, as does a single seat in either
    // position. Only when both are -1 does the no-death picture show.
    for (const Case& c : {
             Case{-1, -1, true, 0, 0, 0},
             Case{3, -1, false, 4, 0, 0},
             Case{3, 3, false, 4, 0, 0},
             Case{3, 7, false, 0, 4, 8},
             Case{-1, 7, false, 8, 0, 0},  // a single death given second still shows
             Case{0, 11, false, 0, 1, 12},
         }) {
        layer->setupDeadSeatId(c.first, c.second);
        layer->setVisible(true);
        std::string where = "(" + std::to_string(c.first) + ", " + std::to_string(c.second) + ")";
        EXPECT_EQ(noDeath->isVisible(), c.noDeathShown) << where;
        EXPECT_EQ(shownNumber(centre), c.centre) << where;
        EXPECT_EQ(shownNumber(left), c.left) << where;
        EXPECT_EQ(shownNumber(right), c.right) << where;
        layer->setVisible(false);
        // Hiding resets the stored seats as well as the pictures, so one case cannot leak into the
        // next.
        EXPECT_EQ(layer->getFirstSeat(), -1) << where;
        EXPECT_EQ(layer->getSecondSeat(), -1) << where;
        EXPECT_FALSE(centre->isVisible() || left->isVisible() || right->isVisible() || noDeath->isVisible()) << where;
    }
}

TEST_F(DeadInfoNoticeLayerTest, SeatsOutsideTheTableLeaveTheStoredSeat) {
    // The two arguments are judged separately: 12 is outside 0 to 11 and leaves the first seat at
    // -1, while 5 is accepted as the second.
    layer->setupDeadSeatId(12, 5);
    EXPECT_EQ(layer->getFirstSeat(), -1);
    EXPECT_EQ(layer->getSecondSeat(), 5);
    // Now 2 is accepted and -7 is not, so the 5 from the previous call survives.
    layer->setupDeadSeatId(2, -7);
    EXPECT_EQ(layer->getFirstSeat(), 2);
    EXPECT_EQ(layer->getSecondSeat(), 5);
    // -2 and 40 change nothing, while -1 is a legal value that clears a seat. The setter returns
    // the layer, which allows the chained call.
    layer->setupDeadSeatId(-2, 40)->setupDeadSeatId(-1, -1);
    EXPECT_EQ(layer->getFirstSeat(), -1);
    EXPECT_EQ(layer->getSecondSeat(), -1);
}

TEST_F(DeadInfoNoticeLayerTest, ShowingPlaysTheDeathSoundAndTheAnimationOnce) {
    Timeline* timeline = layer->getTimeline();
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isPlaying());
    // Without any death the sound and the animation still play.
    layer->setupDeadSeatId(-1, -1);
    // Empties the record so that the list below holds only what showing the layer played.
    clearEffects();
    layer->setVisible(true);
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/diemessage.mp3"}));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentAnimationName(), "DeadInfoAnimation");
    // Longer than one run of the animation; a looping one would still be playing afterwards.
    advance(3);
    EXPECT_FALSE(timeline->isPlaying());  // once, not looped
}

TEST_F(DeadInfoNoticeLayerTest, PlayersWithoutAPictureGetTheDefaultHead) {
    PlayerData::allPlayerImg[3] = "nopic";
    PlayerData::allPlayerImg[7] = "";
    // Two different seats put both players in the side heads, so both fall-backs are seen in one
    // showing.
    layer->setupDeadSeatId(3, 7);
    layer->setVisible(true);
    EXPECT_EQ(headPicture(left), "commonImage/definedHead_100.png");
    EXPECT_EQ(headPicture(right), "commonImage/definedHead_100.png");
}

TEST_F(DeadInfoNoticeLayerTest, ABuiltInHeadIsShownThroughTheWebImageLoader) {
    // A bare file name, which the layer resolves to the PersonalInfoLayer folder.
    PlayerData::allPlayerImg[4] = "cph_head_1.png";
    layer->setupDeadSeatId(4, -1);
    layer->setVisible(true);
    EXPECT_EQ(headPicture(centre), "PersonalInfoLayer/cph_head_1.png");
}

}  // namespace
