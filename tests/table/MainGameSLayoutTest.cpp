// What the table looks like once built, before any state is applied.
#include "DayProgressNode.h"
#include "GameGiftSelectLayer.h"
#include "GameGiftShowLayer.h"
#include "GameStoreAlertLayer.h"
#include "MicroPhoneOfGameNode.h"
#include "PayData.h"
#include "PlayerData.h"
#include "SetupOfGameLayer.h"
#include "TableSceneTest.h"
#include "UserData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// The expected values of the first tests hang on what is set here: seat 7, the witch and 25000 of
// money. Changing one of them means changing the matching name, animation or text below.
class MainGameSLayoutTest : public TableSceneTest {
protected:
    void SetUp() override {
        TableSceneTest::SetUp();
        // The player data go in before the table is created, because the tests look at the own
        // seat, the role sign and the money text with no later update in between.
        PlayerData::selfSeatId = 7;
        PlayerData::selfIdentity = PlayerData::IDENTITY_WITCH;
        UserData::money = 25000;
        scene = MainGameS::create();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the scene
        // without checking it again.
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance()->runWithScene(scene);
        runFrames(1, 0);
    }
    engine::Node* root() { return node("MainGameScene"); }
    // Keeps the order in which the parent holds its children. Comparing the result with a full
    // list therefore finds missing, extra, repeated and misplaced children alike.
    std::vector<int> tagsUnder(engine::Node* parent) {
        std::vector<int> tags;
        for (engine::Node* child : parent->getChildren()) tags.push_back(child->getTag());
        return tags;
    }
};

TEST_F(MainGameSLayoutTest, EveryPromptStartsHiddenAtItsPlaceButTheSpeechBar) {
    // One row for each layout: the view's name, the node it must hang on and its local z order.
    // The z order counts only among children of the same parent, so the 10 of DayWorfSkillLayer
    // under n_daySkill says nothing about the scene's own layers.
    struct Placed {
        const char* view;
        const char* parent;  // "" for the scene
        int z;
    } placed[] = {
        {"ReConnectLayer", "", 110},          {"ShowTicketsModelLayer", "", 9},
        {"NightPladinSkillLayer", "n_skillViewNode", 2}, {"NightWarlockSkillLayer", "n_skillViewNode", 2},
        {"NightWorfSkillLayer", "n_skillViewNode", 2},   {"SignPladinSkillNode", "", 3},
        {"SignWorfSkillNode", "", 3},          {"SignVetorSkillNode", "", 3},
        {"PoliceElectionLayer", "", 1},        {"PoliceElectedTicketsLayer", "", 2},
        {"PoliceElectedResultLayer", "", 0},   {"PoliceSelectSayOrderLayer", "", 2},
        {"VetorLayer", "", 2},                 {"DeadInfoLayer", "", 2},
        {"OutPersonTicketsLayer", "", 2},      {"GameOverLayer", "", 10},
        {"DeadSkillLayer", "", 2},             {"DayWorfSkillLayer", "n_daySkill", 10},
        {"WorfBoomAnimationLayer", "", 5},     {"InformAgainstLayer", "", 10},
        {"InformAgainstInfoLayer", "", 11},
    };
    for (const Placed& p : placed) {
        engine::Node* layout = node(p.view);
        // The lookup must succeed before the pointer is used below; the streamed name tells which
        // row failed.
        ASSERT_NE(layout, nullptr) << p.view;
        EXPECT_FALSE(layout->isVisible()) << p.view;
        EXPECT_EQ(layout->getLocalZOrder(), p.z) << p.view;
        // The first character of the parent's name decides: zero picks the scene itself, anything
        // else is looked up as a node.
        EXPECT_EQ(layout->getParent(), *p.parent ? node(p.parent) : scene) << p.view;
    }
    EXPECT_TRUE(shown("ChangeSayLayer"));
    EXPECT_FALSE(shown("btn_zhanbao"));
    auto* bar = findOfType<DayProgressNode>();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->getPosition(), engine::Vec2(495, 109.5f));
    EXPECT_EQ(bar->getLocalZOrder(), 10);
    EXPECT_FALSE(findOfType<SetupOfGameLayer>()->isVisible());
    // One above the 10 of the progress bar and GameOverLayer, and level with
    // InformAgainstInfoLayer.
    EXPECT_EQ(findOfType<GameStoreAlertLayer>()->getLocalZOrder(), 11);
    EXPECT_FALSE(findOfType<GameStoreAlertLayer>()->isVisible());
}

TEST_F(MainGameSLayoutTest, TheIdentityTabIsSelectedAndTheOwnSeatMarked) {
    // The selected tab is the disabled one, so it cannot be pressed again. Its selected look is
    // therefore the button's disabled texture, which is what gets checked.
    auto* identityTab = root()->findChild<engine::ui::Button*>("btn_juese");
    auto* giftTab = root()->findChild<engine::ui::Button*>("btn_piaoxing");
    EXPECT_FALSE(identityTab->isEnabled());
    EXPECT_EQ(identityTab->getDisabledTextureName(), "MainGameScene/mgs_btn_identity.png");
    EXPECT_TRUE(giftTab->isEnabled());
    EXPECT_TRUE(shown("n_userIDSign"));
    EXPECT_TRUE(shown("n_daySkill"));
    EXPECT_FALSE(findOfType<GameGiftSelectLayer>()->isVisible());

    // The witch's animation instead of the static sign.
    EXPECT_FALSE(shown("s_userIDSign"));
    // The role's animation must be the first child of n_userIDSign. The cast gives null for a node
    // of another type, which the next assertion catches.
    auto* animation = dynamic_cast<engine::SkeletonAnimation*>(node("n_userIDSign")->getChildren().at(0));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getSkeletonFile(), "AnimationRes/nuwuAnimation/nuwu.json");
    EXPECT_EQ(animation->getCurrentAnimationName(), "daiji");
    // Widget names count seats from 1 and selfSeatId counts from 0, so seat 7 is marked on
    // s_headKuang_8.
    EXPECT_EQ(root()->findChild<engine::Sprite*>("s_headKuang_8")->getTextureName(), "MainGameScene/mgs_myselfHead.png");
    // Money is shown in units of 万, ten thousand: 25000 / 10000 gives 2.5. The name txt_zs occurs
    // under two parents, so each lookup starts from its own parent.
    EXPECT_EQ(textOf(root()->findChildByName("s_zs_sign"), "txt_zs"), "2.5万");
    EXPECT_EQ(textOf(root()->findChildByName("btn_addTime"), "txt_zs"), std::to_string(PayData::payAddTime));
    // The glow under the table.
    auto* glow = dynamic_cast<engine::SkeletonAnimation*>(node("n_backgroundGuang")->getChildren().at(0));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getCurrentAnimationName(), "animation");
}

TEST_F(MainGameSLayoutTest, SeatsGetAMicrophoneAndAGiftDisplayEach) {
    for (int n = 1; n <= 12; ++n) {
        engine::Node* holder = node("n_microphone_" + std::to_string(n));
        // Exactly one child, so a microphone added twice fails here and the first child can be
        // taken below.
        ASSERT_EQ(holder->getChildrenCount(), 1u) << n;
        auto* microphone = dynamic_cast<MicroPhoneOfGameNode*>(holder->getChildren().at(0));
        ASSERT_NE(microphone, nullptr);
        // The mark type splits the table in two halves: 0 for holders 1 to 6, 1 for holders 7 to
        // 12.
        EXPECT_EQ(microphone->getMarkType(), n <= 6 ? 0 : 1) << n;
        EXPECT_FALSE(microphone->isVisible());
    }
    // Gift displays carry seat ids from 0, unlike the microphone holders, which are numbered from
    // 1. The comparison after the loop wants each of the twelve ids once and in order.
    std::vector<int> seats;
    for (engine::Node* child : node("n_gift")->getChildren()) {
        auto* display = dynamic_cast<GameGiftShowLayer*>(child);
        ASSERT_NE(display, nullptr);
        EXPECT_FALSE(display->isVisible());
        seats.push_back(display->seatId);
    }
    EXPECT_EQ(seats, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(findOfType<GameGiftSelectLayer>()->getParent(), node("n_giftSelectLayer"));
}

// Both tally panels are held to the same tags: 530 + seat for a voter, 560 + seat for a votee.
// Seat 11 thus has 541 and 571, and the abstain sign follows the votees with 575.
TEST_F(MainGameSLayoutTest, TallyPanelsHoldTwelveVotersTwelveVoteesAndTheAbstainSign) {
    for (const char* panel : {"PoliceElectedTicketsLayer", "OutPersonTicketsLayer"}) {
        SCOPED_TRACE(panel);
        engine::Node* scroll = node(panel)->findChildByName("ScrollView_1");
        std::vector<int> voters = tagsUnder(scroll->findChildByName("voterJD"));
        std::vector<int> votees = tagsUnder(scroll->findChildByName("voteeJD"));
        std::vector<int> expectedVoters, expectedVotees;
        for (int seat = 0; seat < 12; ++seat) {
            expectedVoters.push_back(530 + seat);
            expectedVotees.push_back(560 + seat);
        }
        // The votee list has thirteen entries while the voter list has twelve, because the abstain
        // sign shares the parent of the votee heads.
        expectedVotees.push_back(575);
        EXPECT_EQ(voters, expectedVoters);
        EXPECT_EQ(votees, expectedVotees);
        // Tag 563 is seat 3 (563 - 560), whose picture carries the number 4, as the pictures count
        // from 1.
        engine::Node* votee = scroll->findChildByName("voteeJD")->getChildByTag(563);
        EXPECT_FALSE(votee->isVisible());
        EXPECT_EQ(votee->findChild<engine::Sprite*>("s_headNumber")->getTextureName(), "commonImage/mgs_number_4.png");
        // The arrow has to be the last child of the votee head; a child added after it would be
        // taken in its place.
        auto* arrow = dynamic_cast<engine::Sprite*>(votee->getChildren().back());
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getTextureName(), "commonImage/showTicketSign_jiantou.png");
        EXPECT_EQ(arrow->getPosition(), engine::Vec2(100, 0));
        auto* abstain = dynamic_cast<engine::Sprite*>(scroll->findChildByName("voteeJD")->getChildByTag(575));
        ASSERT_NE(abstain, nullptr);
        EXPECT_EQ(abstain->getTextureName(), "commonImage/showTicketSign_qipiao.png");
        EXPECT_FALSE(abstain->isVisible());
        EXPECT_EQ(abstain->getChildren().at(0)->getPosition(), engine::Vec2(155, 55));
    }
    // Three death-notice heads and the sheriff's.
    engine::Node* heads = node("DeadInfoLayer")->findChildByName("s_deadHead");
    // Offsets by tag: 660 sits in the middle, 661 is 70 to the left and 662 is 70 to the right.
    const float xs[] = {0, -70, 70};
    for (int j = 0; j < 3; ++j) {
        engine::Node* head = heads->getChildByTag(660 + j);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->getPosition(), engine::Vec2(xs[j], 0));
        EXPECT_EQ(head->findChild<engine::Sprite*>("s_headKuang")->getTextureName(), "DeadInfoLayer/dil_deadHeadKuang.png");
    }
    EXPECT_NE(node("PoliceElectedResultLayer")->findChildByName("s_head")->getChildByTag(700), nullptr);
}

TEST_F(MainGameSLayoutTest, AnIdentityOutsideTheRolesShowsTheStaticSign) {
    for (int identity : {-1, 6, 12}) {
        // SetUp has already built a table for the witch. The identity must be in place before
        // create(), so each value gets a reset engine and a scene of its own.
        testsupport::resetEngine(writablePath());
        PlayerData::selfIdentity = identity;
        scene = MainGameS::create();
        engine::Director::getInstance()->runWithScene(scene);
        runFrames(1, 0);
        EXPECT_TRUE(shown("s_userIDSign")) << identity;
        // The counterpart of the witch's case: when the static sign shows, the animation holder
        // must be empty.
        EXPECT_EQ(node("n_userIDSign")->getChildrenCount(), 0u) << identity;
    }
}

}  // namespace
