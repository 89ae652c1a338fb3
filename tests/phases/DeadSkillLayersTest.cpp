/*
 * Checks who gets to see the three prompts for dead players. Every state goes to all three layers
 * through tell, so each check that one prompt appears also proves that the other two stay hidden.
 * State 17 belongs to the hunter, 10 to the badge and 20 to the king; the own seat must be dead
 * and hold the matching role or, for the badge, be the sheriff. Later tests press the give-up
 * buttons and compare the two prompts that share a layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DayHunterSkillLayer.h"
#include "PhaseTest.h"
#include "PoliceShieldHandoverLayer.h"
#include "WorfKingBoomSkillLayer.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;

// The skills of the dead: DayHunterSkillLayer, PoliceShieldHandoverLayer and
// WorfKingBoomSkillLayer show only to the dead holder of the skill.
namespace {

// The own seat. Using the same value as sheriff id makes the own player the sheriff.
constexpr int kSelf = 6;
constexpr int H = PlayerData::IDENTITY_HUNTER;
constexpr int K = PlayerData::IDENTITY_WHITE_WOLF_KING;
constexpr int V = PlayerData::IDENTITY_VILLAGER;

class DeadSkillLayersTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        hunter = addHidden(DayHunterSkillLayer::create());
        badge = addHidden(PoliceShieldHandoverLayer::create());
        king = addHidden(WorfKingBoomSkillLayer::create());
    }
    void tell(int state) {
        hunter->updateGameState(state);
        badge->updateGameState(state);
        king->updateGameState(state);
    }

    DayHunterSkillLayer* hunter = nullptr;
    PoliceShieldHandoverLayer* badge = nullptr;
    WorfKingBoomSkillLayer* king = nullptr;
};

struct SkillCase {
    const char* name;
    int state;
    int identity;
    bool dead;
    // Seat of the sheriff: -1 for none, kSelf for the own player, 2 for somebody else and 40 for
    // an id that no seat has.
    int sheriff;
    bool hunterShown;
    bool badgeShown;
    bool kingShown;
};

// Joins the fixture with the table, so every row runs as a test of its own with newly built
// layers.
class SkillTable : public DeadSkillLayersTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(SkillTable, ShownOnlyToTheDeadHolder) {
    const SkillCase& c = GetParam();
    // Seat, role and sheriff must be in place before tell, because the layers decide about their
    // visibility while they are being told.
    seat(kSelf, c.identity, c.dead);
    PlayerData::sheriffId = c.sheriff;
    tell(c.state);
    EXPECT_EQ(hunter->isVisible(), c.hunterShown);
    EXPECT_EQ(badge->isVisible(), c.badgeShown);
    EXPECT_EQ(king->isVisible(), c.kingShown);
}

// The rows differ by a single condition where possible, for instance the same hunter dead and
// alive in state 17. A dead hunter who is also sheriff gets the badge in 10 and the shot in 17,
// never both at once. The last argument turns the row's name into the test name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillTable,
    ::testing::Values(SkillCase{"DeadHunterShoots", 17, H, true, -1, true, false, false},
                      SkillCase{"LivingHunterNoPrompt", 17, H, false, -1, false, false, false},
                      SkillCase{"DeadVillagerNoShot", 17, V, true, -1, false, false, false},
                      // State 10 belongs to the badge: a dead hunter who is not sheriff sees nothing.
                      SkillCase{"DeadHunterInBadgeState", 10, H, true, 2, false, false, false},
                      SkillCase{"DeadSheriffPassesBadge", 10, V, true, kSelf, false, true, false},
                      SkillCase{"LivingSheriffNoBadgePrompt", 10, V, false, kSelf, false, false, false},
                      SkillCase{"SheriffHunterBadgeFirst", 10, H, true, kSelf, false, true, false},
                      SkillCase{"SheriffHunterThenShot", 17, H, true, kSelf, true, false, false},
                      SkillCase{"SheriffOutsideTheTable", 10, V, true, 40, false, false, false},
                      SkillCase{"ExplodedKingTakesOne", 20, K, true, -1, false, false, true},
                      SkillCase{"LivingKingNothing", 20, K, false, -1, false, false, false},
                      SkillCase{"DeadVillagerInKingState", 20, V, true, -1, false, false, false},
                      SkillCase{"KingOutsideItsState", 17, K, true, -1, false, false, false}),
    [](const ::testing::TestParamInfo<SkillCase>& info) { return std::string(info.param.name); });

TEST_F(DeadSkillLayersTest, APlayerWithoutASeatSeesNoSkill) {
    // The own seat and the sheriff are both -1 here. Comparing the two alone would make a player
    // without a seat the sheriff, so the badge layer has to reject the seat itself.
    PlayerData::selfSeatId = -1;
    PlayerData::selfIdentity = H;
    PlayerData::sheriffId = -1;
    for (int state : {10, 17, 20}) {
        tell(state);
        EXPECT_FALSE(hunter->isVisible() || badge->isVisible() || king->isVisible()) << state;
    }
}

TEST_F(DeadSkillLayersTest, GivingUpHidesTheLayerUntilThatStateIsToldAgain) {
    int hunterGiveups = 0;
    int badgeGiveups = 0;
    hunter->setupGiveupClickedCallback([&] { ++hunterGiveups; });
    badge->setupGiveupClickedCallback([&] { ++badgeGiveups; });
    seat(kSelf, H, true);
    PlayerData::sheriffId = kSelf;

    tell(10);
    // Cleared after the state is told, so that only the sound of the button press is recorded.
    clearEffects();
    EXPECT_TRUE(testsupport::pressByName("btn_giveup", badge));
    EXPECT_EQ(badgeGiveups, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{MiMusic::effectFile(0)});
    EXPECT_FALSE(badge->isVisible());
    // Giving up is not remembered: telling the same state again brings the prompt back.
    tell(10);
    EXPECT_TRUE(badge->isVisible());

    // One message does both jobs: 17 hides the badge prompt and opens the hunter's, as the own
    // player is sheriff and hunter.
    tell(17);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_TRUE(testsupport::pressByName("btn_giveup", hunter));
    EXPECT_EQ(hunterGiveups, 1);
    EXPECT_FALSE(hunter->isVisible());
    // An unrelated state must not bring back the prompt that was given up; only the next 17 does.
    tell(18);
    EXPECT_FALSE(hunter->isVisible());
    tell(17);
    EXPECT_TRUE(hunter->isVisible());
    // Still 1 after the hunter's button was pressed, so each button reaches only its own callback.
    EXPECT_EQ(badgeGiveups, 1);
}

TEST_F(DeadSkillLayersTest, GiveUpWithoutACallbackStillSoundsAndHides) {
    seat(kSelf, H, true);
    // A null function is a legal argument; the press must then skip the call and still do the
    // rest.
    hunter->setupGiveupClickedCallback(nullptr);
    tell(17);
    clearEffects();
    EXPECT_TRUE(testsupport::pressByName("btn_giveup", hunter));
    EXPECT_EQ(effects(), std::vector<std::string>{MiMusic::effectFile(0)});
    EXPECT_FALSE(hunter->isVisible());
}

TEST_F(DeadSkillLayersTest, EachPromptHasItsOwnBackgroundAndWordsOnTheSharedLayout) {
    // Both layers use the same node names, so the lookup starts from each layer to get its own
    // copy. No state has been told yet: the words and backgrounds are set when the layer is
    // created.
    auto* hunterBackground = hunter->findChild<Sprite*>("s_skillBG");
    auto* badgeBackground = badge->findChild<Sprite*>("s_skillBG");
    auto* hunterText = hunter->findChild<ui::Text*>("txt_skill");
    auto* badgeText = badge->findChild<ui::Text*>("txt_skill");
    ASSERT_TRUE(hunterBackground && badgeBackground && hunterText && badgeText);
    EXPECT_EQ(hunterBackground->getTextureName(), "DeadSkillLayer/huntsmanSkillBG.png");
    EXPECT_EQ(badgeBackground->getTextureName(), "DeadSkillLayer/sheriffSkillBG.png");
    EXPECT_EQ(hunterText->getString(), "猎人发动技能");
    EXPECT_EQ(badgeText->getString(), "警长飞警徽");
}

}  // namespace
