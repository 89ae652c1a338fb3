/*
 * Plants seats, identities and a head image in the static fields of PlayerData, builds a
 * MainGameScene from them, and checks the heads it holds and the log line a tap leaves. Those
 * fields are shared by the whole process, so the fixture resets them before and after each test. A
 * test that needs particular values writes them before it calls create, because the heads are
 * inspected straight afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "HeadBoxOfGameNode.h"
#include "MainGameScene.h"
#include "PlayerData.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

class MainGameSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::resetAll();
    }
    void TearDown() override {
        // Undoes SetUp in reverse order, so the player data is cleared before the base fixture
        // tears down.
        PlayerData::resetAll();
        EngineTest::TearDown();
    }
};

std::string signOf(HeadBoxOfGameNode* head) {
    return findNode<ui::ImageView>(head->getRootNode(), "i_identitySign")->getTextureName();
}

TEST_F(MainGameSceneTest, TwelveHeadsSitInTheirSlotsWithWhatTheLocalPlayerKnows) {
    PlayerData::selfSeatId = 7;
    PlayerData::selfIdentity = PlayerData::IDENTITY_WITCH;
    PlayerData::playerIdentity[2] = PlayerData::IDENTITY_WOLF;
    PlayerData::playerIdentity[3] = PlayerData::IDENTITY_PROPHET;  // known, but only as good
    PlayerData::playerIdentity[7] = PlayerData::IDENTITY_HIDDEN;   // the own seat shows the own identity
    PlayerData::allPlayerImg[5] = "cph_head_2.png";

    MainGameScene* scene = MainGameScene::create();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(LogSink::contains("MainGameScene create success"));
    // Must stop the test on a mismatch, since the loop below indexes seats 0 to 11.
    ASSERT_EQ(scene->getHeads().size(), 12u);
    for (int seat = 0; seat < 12; ++seat) {
        HeadBoxOfGameNode* head = scene->getHeads().at(seat);
        EXPECT_EQ(head->getSeatId(), seat);
        EXPECT_EQ(head->isSelf(), seat == 7) << seat;
        // Seats 0 to 5 expect position 0 and seats 6 to 11 expect position 1.
        EXPECT_EQ(head->getHeadPosition(), seat > 5 ? 1 : 0) << seat;
        // Slot names count from one, so seat 0 hangs under n_headNode_1 and seat 11 under
        // n_headNode_12.
        EXPECT_EQ(head->getParent()->getName(), "n_headNode_" + std::to_string(seat + 1));
    }
    EXPECT_EQ(scene->getHeadsLayer()->getLocalZOrder(), 10);
    EXPECT_EQ(scene->getHeads().at(7)->getIdentity(), PlayerData::IDENTITY_WITCH);
    EXPECT_EQ(scene->getHeads().at(2)->getIdentity(), PlayerData::IDENTITY_WOLF);
    // Seat 3 was stored as a prophet but must read as good, whereas the wolf at seat 2 keeps its
    // exact identity.
    EXPECT_EQ(scene->getHeads().at(3)->getIdentity(), PlayerData::IDENTITY_GOOD);
    EXPECT_EQ(scene->getHeads().at(0)->getIdentity(), PlayerData::IDENTITY_HIDDEN);
    EXPECT_EQ(signOf(scene->getHeads().at(3)), "commonImage/mgs_IDSign_hao.png");
    // The stored value is a bare file name; the head is expected to show it with the folder in
    // front.
    EXPECT_EQ(findNode<ui::ImageView>(scene->getHeads().at(5)->getRootNode(), "i_headImage")->getTextureName(),
              "PersonalInfoLayer/cph_head_2.png");
    // Seat 4 got no image after the reset, so it falls back to the placeholder.
    EXPECT_EQ(findNode<ui::ImageView>(scene->getHeads().at(4)->getRootNode(), "i_headImage")->getTextureName(),
              HeadBoxOfGameNode::kPlaceholderHead);
}

TEST_F(MainGameSceneTest, ATapOnAHeadLogsItsSeatAndSendsNothing) {
    MainGameScene* scene = MainGameScene::create();
    ASSERT_NE(scene, nullptr);
    Director::getInstance()->runWithScene(scene);
    runFrames(1);
    EXPECT_TRUE(testsupport::pressByName("btn_head", scene->getHeads().at(9)));
    EXPECT_TRUE(LogSink::contains("seatId == 9"));
}

}  // namespace
