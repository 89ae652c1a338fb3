/*
 * Drives the witch's night panel through its two steps, antidote first and then poison, on a
 * running scene. The fixture seats the local player as a living witch at seat 2, and night()
 * writes the table state and then announces game state 3, from which the panel builds itself.
 * Buttons are pressed by name through the touch helper once the fade-in has finished. Outcomes are
 * read from the widgets, from the effect history and from the callback's pair of phase and whether
 * the potion was used.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "NightWarlockSkillLayer.h"
#include "PhaseTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::pressByName;

namespace {

class WitchTest : public phasetest::PhaseTest {
protected:
    void SetUp() override {
        PhaseTest::SetUp();
        // The place 5 is the base for the z-order test, which expects 5 while hidden and 7 while
        // shown.
        layer = addHidden(NightWarlockSkillLayer::create(), 5);
        ok = find<ui::Button>("btn_ok");
        no = find<ui::Button>("btn_no");
        killNo = find<ui::Button>("btn_kill_no");
        deadNumber = find<ui::Text>("txt_deadNumber");
        deadInfo = find<ui::Text>("txt_deadInfo");
        selectDuYao = find<ui::Text>("txt_selectDuYao");
        title = find<ui::Text>("txt_skillTitle");
        // Seating after the layer exists works because the panel looks at the player when a state
        // is announced. Seat 2 also makes victim 2 the witch herself.
        seat(2, PlayerData::IDENTITY_WITCH);
    }
    // The cast gives null both for a missing name and for a widget of another type, and either is
    // reported with the name. EXPECT is used because the ASSERT macros need a function returning
    // void.
    template <class T>
    T* find(const char* name) {
        auto* node = dynamic_cast<T*>(layer->findChildByName(name));
        EXPECT_NE(node, nullptr) << name;
        return node;
    }
    // Stores the night's facts before announcing state 3, since the panel reads them during
    // updateGameState(); the other order would show the previous night. The victim is a zero-based
    // seat, with -1 for nobody.
    void night(int victim, int antidotes, int poisons) {
        PlayerData::allWorfSelect = victim;
        PlayerData::warlocksafeCount = antidotes;
        PlayerData::warlockkillCount = poisons;
        PlayerData::gameState = 3;
        layer->updateGameState(3);
    }

    NightWarlockSkillLayer* layer = nullptr;
    ui::Button *ok = nullptr, *no = nullptr, *killNo = nullptr;
    ui::Text *deadNumber = nullptr, *deadInfo = nullptr, *selectDuYao = nullptr, *title = nullptr;
};

// The shown number is the seat plus one, so victim 3 reads "4". A missing antidote outranks the
// ban on self-rescue in the title: victim 2 with no antidote gets the text of the empty stock. The
// ok button needs a victim at the table, an antidote, and a victim other than the witch.
TEST_F(WitchTest, TheAntidotePhaseTellsTheVictimAndWhetherTheAntidoteMayBeUsed) {
    struct Case {
        int victim;
        int antidotes;
        bool numberShown;
        const char* number;
        const char* info;
        const char* title;
        bool okEnabled;
    };
    for (const Case& c : {
             Case{-1, 1, false, "", "无人死亡", "女巫是否使用解药", false},
             Case{-1, 0, false, "", "无人死亡", "没有解药了", false},
             Case{3, 1, true, "4", "号玩家死亡", "女巫是否使用解药", true},
             Case{2, 1, true, "3", "号玩家死亡", "女巫不能自救", false},  // the witch herself
             Case{3, 0, true, "4", "号玩家死亡", "没有解药了", false},
             Case{2, 0, true, "3", "号玩家死亡", "没有解药了", false},
             Case{12, 1, false, "", "无人死亡", "女巫是否使用解药", false},  // outside the table: nobody
         }) {
        // Each row must start from a hidden panel; otherwise the visibility left by the row before
        // would satisfy the check below.
        layer->setVisible(false);
        night(c.victim, c.antidotes, 1);
        std::string where = "victim " + std::to_string(c.victim) + " antidotes " + std::to_string(c.antidotes);
        EXPECT_TRUE(layer->isVisible()) << where;
        EXPECT_EQ(layer->getOperationPhase(), 0) << where;
        EXPECT_EQ(deadNumber->isVisible(), c.numberShown) << where;
        // A hidden number can still hold the text of an earlier row, so its string is compared
        // only when it is shown.
        if (c.numberShown) {
            EXPECT_EQ(deadNumber->getString(), c.number) << where;
        }
        EXPECT_TRUE(deadInfo->isVisible()) << where;
        EXPECT_EQ(deadInfo->getString(), c.info) << where;
        EXPECT_EQ(title->getString(), c.title) << where;
        EXPECT_EQ(ok->isEnabled(), c.okEnabled) << where;
        EXPECT_TRUE(ok->isVisible()) << where;
        EXPECT_TRUE(no->isVisible() && no->isEnabled()) << where;
        EXPECT_FALSE(killNo->isVisible()) << where;
        EXPECT_FALSE(selectDuYao->isVisible()) << where;
    }
}

// With six seats the valid victims are 0 to 5. Seat 8 would count at the default table, so that
// row proves that the seat count of the layer decides.
TEST_F(WitchTest, AtASixSeatTableAVictimBeyondItIsNobody) {
    layer->setSeatCount(6);
    struct Case {
        int victim;
        const char* info;
        bool okEnabled;
    };
    for (const Case& c : {Case{5, "号玩家死亡", true}, Case{6, "无人死亡", false}, Case{8, "无人死亡", false}}) {
        layer->setVisible(false);
        night(c.victim, 1, 1);
        // One flag serves both checks: the antidote is in stock and no victim here is the witch,
        // so the number and the ok button depend on the same thing.
        EXPECT_EQ(deadNumber->isVisible(), c.okEnabled) << c.victim;
        EXPECT_EQ(deadInfo->getString(), c.info) << c.victim;
        EXPECT_EQ(ok->isEnabled(), c.okEnabled) << c.victim;
    }
    EXPECT_EQ(deadNumber->getString(), "6");  // seat 5, the last one, was told
}

TEST_F(WitchTest, SavingReportsPhaseZeroAndFadesOutOnce) {
    std::vector<std::pair<int, bool>> calls;
    layer->setupCompleteCallback([&calls](int phase, bool used) { calls.emplace_back(phase, used); });
    night(3, 1, 1);
    finishFade();
    // Drops earlier sounds so that the history compared below holds the click alone.
    clearEffects();
    ASSERT_TRUE(pressByName("btn_ok", layer));
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/btnclick.mp3"}));
    // 0.3 s falls well inside the 1.0 s fade, so the layer is still visible for the second tap.
    // Only the number of calls matters then, not whether the press landed.
    advance(0.3);
    pressByName("btn_ok", layer);  // a second tap while it fades sends nothing more
    EXPECT_EQ(calls.size(), 1u);
    finishFade();
    EXPECT_FALSE(layer->isVisible());
}

// Refusing the antidote is a step inside the panel, so the scene hears nothing yet. The layer
// swaps the widgets of phase 0 for those of phase 1 and stays open.
TEST_F(WitchTest, DecliningLeadsToThePoisonPhaseWithoutACallback) {
    int calls = 0;
    layer->setupCompleteCallback([&calls](int, bool) { ++calls; });
    night(3, 1, 1);
    finishFade();
    ASSERT_TRUE(pressByName("btn_no", layer));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(layer->getOperationPhase(), 1);
    EXPECT_FALSE(ok->isVisible());
    EXPECT_FALSE(no->isVisible());
    EXPECT_FALSE(deadNumber->isVisible());
    EXPECT_FALSE(deadInfo->isVisible());
    EXPECT_TRUE(killNo->isVisible());
    EXPECT_TRUE(selectDuYao->isVisible());
    EXPECT_EQ(selectDuYao->getString(), "请选择要毒杀的人");
    EXPECT_EQ(title->getString(), "女巫是否使用毒药");
    EXPECT_TRUE(layer->isVisible());
}

// With no victim, antidote or poison, the witch still has to pass through both steps. The single
// report comes from the last button and carries phase 1 with false.
TEST_F(WitchTest, WithoutPoisonTheWitchCanOnlyGiveUpAndThatReportsPhaseOneUnused) {
    std::vector<std::pair<int, bool>> calls;
    layer->setupCompleteCallback([&calls](int phase, bool used) { calls.emplace_back(phase, used); });
    layer->setupCompleteCallback(nullptr);  // an empty callback keeps the one set
    night(-1, 0, 0);
    finishFade();
    ASSERT_TRUE(pressByName("btn_no", layer));  // usable without antidote and without victim
    EXPECT_EQ(selectDuYao->getString(), "没有毒药了");
    EXPECT_EQ(title->getString(), "请点击放弃按钮");
    ASSERT_TRUE(pressByName("btn_kill_no", layer));
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, false}}));
    finishFade();
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(WitchTest, WithoutACallbackTheButtonsStillClickAndClose) {
    night(3, 1, 1);
    finishFade();
    clearEffects();
    ASSERT_TRUE(pressByName("btn_ok", layer));
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/btnclick.mp3"}));
    finishFade();
    EXPECT_FALSE(layer->isVisible());
}

// The press helper returns false for the disabled button, and the callback count confirms that
// nothing slipped through.
TEST_F(WitchTest, ADisabledAntidoteCannotBePressed) {
    int calls = 0;
    layer->setupCompleteCallback([&calls](int, bool) { ++calls; });
    night(2, 1, 1);  // the witch is the victim
    finishFade();
    EXPECT_FALSE(pressByName("btn_ok", layer));
    EXPECT_EQ(calls, 0);
}

// Ends one night with a poison pick made outside the panel, then opens the next. Phase and buttons
// must be rebuilt, or the second night would begin at the poison step with its button hidden.
TEST_F(WitchTest, ShownAgainItStartsOverAtTheAntidoteWithItsButtons) {
    night(3, 1, 1);
    finishFade();
    pressByName("btn_no", layer);
    layer->setupActionComplete();  // the scene sent a poison pick
    EXPECT_FALSE(killNo->isVisible());
    layer->setupVisible(false, true);
    finishFade();
    EXPECT_FALSE(layer->isVisible());

    night(-1, 1, 0);  // the next night
    EXPECT_EQ(layer->getOperationPhase(), 0);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(no->isVisible());
    EXPECT_FALSE(killNo->isVisible());
    finishFade();
    int calls = 0;
    // Set only now, so the presses of the first night are not counted. Declining adds nothing and
    // giving up the poison adds the one call.
    layer->setupCompleteCallback([&calls](int, bool) { ++calls; });
    ASSERT_TRUE(pressByName("btn_no", layer));
    ASSERT_TRUE(pressByName("btn_kill_no", layer));
    EXPECT_EQ(calls, 1);  // a new showing takes a new answer
}

// The raise belongs to the change from hidden to shown, not to each announcement. Raising on every
// call would give 9 after the second night(), and lowering on every call would give 3 after state
// 5. The place drops back at once, without waiting for the fade.
TEST_F(WitchTest, WhileShownTheLayerSitsTwoAboveItsPlace) {
    EXPECT_EQ(layer->getLocalZOrder(), 5);  // hidden before it was ever shown: no lowering
    night(3, 1, 1);
    EXPECT_EQ(layer->getLocalZOrder(), 7);
    night(3, 1, 1);  // told again while shown
    EXPECT_EQ(layer->getLocalZOrder(), 7);
    layer->updateGameState(4);
    EXPECT_EQ(layer->getLocalZOrder(), 5);
    layer->updateGameState(5);
    EXPECT_EQ(layer->getLocalZOrder(), 5);
}

// The third argument of seat() marks the player dead; seating again without it clears the mark.
// Phase 7 is neither of the two steps, so it must leave both the stored phase and the buttons as
// they were.
TEST_F(WitchTest, OnlyALivingWitchSeesThePanelAndOtherPhasesChangeNothing) {
    seat(2, PlayerData::IDENTITY_WITCH, true);
    night(3, 1, 1);
    EXPECT_FALSE(layer->isVisible());
    seat(2, PlayerData::IDENTITY_WITCH);
    night(3, 1, 1);
    finishFade();
    layer->setupOperationPhase(7);
    EXPECT_EQ(layer->getOperationPhase(), 0);
    EXPECT_TRUE(ok->isVisible());
}

}  // namespace
