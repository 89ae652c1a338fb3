/*
 * Checks the screen on which a player picks a 12-seat or 6-seat table: the level mask, the rules
 * type each choice leads to, and the stage card with its emblem, stars and name. A test opens the
 * screen over an empty scene, changes the static user data, then has the card refreshed directly
 * or through a notification. The stage table belongs to a shared config object; one test replaces
 * its contents, so tearing down loads the file again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigUtil.h"
#include "LocalStateData.h"
#include "MatchGameRulesTypeScene.h"
#include "MatchingTest.h"
#include "NotificationNames.h"
#include "SingleMatchScene.h"
#include "StageStarRow.h"
#include "TournamentShowNode.h"
#include "UserData.h"
#include "XBCsvHelper.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "support/TouchHelper.h"

using lobbytest::MatchingTest;
using testsupport::pressByName;

namespace {

class RuleSetChoice : public MatchingTest {
protected:
    void SetUp() override {
        MatchingTest::SetUp();
        // The card first shows stage 5. The notification tests rely on its name, 白银二, as the text
        // before the change.
        UserData::stageLv = 5;
        UserData::stageStar = 2;
        UserData::stageLvMax = 5;
    }
    void TearDown() override {
        // The table outlives the test, so without this reload the made-up stages of the star test
        // would reach the tests that follow.
        ConfigUtil::getInstance()->getStageLvCSV()->openAndResolveFile("stageLv.csv");
        UserData::stageLv = UserData::stageStar = UserData::stageLvMax = 0;
        MatchingTest::TearDown();
    }
    // The empty scene underneath gives a pop something to return to. Opening takes a frame,
    // because the pushed scene becomes the running one only then; the pointer is good as long as
    // the scene stays on the stack.
    MatchGameRulesTypeScene* open(int mode) {
        // The menu pushes the choice over itself.
        runScene(engine::Scene::create());
        auto* choice = MatchGameRulesTypeScene::create(mode);
        engine::Director::getInstance()->pushScene(choice);
        runFrames(1, 0);
        return choice;
    }
    // The star slots of a row: x of each and whether it holds a full star.
    static std::vector<std::pair<float, bool>> slotsOf(engine::Node* row) {
        std::vector<std::pair<float, bool>> slots;
        // A full star is a child of its slot, so a slot without children is an empty one.
        for (engine::Node* slot : row->getChildren()) slots.emplace_back(slot->getPositionX(), !slot->getChildren().empty());
        return slots;
    }
};

TEST_F(RuleSetChoice, TheMaskFollowsModeAndLevelAndTheSizesPushSoloMatchingWithTheirRulesType) {
    // Each mode has a row on either side of its limit: mode 0 loses the mask at level 3, mode 1 at
    // level 7. The rules types of mode 1 are those of mode 0 plus 10. The masked rows expect the
    // push too, as the mask does not stop a tap.
    const struct {
        int mode, level;
        bool masked;
        const char* mask;
        int twelveRules, sixRules;
    } cases[] = {
        {0, 2, true, "MatchGameRulesTypeLayer/mgrtl_zhezhao_biaozhun.png", 0, 2},
        {0, 3, false, "MatchGameRulesTypeLayer/mgrtl_zhezhao_biaozhun.png", 0, 2},
        {1, 6, true, "MatchGameRulesTypeLayer/mgrtl_zhezhao_bear.png", 10, 12},
        {1, 7, false, "MatchGameRulesTypeLayer/mgrtl_zhezhao_bear.png", 10, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
        UserData::level = c.level;
        // The tap leaves the choice for another scene, so each size gets a freshly opened one.
        for (bool twelve : {true, false}) {
            MatchGameRulesTypeScene* choice = open(c.mode);
            auto* mask = WidgetLookup::findAs<engine::ui::ImageView>(choice, "i_level_zhezhao");
            ASSERT_NE(mask, nullptr);
            EXPECT_EQ(mask->isVisible(), c.masked);
            EXPECT_EQ(mask->getTextureName(), c.mask);
            // Neither value is an expected result, so the rules type and the arena type -1 checked
            // below must both come from the tap.
            LocalStateData::setupGameRules(7, 104);
            ASSERT_TRUE(pressByName(twelve ? "btn_numberOf12" : "btn_numberOf6"));
            runFrames(1, 0);
            EXPECT_NE(runningAs<SingleMatchScene>(), nullptr);
            EXPECT_EQ(LocalStateData::gameRulesType, twelve ? c.twelveRules : c.sixRules);
            EXPECT_EQ(LocalStateData::gameArenaType, -1);
        }
    }
    // Any other mode: the taps only click.
    open(2);
    // In modes 0 and 1 the 6-seat button sets 2 or 12, so a rules type still at 0 shows that the
    // tap set nothing.
    LocalStateData::setupGameRulesOfNoArena(0);
    ASSERT_TRUE(pressByName("btn_numberOf6"));
    runFrames(1, 0);
    EXPECT_NE(runningAs<MatchGameRulesTypeScene>(), nullptr);
    EXPECT_EQ(LocalStateData::gameRulesType, 0);
}

TEST_F(RuleSetChoice, TheEmblemFollowsTheStageAndAboveTheTopStageStaysAsItWas) {
    // The order matters. Stage 0 follows stage 1, so its emblem 2 is newly set and not left over.
    // Stages 1 and 3 share emblem 1, 4 and 6 share emblem 2, and 7 has emblem 3.
    const struct {
        int stage;
        const char* emblem;
    } cases[] = {{1, "1"}, {0, "2"}, {3, "1"}, {4, "2"}, {6, "2"}, {7, "3"}, {22, "6"}, {23, "6"}};
    MatchGameRulesTypeScene* choice = open(0);
    TournamentShowNode* card = choice->stageCard();
    ASSERT_NE(card, nullptr);
    for (const auto& c : cases) {  // 23 follows 22 and keeps its emblem
        UserData::stageLv = c.stage;
        card->refreshInfo();
        auto* sign = WidgetLookup::findAs<engine::Sprite>(card, "s_sign");
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->getTextureName(), std::string("MatchGameRulesTypeLayer/tsn_stageSign_") + c.emblem + ".png")
            << c.stage;
    }
}

TEST_F(RuleSetChoice, TheStarRowCentresItsSlotsFillsTheHeldStarsAndLeavesShortAndLongStagesAlone) {
    // Stage 1: 4 stars, 2 held; 2: 3 stars; 3: 5; 4: 2 stars; 5: 11; 6: 10; 7: 9.
    ConfigUtil::getInstance()->getStageLvCSV()->resolveText(
        "id,name,stars,score\n1,A,4,10\n2,B,3,20\n3,C,5,30\n4,D,2,40\n5,E,11,50\n6,F,10,60\n7,G,9,70\n");
    MatchGameRulesTypeScene* choice = open(0);
    TournamentShowNode* card = choice->stageCard();
    engine::Node* row = card->starRow();
    ASSERT_NE(row, nullptr);
    // Slots are 57 apart and centred on 0: slot i of n lies at (i - (n - 1) / 2) * 57. With n = 4
    // the first is at -1.5 * 57 = -85.5. Two are full because stageStar is 2 from SetUp.
    const std::vector<std::pair<float, bool>> four = {{-85.5f, true}, {-28.5f, true}, {28.5f, false}, {85.5f, false}};
    UserData::stageLv = 1;
    card->refreshInfo();
    EXPECT_EQ(slotsOf(row), four);
    // The star sits at half the slot's width and height, in its middle.
    EXPECT_EQ(row->getChildByTag(100)->getChildren().front()->getPosition(),
              engine::Vec2(row->getChildByTag(100)->getContentSize().width / 2,
                           row->getChildByTag(100)->getContentSize().height / 2));
    UserData::stageLv = 2;
    card->refreshInfo();
    EXPECT_EQ(slotsOf(row), (std::vector<std::pair<float, bool>>{{-57.f, true}, {0.f, true}, {57.f, false}}));
    UserData::stageLv = 3;
    // With no star held, all five slots must come out empty, although the row before had two full
    // ones.
    UserData::stageStar = 0;
    card->refreshInfo();
    EXPECT_EQ(slotsOf(row), (std::vector<std::pair<float, bool>>{
                                {-114.f, false}, {-57.f, false}, {0.f, false}, {57.f, false}, {114.f, false}}));
    UserData::stageLv = 4;  // 2 stars: the row keeps what it had
    card->refreshInfo();
    // These five are the slots of stage 3, untouched by the refresh.
    EXPECT_EQ(row->getChildren().size(), 5u);
    UserData::stageLv = 5;  // 11 stars: the row is emptied
    card->refreshInfo();
    EXPECT_TRUE(row->getChildren().empty());

    UserData::stageStar = 3;
    // The held stars are added to the name only for the long stages: with 10 or 11 stars the 3
    // follows the letter, with 9 the name stands alone. The row of slots has no part in this.
    const struct {
        int stage;
        const char* text;
    } names[] = {{6, "F3"}, {7, "G"}, {5, "E3"}};
    for (const auto& c : names) {
        UserData::stageLv = c.stage;
        card->refreshInfo();
        EXPECT_EQ(textOf(card, "txt_stage"), c.text);
    }
    // The last refresh was for stage 5, whose score column holds 50.
    EXPECT_EQ(textOf(WidgetLookup::find(card, "txt_2"), "txt_number"), "50");
}

TEST_F(RuleSetChoice, TheStageNotificationRefreshesTheCardOnTheNextFrameAndTheRulesButtonFlips) {
    MatchGameRulesTypeScene* choice = open(0);
    TournamentShowNode* card = choice->stageCard();
    EXPECT_EQ(textOf(card, "txt_stage"), "白银二");
    UserData::stageLv = 7;
    engine::NotificationCenter::getInstance()->postNotification(NotificationNames::kRefreshUserStageLevelInfo);
    // Still the old name: posting only queues the refresh, and no frame has run since.
    EXPECT_EQ(textOf(card, "txt_stage"), "白银二");
    runFrames(1, 0);
    EXPECT_EQ(textOf(card, "txt_stage"), "黄金三");

    engine::Node* explanation = WidgetLookup::find(card, "i_rules");
    ASSERT_NE(explanation, nullptr);
    // The starting visibility is read and not assumed; two taps must lead back to it.
    const bool before = explanation->isVisible();
    ASSERT_TRUE(pressByName("btn_rules"));
    EXPECT_NE(explanation->isVisible(), before);
    ASSERT_TRUE(pressByName("btn_rules"));
    EXPECT_EQ(explanation->isVisible(), before);

    // The back button pops the choice: the menu below runs again.
    ASSERT_TRUE(pressByName("btn_back"));
    runFrames(1, 0);
    EXPECT_EQ(runningAs<MatchGameRulesTypeScene>(), nullptr);
}

TEST_F(RuleSetChoice, ARefreshQueuedAsTheSceneGoesIsDropped) {
    MatchGameRulesTypeScene* choice = open(0);
    TournamentShowNode* card = choice->stageCard();
    ASSERT_NE(card, nullptr);
    card->retain();  // looked at after the scene is freed
    UserData::stageLv = 7;
    // In one frame the scene is popped and the notification comes; the
    // refresh it queues would run at the next frame, the scene freed by then.
    choice->scheduleOnce(
        [](float) {
            // The pop takes effect only later in the frame, so the choice is still there to
            // receive the notification sent right after it.
            engine::Director::getInstance()->popScene();
            engine::NotificationCenter::getInstance()->postNotification(NotificationNames::kRefreshUserStageLevelInfo);
        },
        0.f, "pop_and_notify");
    // The first frame runs the callback; the others give a refresh that was wrongly kept the time
    // to run.
    runFrames(3, 0.1f);
    EXPECT_EQ(runningAs<MatchGameRulesTypeScene>(), nullptr);
    // A refresh would have written 黄金三, the name of stage 7, so the old text proves that none ran.
    EXPECT_EQ(textOf(card, "txt_stage"), "白银二");
    card->release();
}

}  // namespace
