// Seat taps and the prompts' buttons of the standard table, by state, role,
// life and lock: what reaches the table server, and nothing else.
#include <functional>
#include <string>
#include <vector>

#include "DayProgressNode.h"
#include "GameGiftSelectLayer.h"
#include "GameStoreAlertLayer.h"
#include "KZHelpTool.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "PayData.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "TableCases.h"
#include "TableSceneTest.h"
#include "UserData.h"
#include "support/TouchHelper.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

using testsupport::WireFields;

namespace {

using namespace tablecase;

// One touch of a case: a seat head, a button of a view, or a gift of the picker.
struct Step {
    // The kind decides which of the other fields run() reads; those left over keep neutral values.
    enum Kind { Tap, Press, Pick } kind;
    // Counted from 0 for a tap. A pick stores the picker's index here, which is not the gift type:
    // index 5 sends type 101.
    int seat = -1;          // Tap: seat; Pick: picker index
    std::string view, name;  // Press
};
Step tap(int seat) { return Step{Step::Tap, seat, "", ""}; }
Step press(const char* view, const char* name) { return Step{Step::Press, -1, view, name}; }
Step pick(int index) { return Step{Step::Pick, index, "", ""}; }

using InputCase = tablecase::InputCase<Step>;

// A case goes through begin, one run per step, expectSent and finish. begin builds a new table
// each time, so node pointers taken from an earlier case must not be used after it.
class MainGameSInputTest : public TableSceneTest {
protected:
    // The order matters: the state is reset before the case's money is set, and the identity is
    // known and the night begun before the case's own messages arrive.
    void begin(const InputCase& c) {
        testsupport::resetEngine(writablePath());
        MiMusic::resetInstance();
        PlayerData::resetAll();
        UserData::money = c.money;
        connect();
        ASSERT_NE(startScene(), nullptr);
        serverSays({"<#SELF_IDENTITY#>", kSelf, c.identity});
        serverSays({"<#CLOSE_EYES#>"});
        play();
        // The death is sent without a play() of its own, so it is handled along with the case's
        // first message, or with the first step if there is none.
        if (c.life == DEAD) serverSays(dies(kSelf));
        // Written straight into the table state after the reset and the identity, so the case's
        // number replaces whatever they left.
        PlayerData::bulletCount = c.bullets;
        // Each message gets its own tick, so a row's list gives the order in which the table sees
        // things. The witch's rows use this to tell her the victim before or after her turn
        // begins.
        for (const WireFields& message : c.server) {
            serverSays(message);
            play();
        }
    }

    void run(const Step& step) {
        switch (step.kind) {
            case Step::Tap: {
                // A seat head takes the touch in every state.
                EXPECT_TRUE(testsupport::pressByName("btn_headBtn_" + std::to_string(step.seat + 1)))
                    << "seat " << step.seat;
                break;
            }
            case Step::Press: {
                // The button is searched for inside the named view, since several prompts have a
                // button of the same name, such as btn_giveup. A missing view is a failure, while
                // a press that hits nothing is accepted.
                engine::Node* view = node(step.view);
                ASSERT_NE(view, nullptr) << step.view;
                testsupport::pressByName(step.name, view);  // a hidden button takes nothing
                break;
            }
            case Step::Pick: pickGift(step.seat); break;
        }
        // Time moves after every step, so a lock set by one tap is in force before the next tap of
        // the same row.
        play();
    }

    // The requests, then a marker: nothing else came before it.
    void expectSent(const std::vector<WireFields>& sent) { expectOnlySent(sent); }

    // Closes this table and moves on the connection counter, so that begin can connect again
    // within the same test.
    void finish() {
        closeTable();
        ++connection;
    }
};

TEST_F(MainGameSInputTest, EveryTapAndButtonSendsWhatTheStateRoleLifeAndLockAllow) {
    // Gift prices are read from PayData, so the rows about one diamond too few and the exact price
    // hold whatever the price is.
    const int egg = PayData::payGift_egg;
    // A row holds its name, role, life, server messages, steps and expected requests, then
    // optionally the money and the bullets. Steps beyond the expected requests test a lock: the
    // sheriff-hunter taps 6, 7 and 8, the first passes the badge, the second shoots and the third
    // must send nothing. The row that buys time has money for two purchases, so its second press
    // is stopped by the lock and not by the price.
    const std::vector<InputCase> cases = {
        // ---- night: prophet, guard, wolves
        {"prophet checks a hidden seat once a night", kProphet, ALIVE, {kNight}, {tap(5), tap(6)},
         {{"<#PROP_CHECK#>", 5}}},
        {"prophet cannot check herself", kProphet, ALIVE, {kNight}, {tap(kSelf)}, {}},
        {"prophet cannot check a known seat", kProphet, ALIVE,
         {kNight, {"<#PROP_CHECK#>", 5, 1}, {"<#CLOSE_EYES#>"}, kNight}, {tap(5), tap(6)}, {{"<#PROP_CHECK#>", 6}}},
        {"prophet cannot check a dead seat", kProphet, ALIVE, {dies(5), kNight}, {tap(5)}, {}},
        {"a dead prophet checks nothing", kProphet, DEAD, {kNight}, {tap(5)}, {}},
        {"guard guards one seat a night", kGuard, ALIVE, {kNight}, {tap(5), tap(6)}, {{"<#GUARD_ONE#>", 5}}},
        {"guard may guard herself", kGuard, ALIVE, {kNight}, {tap(kSelf)}, {{"<#GUARD_ONE#>", kSelf}}},
        {"guard gives up", kGuard, ALIVE, {kNight}, {press("NightPladinSkillLayer", "btn_giveup"), tap(5)},
         {{"<#GUARD_ONE#>", -1}}},
        {"a guard who picked cannot give up", kGuard, ALIVE, {kNight},
         {tap(5), press("NightPladinSkillLayer", "btn_giveup")}, {{"<#GUARD_ONE#>", 5}}},
        {"wolf picks again and again", kWolf, ALIVE, {kNight}, {tap(5), tap(6), tap(kSelf)},
         {{"<#WORF_KILL#>", 5}, {"<#WORF_KILL#>", 6}, {"<#WORF_KILL#>", kSelf}}},
        {"wolf gives up and picks no more", kWolf, ALIVE, {kNight},
         {press("NightWorfSkillLayer", "btn_giveup"), tap(5)}, {{"<#WORF_KILL#>", -1}}},
        {"a dead wolf picks nothing", kWolf, DEAD, {kNight}, {tap(5)}, {}},
        {"a villager's night tap sends nothing", kVillager, ALIVE, {kNight}, {tap(5)}, {}},
        // ---- the witch
        {"witch poisons after declining the antidote", kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn},
         {press("NightWarlockSkillLayer", "btn_no"), tap(6), tap(7)}, {{"<#WARLOCK_KILL#>", 6}}},
        {"witch cannot poison before declining", kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn}, {tap(6)}, {}},
        {"witch without poison poisons nobody", kWitch, ALIVE, {witchKnows(1, 0, 5), kWitchTurn},
         {press("NightWarlockSkillLayer", "btn_no"), tap(6)}, {}},
        {"witch declining the poison ends her turn", kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn},
         {press("NightWarlockSkillLayer", "btn_no"), press("NightWarlockSkillLayer", "btn_kill_no"), tap(6)},
         {{"<#WARLOCK_KILL#>", -1}}},
        {"witch saves and cannot poison that night", kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn},
         {press("NightWarlockSkillLayer", "btn_ok"), tap(6), press("NightWarlockSkillLayer", "btn_ok")},
         {{"<#WARLOCK_SAFE#>"}}},
        // the victim may come in a later frame than her turn
        {"witch saves a victim told after her turn began", kWitch, ALIVE, {kWitchTurn, witchKnows(1, 1, 5)},
         {press("NightWarlockSkillLayer", "btn_ok")}, {{"<#WARLOCK_SAFE#>"}}},
        {"witch cannot save herself", kWitch, ALIVE, {witchKnows(1, 1, kSelf), kWitchTurn},
         {press("NightWarlockSkillLayer", "btn_ok")}, {}},
        // ---- the sheriff election
        {"running for sheriff, once", kVillager, ALIVE, {kSignUp},
         {press("PoliceElectionLayer", "btn_electionOk"), press("PoliceElectionLayer", "btn_electionOk")},
         {{"<#SHERIFF_UP#>"}}},
        {"withdrawing", kVillager, ALIVE, {kSignUp}, {press("PoliceElectionLayer", "btn_electionCancel")},
         {{"<#SHERIFF_DOWN#>"}}},
        {"a candidate withdraws during the candidates' speeches", kVillager, ALIVE,
         {candidates({kSelf, 5}), {"<#SHERIFF_2#>"}, speaker(5)}, {press("PoliceElectionLayer", "btn_electionCancel")},
         {{"<#SHERIFF_DOWN#>"}}},
        {"a voter votes for candidates and may change", kVillager, ALIVE, {candidates({5, 8}), kSheriffVote},
         {tap(5), tap(6), tap(8)}, {{"<#SELECT_SHERIFF_ID#>", 5}, {"<#SELECT_SHERIFF_ID#>", 8}}},
        {"a candidate does not vote", kVillager, ALIVE, {candidates({kSelf, 5}), kSheriffVote}, {tap(5)}, {}},
        {"a voter abstains once", kVillager, ALIVE, {candidates({5, 8}), kSheriffVote},
         {press("VetorLayer", "btn_giveup"), tap(5)}, {{"<#SELECT_SHERIFF_ID#>", -1}}},
        {"the sheriff picks the speaking order", kVillager, ALIVE, {sheriffIs(kSelf), {"<#SHERIFF_ACTION#>"}},
         {press("PoliceSelectSayOrderLayer", "btn_right")}, {{"<#SHERIFF_L_R#>", 1}}},
        {"the sheriff picks the other way, once", kVillager, ALIVE, {sheriffIs(kSelf), {"<#SHERIFF_ACTION#>"}},
         {press("PoliceSelectSayOrderLayer", "btn_left"), press("PoliceSelectSayOrderLayer", "btn_right")},
         {{"<#SHERIFF_L_R#>", 0}}},
        // ---- the exile vote
        {"an exile vote may be changed, the own seat too", kVillager, ALIVE, {kExileVote}, {tap(6), tap(kSelf)},
         {{"<#SELECT_DIE_ID#>", 6}, {"<#SELECT_DIE_ID#>", kSelf}}},
        {"a dead seat cannot be voted for", kVillager, ALIVE, {dies(9), kExileVote}, {tap(9)}, {}},
        {"the dead do not vote", kVillager, DEAD, {kExileVote}, {tap(6)}, {}},
        {"a tie-break vote is only for its candidates", kVillager, ALIVE, {tieBreak({5, 8}), kExileVote},
         {tap(6), tap(8)}, {{"<#SELECT_DIE_ID#>", 8}}},
        {"a tie-break candidate does not vote", kVillager, ALIVE, {tieBreak({kSelf, 8}), kExileVote}, {tap(8)}, {}},
        {"abstaining in the exile vote ends the vote", kVillager, ALIVE, {kExileVote},
         {press("VetorLayer", "btn_giveup"), tap(6)}, {{"<#SELECT_DIE_ID#>", -1}}},
        // ---- speeches
        {"the speaker ends the speech", kVillager, ALIVE, {kDaySpeech, speaker(kSelf)},
         {press("ChangeSayLayer", "btn_sayEnd"), press("ChangeSayLayer", "btn_sayEnd")}, {{"<#FINISH_SPEAK#>"}}},
        {"a listener cannot end another's speech", kVillager, ALIVE, {kDaySpeech, speaker(8)},
         {press("ChangeSayLayer", "btn_sayEnd")}, {}},
        {"a tap during a speech sends nothing", kWolf, ALIVE, {kDaySpeech, speaker(8)}, {tap(6)}, {}},
        {"a living wolf self-destructs", kWolf, ALIVE, {kDaySpeech, speaker(8)},
         {press("MainGameScene", "btn_juese"), press("DayWorfSkillLayer", "btn_boom")}, {{"<#BOOM#>"}}},
        {"a dead wolf does not self-destruct", kWolf, DEAD, {kDaySpeech, speaker(8)},
         {press("MainGameScene", "btn_juese"), press("DayWorfSkillLayer", "btn_boom")}, {}},
        {"the speaker buys time", kVillager, ALIVE, {kDaySpeech, speaker(kSelf)},
         {press("MainGameScene", "btn_addTime"), press("MainGameScene", "btn_addTime")},
         {{"<#CHANGE_MONEY#>", "u42", -20}}, 2 * PayData::payAddTime},
        {"the settings and the logic button send nothing", kVillager, ALIVE, {kDaySpeech, speaker(kSelf)},
         {press("MainGameScene", "btn_setup"), press("MainGameScene", "btn_luoji")}, {}},
        // ---- skills of the dead
        {"a dead hunter shoots once", kHunter, DEAD, {{"<#KILL_NIGHT#>", 1}, kDeadSkill}, {tap(6), tap(7)},
         {{"<#HUNTER_KILL#>", 6, 0}}},
        {"a dead hunter gives up the shot", kHunter, DEAD, {{"<#KILL_NIGHT#>", 1}, kDeadSkill},
         {press("DeadSkillLayer", "btn_giveup"), tap(6)}, {{"<#HUNTER_KILL#>", -1, 0}}},
        {"a dead hunter without a bullet shoots nothing", kHunter, DEAD, {{"<#KILL_NIGHT#>", 1}, kDeadSkill},
         {tap(6)}, {}, 0, 0},
        {"a dead hunter not offered the shot shoots nothing", kHunter, DEAD, {{"<#KILL_NIGHT#>", 2}, kDeadSkill},
         {tap(6)}, {}},
        {"a dead hunter cannot shoot a dead seat", kHunter, DEAD, {dies(6), {"<#KILL_NIGHT#>", 1}, kDeadSkill},
         {tap(6)}, {}},
        {"a dead sheriff passes the badge", kVillager, DEAD, {sheriffIs(kSelf), {"<#KILL_NIGHT#>", 2}, kDeadSkill},
         {tap(6), tap(7)}, {{"<#SHERIFF_FLY#>", 6, 0}}},
        {"a dead sheriff tears up the badge", kVillager, DEAD, {sheriffIs(kSelf), {"<#KILL_NIGHT#>", 2}, kDeadSkill},
         {press("DeadSkillLayer", "btn_giveup")}, {{"<#SHERIFF_FLY#>", -1, 0}}},
        {"a dead sheriff-hunter passes the badge, then shoots", kHunter, DEAD,
         {sheriffIs(kSelf), {"<#KILL_NIGHT#>", 1}, kDeadSkill}, {tap(6), tap(7), tap(8)},
         {{"<#SHERIFF_FLY#>", 6, 2}, {"<#HUNTER_KILL#>", 7, 1}}},
        {"a dead sheriff-hunter gives up both", kHunter, DEAD, {sheriffIs(kSelf), {"<#KILL_NIGHT#>", 1}, kDeadSkill},
         {press("DeadSkillLayer", "btn_giveup"), press("DeadSkillLayer", "btn_giveup")},
         {{"<#SHERIFF_FLY#>", -1, 2}, {"<#HUNTER_KILL#>", -1, 2}}},
        {"a dead sheriff-hunter passes the badge and gives up the shot", kHunter, DEAD,
         {sheriffIs(kSelf), {"<#KILL_NIGHT#>", 1}, kDeadSkill}, {tap(6), press("DeadSkillLayer", "btn_giveup")},
         {{"<#SHERIFF_FLY#>", 6, 2}, {"<#HUNTER_KILL#>", -1, 2}}},
        {"a dead sheriff in another's shot passes nothing", kVillager, DEAD,
         {sheriffIs(kSelf), {"<#KILL_NIGHT#>", 1}, kDeadSkill}, {tap(6), press("DeadSkillLayer", "btn_giveup")}, {}},
        {"a dead villager without the badge has no skill", kVillager, DEAD, {{"<#KILL_NIGHT#>", 1}, kDeadSkill},
         {tap(6), press("DeadSkillLayer", "btn_giveup")}, {}},
        {"a living player's tap in the dead's turn sends nothing", kHunter, ALIVE,
         {{"<#KILL_NIGHT#>", 1}, kDeadSkill}, {tap(6)}, {}},
        // ---- gifts at the speaker
        {"a gift the player can pay for", kVillager, ALIVE, {kDaySpeech, speaker(8)}, {pick(1)},
         {{"<#RENG_DJ#>", 8, 1}}, egg},
        {"a speaker may throw at herself", kVillager, ALIVE, {kDaySpeech, speaker(kSelf)},
         {press("MainGameScene", "btn_piaoxing"), pick(5)}, {{"<#RENG_DJ#>", kSelf, 101}}, PayData::payGift_666},
        {"the wiper", kVillager, ALIVE, {kDaySpeech, speaker(8)}, {pick(9)}, {{"<#CLEAN#>", 8}},
         PayData::payGift_wiper},
        {"a gift too dear", kVillager, ALIVE, {kDaySpeech, speaker(8)}, {pick(1)}, {}, egg - 1},
        {"the intelligent wiper's button throws nothing", kVillager, ALIVE, {kDaySpeech, speaker(8)}, {pick(10)}, {},
         100000},
    };

    for (const InputCase& c : cases) {
        // Adds the row's name to any failure inside the loop; the shared line numbers alone would
        // not tell which row failed.
        SCOPED_TRACE(c.what);
        begin(c);
        for (const Step& step : c.steps) run(step);
        // Checked once after the last step, so the order of the requests counts and an extra one
        // fails the row.
        expectSent(c.sent);
        // Comparing with an empty list, rather than asking for its size, prints the names that
        // were not found.
        EXPECT_EQ(WidgetLookup::misses(), std::vector<std::string>{});
        finish();
    }
}

TEST_F(MainGameSInputTest, AGiftIsPaidAtOnceAndTooFewDiamondsOpenTheRechargeAlert) {
    const int egg = PayData::payGift_egg;
    // Enough for one egg with five diamonds over. The steps and requests stay empty because the
    // test body drives the table itself.
    InputCase c{"", kVillager, ALIVE, {kDaySpeech, speaker(8)}, {}, {}, egg + 5};
    begin(c);
    run(pick(1));
    // No reply from the server has been played, so the price must have been taken when the gift
    // was thrown.
    EXPECT_EQ(UserData::money, 5);
    // The poll writes the diamonds on every tick.
    EXPECT_EQ(textOf(node("s_zs_sign"), "txt_zs"), KZHelpTool::conversionBigUnit(5));
    auto* alert = findOfType<GameStoreAlertLayer>();
    ASSERT_NE(alert, nullptr);
    // The alert already exists while hidden, so it is its visibility that tells whether it was
    // opened. A gift that can be paid for must not open it.
    EXPECT_FALSE(alert->isVisible());
    run(pick(1));  // five diamonds left
    EXPECT_TRUE(alert->isVisible());
    // The refused pick must leave the diamonds alone; the closing check shows that it sent nothing
    // either.
    EXPECT_EQ(UserData::money, 5);
    EXPECT_TRUE(engine::LogSink::contains("余额不足界面"));
    expectSent({{"<#RENG_DJ#>", 8, 1}});
}

TEST_F(MainGameSInputTest, OutsideSpeechesOrWithoutASpeakerNoGiftIsThrown) {
    // The gift tab is locked outside speeches; a pick that reaches the scene
    // anyway (the picker was open when the speech ended) throws nothing.
    InputCase c{"", kVillager, ALIVE, {kDaySpeech, speaker(8)}, {}, {}, 100000};
    // With 100000 diamonds the price cannot be what stops these picks.
    begin(c);
    serverSays(kExileVote);
    play();
    auto* picker = findOfType<GameGiftSelectLayer>();
    // Forced open to imitate a picker that outlived the speech, which makes the pick reach the
    // scene's own check.
    picker->setVisible(true);
    run(pick(1));
    // Both refusals look the same from outside, so the log tells them apart: this one says it is
    // not a speaking state, the later one that speaker -1 does not exist.
    EXPECT_TRUE(engine::LogSink::contains("不是发言状态"));
    // The speech phase is back but with nobody speaking, so the pick gets past the first check and
    // is stopped by the second.
    serverSays({kDaySpeech, speaker(-1)});
    play();
    picker->setVisible(true);
    run(pick(1));
    EXPECT_TRUE(engine::LogSink::contains("发言人不存在  sayId= -1"));
    expectSent({});
    // A refused throw must not be charged, even though the player could pay.
    EXPECT_EQ(UserData::money, 100000);
}

TEST_F(MainGameSInputTest, AGuardsPickBlocksThatSeatTheNextNightAndAGiveUpFreesIt) {
    InputCase c{"", kGuard, ALIVE, {kNight}, {}, {}};
    begin(c);
    run(tap(5));
    EXPECT_TRUE(scene->isNightActionDone());
    serverSays(kWitchTurn);  // she acted: the witch's turn keeps her pick
    play();
    // The seat of the last pick is what the next night is checked against, so it has to outlast
    // the change to the witch's turn.
    EXPECT_EQ(PlayerData::guardBefore, 5);
    // A whole day is passed in one batch: eyes open, eyes close, and the next night's turn begins.
    serverSays({{"<#OPEN_EYES#>"}, {"<#CLOSE_EYES#>"}, kNight});
    play();
    run(tap(5));  // not two nights running
    // Her refused tap must not have used up the turn, or this button would do nothing and the -1
    // expected at the end would be missing.
    run(press("NightPladinSkillLayer", "btn_giveup"));
    EXPECT_EQ(PlayerData::guardBefore, -1);
    serverSays({{"<#OPEN_EYES#>"}, {"<#CLOSE_EYES#>"}, kNight});
    play();
    run(tap(5));
    // Four steps tried to act and three requests are expected. The missing one is the second
    // night's tap on seat 5.
    expectSent({{"<#GUARD_ONE#>", 5}, {"<#GUARD_ONE#>", -1}, {"<#GUARD_ONE#>", 5}});
}

TEST_F(MainGameSInputTest, MarksFollowThePicksAndThePromptsCloseAsTheyAct) {
    InputCase c{"", kWolf, ALIVE, {kNight}, {}, {}};
    begin(c);
    // Tapping seat 6 must put the sign at btn_headBtn_7, as the buttons are named from 1.
    run(tap(6));
    engine::Node* wolfSign = node("SignWorfSkillNode");
    ASSERT_NE(wolfSign, nullptr);
    EXPECT_TRUE(wolfSign->isVisible());
    EXPECT_EQ(wolfSign->getPosition(), node("btn_headBtn_7")->getPosition());
    // Giving up after a pick takes the pick's sign away and ends the choice, so the button goes as
    // well.
    run(press("NightWorfSkillLayer", "btn_giveup"));
    EXPECT_FALSE(wolfSign->isVisible());
    EXPECT_FALSE(node("NightWorfSkillLayer")->findChildByName("btn_giveup")->isVisible());
    finish();

    InputCase v{"", kVillager, ALIVE, {candidates({5, 8}), kSheriffVote}, {}, {}};
    begin(v);
    run(tap(8));
    engine::Node* voteSign = node("SignVetorSkillNode");
    ASSERT_NE(voteSign, nullptr);
    EXPECT_TRUE(voteSign->isVisible());
    EXPECT_EQ(voteSign->getPosition(), node("btn_headBtn_9")->getPosition());
    finish();

    InputCase g{"", kGuard, ALIVE, {kNight}, {}, {}};
    begin(g);
    // The sounds of the opening table are dropped, so the list compared below holds the pick's
    // sound alone.
    engine::AudioEngine::getInstance()->clearHistory();
    run(tap(2));
    EXPECT_TRUE(node("SignPladinSkillNode")->isVisible());
    EXPECT_EQ(effectsHeard(), std::vector<int>{2});
    // One pick ends the guard's turn, so the bar stops at once, while the prompt still takes about
    // two seconds to fade.
    EXPECT_FALSE(findOfType<DayProgressNode>()->isVisible());
    play(2.2);  // the prompt fades out, then hides at full opacity
    EXPECT_FALSE(shown("NightPladinSkillLayer"));
    // A prompt left transparent by its fade would be invisible the next time it is shown, so the
    // full opacity must be back.
    EXPECT_EQ(node("NightPladinSkillLayer")->getOpacity(), 255);
    finish();

    InputCase h{"", kHunter, DEAD, {sheriffIs(kSelf), {"<#KILL_NIGHT#>", 1}, kDeadSkill}, {}, {}};
    begin(h);
    run(tap(6));  // the badge first: the prompt stays for the shot
    EXPECT_TRUE(shown("DeadSkillLayer"));
    // The title has moved on to the hunter's skill, which shows that the first tap used up the
    // badge and the next one is the shot.
    EXPECT_EQ(textOf(node("DeadSkillLayer"), "txt_skill"), "猎人发动技能");
    run(tap(7));
    EXPECT_FALSE(shown("DeadSkillLayer"));
    // The shot uses the bullet, and the mark for holding both skills is back to 0 once both are
    // used.
    EXPECT_EQ(PlayerData::bulletCount, 0);
    EXPECT_EQ(PlayerData::sheriffAndHunter, 0);
}

TEST_F(MainGameSInputTest, TheWitchsButtonsWalkHerThroughAntidoteAndPoison) {
    // The first two numbers stand for the antidote and the poison, the third for the victim's
    // seat. This witch has neither potion left.
    InputCase c{"", kWitch, ALIVE, {witchKnows(0, 0, 5), kWitchTurn}, {}, {}};
    begin(c);
    engine::Node* witch = node("NightWarlockSkillLayer");
    // Declining leads on to the poison step even with no poison. The prompt then says there is
    // none left and asks for the give-up button, which is her way to end the turn.
    run(press("NightWarlockSkillLayer", "btn_no"));
    EXPECT_FALSE(witch->findChildByName("btn_ok")->isVisible());
    EXPECT_TRUE(witch->findChildByName("btn_kill_no")->isVisible());
    EXPECT_EQ(textOf(witch, "txt_selectDuYao"), "没有毒药了");
    EXPECT_EQ(textOf(witch, "txt_skillTitle"), "请点击放弃按钮");
    finish();

    InputCase p{"", kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn}, {}, {}};
    begin(p);
    // Looked up again because begin has built a new table; the pointer from the first case belongs
    // to the old one.
    witch = node("NightWarlockSkillLayer");
    run(press("NightWarlockSkillLayer", "btn_no"));
    // With poison in hand the same step asks whom to poison, and the line about the night's victim
    // makes way for it.
    EXPECT_EQ(textOf(witch, "txt_selectDuYao"), "请选择要毒杀的人");
    EXPECT_EQ(textOf(witch, "txt_skillTitle"), "女巫是否使用毒药");
    EXPECT_FALSE(witch->findChildByName("txt_deadInfo")->isVisible());
    run(tap(6));
    // Poisoning seat 6 ends her choice, so the button to decline it must go.
    EXPECT_FALSE(witch->findChildByName("btn_kill_no")->isVisible());
    EXPECT_EQ(engine::AudioEngine::getInstance()->effectHistory().back(), MiMusic::effectFile(9));
}

TEST_F(MainGameSInputTest, TheWitchsPromptNamesAVictimToldAfterHerTurnBegan) {
    InputCase c{"", kWitch, ALIVE, {kWitchTurn}, {}, {}};
    begin(c);
    engine::Node* witch = node("NightWarlockSkillLayer");
    // Until the victim is told, the prompt reads that nobody died. The same node is read again
    // below, so the open prompt has to be updated in place.
    EXPECT_EQ(textOf(witch, "txt_deadInfo"), "无人死亡");
    serverSays(witchKnows(1, 1, 5));
    play();
    // Seat 5 is shown to the player as number 6.
    EXPECT_EQ(textOf(witch, "txt_deadNumber"), "6");
    EXPECT_EQ(textOf(witch, "txt_deadInfo"), "号玩家死亡");
    // The button has to become usable too; a prompt that changed its text alone would name the
    // victim without letting her save him.
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(witch->findChildByName("btn_ok"))->isEnabled());
    finish();
}

TEST_F(MainGameSInputTest, ThePatternBoardWalksFromTheElectionToTheCurrentDay) {
    InputCase c{"", kVillager, ALIVE, {{"<#DAY_TIME#>", 2}}, {}, {}};
    begin(c);
    // The key is the day, the index the voter's seat and the value the seat voted for, with -1 for
    // an abstention. Seats 0 to 3 chose seat 5, so the board reads 6 from 1, 2, 3 and 4, and lists
    // 5 to 12 as abstaining.
    PlayerData::ticketModelMap[1] = {5, 5, 5, 5, -1, -1, -1, -1, -1, -1, -1, -1};
    // Day 0 stands for the sheriff election. The map has no entry for it, so the board must say
    // there are no votes instead of listing abstentions.
    scene->showTicketModelLayerWithDay(0);
    engine::Node* board = node("ShowTicketsModelLayer");
    auto enabled = [board](const char* name) {
        return dynamic_cast<engine::ui::Widget*>(board->findChildByName(name))->isEnabled();
    };
    EXPECT_EQ(textOf(board, "title"), "警长竞选票型");
    EXPECT_EQ(textOf(board, "txt"), "无投票情况");
    // The election is the first page, so there is nothing to its left.
    EXPECT_FALSE(enabled("btn_left"));
    run(press("ShowTicketsModelLayer", "btn_right"));
    EXPECT_EQ(textOf(board, "title"), "第1天票型");
    EXPECT_EQ(textOf(board, "txt"), "【6】 <- 【1】 【2】 【3】 【4】 \n【弃票】 <- 【5】 【6】 【7】 【8】 【9】 【10】 【11】 【12】 \n");
    run(press("ShowTicketsModelLayer", "btn_right"));
    EXPECT_EQ(textOf(board, "title"), "第2天票型");  // today's vote is reachable
    // The table is on day 2, so the walk ends here. No votes were stored for that day, which shows
    // that the limit comes from the day and not from the map.
    EXPECT_FALSE(enabled("btn_right"));
    run(press("ShowTicketsModelLayer", "btn_left"));
    EXPECT_EQ(textOf(board, "title"), "第1天票型");
    run(press("ShowTicketsModelLayer", "hideBtn"));
    EXPECT_FALSE(shown("ShowTicketsModelLayer"));
    // Paging through the board uses local data, so the table server must hear nothing of it.
    expectSent({});
}

}  // namespace
