// The player's input at the variant tables (Bear at 12 and 6 seats, standard
// at 6): seat taps, the bottom panel's buttons, the phase layers' answers and
// gift throws, by table, state, identity, life and lock: what reaches the
// table's own server connection through its own decoder, and nothing else.
#include <functional>
#include <string>
#include <vector>

#include "DayHunterSkillLayer.h"
#include "DayProgressNode.h"
#include "GameGiftSelectLayer.h"
#include "GameNetControlOfBear.h"
#include "GameNetControlOfProphet.h"
#include "GameStoreAlertLayer.h"
#include "HeadBoxOfGameNode.h"
#include "InformAgainstLayer.h"
#include "MiMusic.h"
#include "NetContralForBearGame.h"
#include "NightGuardSkillLayer.h"
#include "NightWarlockSkillLayer.h"
#include "NightWorfSkillLayer.h"
#include "PayData.h"
#include "PlayerData.h"
#include "PoliceShieldHandoverLayer.h"
#include "SetupOfGameLayer.h"
#include "SheriffElectedLayer.h"
#include "SpeakLayer.h"
#include "TableCases.h"
#include "TableSceneTest.h"
#include "UserData.h"
#include "VariantTableScene.h"
#include "VoterLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "support/TouchHelper.h"

using testsupport::WireFields;

namespace {

using namespace tablecase;

using Kinds = std::vector<TableKind>;
// Rows for all three tables can only name seats 0 to 5, because two of the tables have six seats.
// A row that needs seat 11 or 12 lists its own kinds instead.
const Kinds kAll{TableKind::Bear12, TableKind::Bear6, TableKind::Standard6};
const Kinds kBearOnly{TableKind::Bear12, TableKind::Bear6};
// The third table follows other rules in several states, so the dead-skill phase, the prophet and
// the guard have rows of their own for it.
const Kinds kStandard6{TableKind::Standard6};

// The layers whose buttons a case presses.
enum class View { Root, Witch, Wolf, Guard, Speak, Election, Voter, Hunter, Badge, SayOrder };

// Step takes the fixture by reference, and the fixture's run() takes a Step, so the name has to be
// known before the class is defined.
class VariantTableInputTest;
// One touch of a case (a seat head, a button of a view, a gift of the
// picker, a seat the head callback reports without a head: a seat outside
// the table) or the server's messages between two touches.
using Step = std::function<void(VariantTableInputTest&)>;

// The server's messages, as the table's decoders read them.
WireFields state(int number, bool finished = false) { return {"<#READ_ALL_MESSAGE_2#>", number, finished ? 1 : 0}; }
const WireFields kWolfKingTurn{"<#GAMESTATE_WHITEWORF_KILL#>"};
// The cases send this just before kDeadSkill. With kind 1 a dead hunter gets the shot, with kind 2
// a dead sheriff gets the badge. At the 6-seat standard table kind 1 gives a dead sheriff who is
// also the hunter the badge first and the shot after it.
WireFields killKind(int kind) { return {"<#KILL_NIGHT#>", kind}; }
// The eyes close and the next night begins.
const std::vector<WireFields> kNextNight{state(1), kNight};

// A case of the shared input table, for the variant tables it names.
struct InputCase : tablecase::InputCase<Step> {
    // Everything but the table list goes to the shared base. The base has to be named with its
    // namespace, since this struct has the same name and hides it. Money comes last and defaults
    // to 0, so only rows about paying have to give a balance.
    InputCase(const char* what, Kinds kinds, int identity, Life life, std::vector<WireFields> server,
              std::vector<Step> steps, std::vector<WireFields> sent, int money = 0)
        : tablecase::InputCase<Step>{what, identity, life, std::move(server), std::move(steps), std::move(sent), money},
          kinds(std::move(kinds)) {}
    // The row is played once for each kind listed, in this order, each time on a table started
    // afresh.
    Kinds kinds;
};

// Plays many whole tables inside one test body. For each table begin() starts it and brings it to
// the wanted state, run() plays the steps, expectSent() compares what reached the connection, and
// finish() tears it down. The order matters: the expectation has to be read before finish() closes
// the table, and a second begin() needs the finish() of the table before it.
class VariantTableInputTest : public TableSceneTest {
public:
    using TableSceneTest::pickGift;

    // Brings a fresh table to the state a case starts from: the game's start and own identity, the
    // scene, the first night, the own death if wanted, then the case's messages. An ASSERT in here
    // only leaves this method, so runCases() and the gift cases look at HasFatalFailure() before
    // they use the scene.
    void begin(TableKind kind, int identity, Life life, const std::vector<WireFields>& server, int money = 0) {
        // SetUp() runs once for a test, but a test starts many tables. The player's data, the
        // money and the sound object are static, so without these resets a death, a vote or a
        // spent balance would carry over into the next case.
        testsupport::resetEngine(writablePath());
        MiMusic::resetInstance();
        PlayerData::resetAll();
        UserData::money = money;
        // The price of bought time is fixed here, and the case that buys time relies on it: the
        // speaker starts with 100 and the request carries -20.
        PayData::payAddTime = 20;
        // The kind is chosen before the connection is made, and the identity message is sent
        // before the scene starts.
        useTable(kind);
        connect();
        serverSays({{"<#GAME_BEGIN#>", 31}, selfIdentityMessage(kSelf, identity)});
        ASSERT_NE(startVariant(), nullptr);
        serverSays(state(1));  // eyes closed: the own identity is drawn
        play();
        // The own death is told after the first night has begun and before the case's messages, so
        // a prompt such as the dead hunter's already finds a dead player when its state arrives.
        if (life == DEAD) serverSays(dies(kSelf));
        play();
        // The table gets to act on each message before the next one comes. Rows rely on this
        // order, such as the candidates before the sheriff vote or the kill kind before
        // kDeadSkill.
        for (const WireFields& message : server) {
            serverSays(message);
            play();
        }
    }

    // The layer is looked up at every press and not kept, because each case has a new scene and a
    // pointer from the last one would be stale. A new View value needs a case here, or its presses
    // fail on the null below.
    engine::Node* viewOf(View view) {
        switch (view) {
            case View::Root: return variant->rootNode();
            case View::Witch: return findOfType<NightWarlockSkillLayer>();
            case View::Wolf: return findOfType<NightWorfSkillLayer>();
            case View::Guard: return findOfType<NightGuardSkillLayer>();
            case View::Speak: return findOfType<SpeakLayer>();
            case View::Election: return findOfType<SheriffElectedLayer>();
            case View::Voter: return findOfType<VoterLayer>();
            case View::Hunter: return findOfType<DayHunterSkillLayer>();
            case View::Badge: return findOfType<PoliceShieldHandoverLayer>();
            case View::SayOrder: return node("PoliceSelectSayOrderLayer");
        }
        // Each View value returns from the switch, so this is reached only by a value outside the
        // enum. pressIn() turns the null into a failure that names the button.
        return nullptr;
    }

    // The press itself has to land. A row that taps a dead seat and expects nothing sent therefore
    // shows that the table refused the tap, not that the head's button was missed.
    void tapHead(int seat) {
        HeadBoxOfGameNode* head = variant->head(seat);
        ASSERT_NE(head, nullptr) << "seat " << seat;
        EXPECT_TRUE(testsupport::pressByName("btn_head", head)) << "seat " << seat;
    }
    // Unlike tapHead(), this ignores whether the press was taken, because rows press buttons that
    // may be gone by then, such as the second press on btn_giveup. Only a missing view is a
    // failure; a misspelt button name shows up just through what was not sent.
    void pressIn(View view, const char* name) {
        engine::Node* root = viewOf(view);
        ASSERT_NE(root, nullptr) << name;
        testsupport::pressByName(name, root);  // a hidden button takes nothing
    }
    void reportSeat(int seat) { variant->onSeatTapped(seat); }
    // The same message loop as in begin(), for messages that arrive between two touches, such as
    // the next night after a guard's pick.
    void hear(const std::vector<WireFields>& messages) {
        for (const WireFields& message : messages) {
            serverSays(message);
            play();
        }
    }
    // Plays after the step, so what the step changed, such as a closed prompt or an opened card,
    // is in place before the next step or expectation.
    void run(const Step& step) {
        step(*this);
        play();
    }
    // The requests on this table's connection, and nothing else.
    void expectSent(const std::vector<WireFields>& sent) { expectOnlySent(sent); }

    // Drops the sounds that starting the table and entering the state have made. The sound
    // expectations compare the whole history, so they need an empty one just before the tap.
    void clearSoundsHeard() { engine::AudioEngine::getInstance()->clearHistory(); }

    // What the bottom panel and the settings show.
    bool settingsShown() { return findOfType<SetupOfGameLayer>()->isVisible(); }
    bool giftPickerShown() { return findOfType<GameGiftSelectLayer>()->isVisible(); }
    // This node and the gift picker share the bottom panel. giftPanel() expects exactly one of the
    // two to be visible.
    bool identityCardShown() { return variant->rootNode()->findChildByName("n_userIDSign")->isVisible(); }

    // The director ends and gets one more frame before the scene pointer is dropped and the table
    // closed. The counter then moves on, so the next table's requests are looked for on its own
    // connection and not on this one.
    void finish() {
        engine::Director::getInstance()->end();
        runFrames(1);
        variant = nullptr;
        closeTable();
        ++connection;
    }

    // Plays each row at each of its tables. The sent messages are compared once, after the last
    // step, so a row lists the requests of all its steps together.
    void runCases(const std::vector<InputCase>& cases) {
        for (const InputCase& c : cases) {
            for (TableKind kind : c.kinds) {
                // Names the table and the row in each failure. All rows share the same lines of
                // code, so the line of a failed expectation alone would not tell them apart.
                SCOPED_TRACE(kindName(kind) + ": " + c.what);
                begin(kind, c.identity, c.life, c.server, c.money);
                // Stops the whole run, as the scene may not exist. The flag covers the test so
                // far, so a fatal failure inside a step of one row also ends the run here, once
                // the next table has started.
                if (HasFatalFailure()) return;
                for (const Step& step : c.steps) run(step);
                expectSent(c.sent);
                finish();
            }
        }
    }
};

// Steps are built while the table of cases is filled and run much later, so the seat is captured
// by value. The fixture comes in as an argument when the step runs.
Step tap(int seat) {
    return [seat](VariantTableInputTest& t) { t.tapHead(seat); };
}
// For seats that have no head to press. It calls the scene's callback directly, so the range test
// on the seat number is what the row exercises.
Step report(int seat) {
    return [seat](VariantTableInputTest& t) { t.reportSeat(seat); };
}
// Only the pointer to the name is kept, so it has to outlive the step. The rows pass string
// literals, which do.
Step press(View view, const char* name) {
    return [view, name](VariantTableInputTest& t) { t.pressIn(view, name); };
}
Step pick(int index) {
    return [index](VariantTableInputTest& t) { t.pickGift(index); };
}
// The closure holds its own copy of the messages, because the argument is gone by the time the
// step runs.
Step says(std::vector<WireFields> messages) {
    return [messages](VariantTableInputTest& t) { t.hear(messages); };
}
// Checks what the table shows at this point of a case.
Step shows(bool (VariantTableInputTest::*what)(), bool expected, const char* name) {
    // The fixture's method is called when the step runs, not when the row is built, so the same
    // question can be asked before and after a press. The name only labels a failure, as the
    // pointer to the method would tell nothing.
    return [what, expected, name](VariantTableInputTest& t) { EXPECT_EQ((t.*what)(), expected) << name; };
}
Step settingsOpen(bool on) { return shows(&VariantTableInputTest::settingsShown, on, "settings"); }
// The bottom panel: the gift picker (true) or the identity card (false).
Step giftPanel(bool gifts) {
    return [gifts](VariantTableInputTest& t) {
        EXPECT_EQ(t.giftPickerShown(), gifts) << "gift picker";
        EXPECT_EQ(t.identityCardShown(), !gifts) << "identity card";
    };
}
// The own identity becomes `identity`, as no server of the table tells it.
Step becomes(int identity) {
    // Writes the static data directly, with no message and no redraw asked for. Rows use it before
    // they send kNight, so the night begins with the new identity already in place.
    return [identity](VariantTableInputTest&) { PlayerData::selfIdentity = identity; };
}
// A listener sees the gift picker; the day-skill button is on the identity tab.
Step identityTab() { return press(View::Root, "btn_role"); }

// A row reads: what it shows, tables, identity, life, server messages, steps, requests expected,
// money. Extra taps prove a limit. The prophet taps 5 and then 1 but only the check of 5 is sent,
// so she has one check a night. The sheriff-hunter taps 5, 1 and 2: the first hands on the badge,
// the second is the shot, the third sends nothing. Where a row expects nothing, a nearby row
// usually shows the same tap being accepted under other conditions.
TEST_F(VariantTableInputTest, EveryTapButtonAndAnswerSendsWhatTheTableStateIdentityLifeAndLockAllow) {
    const std::vector<InputCase> cases = {
        // ---- night: the wolf side at every table, the prophet and the guard only under the standard rules
        {"a wolf picks again and again", kAll, kWolf, ALIVE, {kNight}, {tap(5), tap(1), tap(kSelf)},
         {{"<#WORF_KILL#>", 5}, {"<#WORF_KILL#>", 1}, {"<#WORF_KILL#>", kSelf}}},
        {"the white wolf king bites with the wolves", kBearOnly, kWolfKing, ALIVE, {kNight}, {tap(2)},
         {{"<#WORF_KILL#>", 2}}},
        {"a wolf gives up", kAll, kWolf, ALIVE, {kNight}, {press(View::Wolf, "btn_giveup")}, {{"<#WORF_KILL#>", -1}}},
        {"a dead seat is no victim", kAll, kWolf, ALIVE, {dies(5), kNight}, {tap(5)}, {}},
        {"a dead wolf bites nobody", kAll, kWolf, DEAD, {kNight}, {tap(5)}, {}},
        {"a wolf whose night is over bites nobody", kAll, kWolf, ALIVE, {state(2, true)}, {tap(5)}, {}},
        {"a villager's night tap sends nothing", kAll, kVillager, ALIVE, {kNight}, {tap(5)}, {}},
        {"the bear and the knight have no night tap", kBearOnly, kBear, ALIVE, {kNight}, {tap(5)}, {}},
        {"the knight has no night tap", kBearOnly, kKnight, ALIVE, {kNight}, {tap(5)}, {}},
        {"the prophet checks a hidden seat once a night", kStandard6, kProphet, ALIVE, {kNight}, {tap(5), tap(1)},
         {{"<#PROP_CHECK#>", 5}}},
        {"the prophet does not check herself", kStandard6, kProphet, ALIVE, {kNight}, {tap(kSelf)}, {}},
        {"the prophet does not check a seat she knows", kStandard6, kProphet, ALIVE,
         {{"<#PROP_CHECK#>", 5, 1}, kNight}, {tap(5), tap(1)}, {{"<#PROP_CHECK#>", 1}}},
        {"the guard guards one seat a night, herself too", kStandard6, kGuard, ALIVE, {kNight},
         {tap(kSelf), tap(1)}, {{"<#GUARD_ONE#>", kSelf}}},
        // The Bear servers' 3 and 5 are the bear and the knight; were a
        // prophet or a guard seated there, the Bear table still neither
        // checks nor guards.
        {"a prophet at a Bear table checks nobody", kBearOnly, kVillager, ALIVE, {},
         {becomes(kProphet), says({kNight}), tap(5), tap(1)}, {}},
        {"a guard at a Bear table guards nobody", kBearOnly, kVillager, ALIVE, {},
         {becomes(kGuard), says({kNight}), tap(5), tap(kSelf)}, {}},
        {"the guard never guards the same seat two nights running", kStandard6, kGuard, ALIVE, {kNight},
         {tap(5), says(kNextNight), tap(5), tap(1)}, {{"<#GUARD_ONE#>", 5}, {"<#GUARD_ONE#>", 1}}},
        {"after giving up the guard may guard anyone", kStandard6, kGuard, ALIVE, {kNight},
         {press(View::Guard, "btn_giveup"), tap(5), says(kNextNight), tap(5)},
         {{"<#GUARD_ONE#>", -1}, {"<#GUARD_ONE#>", 5}}},
        // ---- the witch
        {"the witch poisons once after declining the antidote", kAll, kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn},
         {press(View::Witch, "btn_no"), tap(1), tap(2)}, {{"<#WARLOCK_KILL#>", 1}}},
        {"the witch does not poison before declining", kAll, kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn},
         {tap(1)}, {}},
        {"a witch without poison poisons nobody", kAll, kWitch, ALIVE, {witchKnows(1, 0, 5), kWitchTurn},
         {press(View::Witch, "btn_no"), tap(1)}, {}},
        {"the witch saves, then cannot poison", kAll, kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn},
         {press(View::Witch, "btn_ok"), tap(1)}, {{"<#WARLOCK_SAFE#>"}}},
        {"the witch gives the poison up", kAll, kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn},
         {press(View::Witch, "btn_no"), press(View::Witch, "btn_kill_no"), tap(1)}, {{"<#WARLOCK_KILL#>", -1}}},
        {"a dead witch has no turn", kAll, kWitch, DEAD, {witchKnows(1, 1, 5), kWitchTurn}, {tap(1)}, {}},
        // ---- the sheriff election
        {"running for sheriff", kAll, kVillager, ALIVE, {kSignUp}, {press(View::Election, "btn_electionOk")},
         {{"<#SHERIFF_UP#>"}}},
        {"not running", kAll, kVillager, ALIVE, {kSignUp}, {press(View::Election, "btn_electionCancel")},
         {{"<#SHERIFF_DOWN#>"}}},
        {"a candidate leaves the race while the candidates speak", kAll, kVillager, ALIVE,
         {candidates({kSelf, 5}), kSheriffSpeech, speaker(5)}, {press(View::Speak, "btn_giveup")},
         {{"<#SHERIFF_DOWN#>"}}},
        {"a voter votes for candidates only, and may change", kAll, kVillager, ALIVE, {candidates({5, 1}), kSheriffVote},
         {tap(5), tap(2), tap(1)}, {{"<#SELECT_SHERIFF_ID#>", 5}, {"<#SELECT_SHERIFF_ID#>", 1}}},
        {"a candidate does not vote", kAll, kVillager, ALIVE, {candidates({kSelf, 5}), kSheriffVote}, {tap(5)}, {}},
        {"who left the race does not vote", kAll, kVillager, ALIVE,
         {candidates({kSelf, 5}), candidates({5, 1}), kSheriffVote}, {tap(5)}, {}},
        {"a voter abstains once, then votes no more", kAll, kVillager, ALIVE, {candidates({5, 1}), kSheriffVote},
         {press(View::Voter, "btn_giveup"), tap(5)}, {{"<#SELECT_SHERIFF_ID#>", -1}}},
        {"a sheriff voter's second abstention sends nothing", kAll, kVillager, ALIVE,
         {candidates({5, 1}), kSheriffVote}, {press(View::Voter, "btn_giveup"), press(View::Voter, "btn_giveup")},
         {{"<#SELECT_SHERIFF_ID#>", -1}}},
        {"the sheriff picks the speaking order", kAll, kVillager, ALIVE, {sheriffIs(kSelf), kSheriffOrder},
         {press(View::SayOrder, "btn_right"), press(View::SayOrder, "btn_left")}, {{"<#SHERIFF_L_R#>", 1}}},
        // ---- speeches: a tap opens the report dialog and sends nothing
        {"the speaker ends the speech", kAll, kVillager, ALIVE, {kDaySpeech, speaker(kSelf)},
         {press(View::Speak, "btn_sayEnd")}, {{"<#FINISH_SPEAK#>"}}},
        {"a tap in a speech sends nothing", kAll, kWolf, ALIVE, {kDaySpeech, speaker(5)}, {tap(5)}, {}},
        // ---- the exile vote
        {"an exile vote may be changed, the own seat too", kAll, kVillager, ALIVE, {kExileVote},
         {tap(1), tap(kSelf)}, {{"<#SELECT_DIE_ID#>", 1}, {"<#SELECT_DIE_ID#>", kSelf}}},
        {"a dead seat is not voted for", kAll, kVillager, ALIVE, {dies(5), kExileVote}, {tap(5)}, {}},
        {"the dead do not vote", kAll, kVillager, DEAD, {kExileVote}, {tap(1)}, {}},
        {"a run-off is only for its candidates", kAll, kVillager, ALIVE, {tieBreak({5, 1}), kExileVote},
         {tap(2), tap(5)}, {{"<#SELECT_DIE_ID#>", 5}}},
        {"a run-off candidate does not vote", kAll, kVillager, ALIVE, {tieBreak({kSelf, 1}), kExileVote}, {tap(1)}, {}},
        {"an abstention ends the vote", kAll, kVillager, ALIVE, {kExileVote},
         {press(View::Voter, "btn_giveup"), tap(1)}, {{"<#SELECT_DIE_ID#>", -1}}},
        // The table would send each exile abstention, but the board's button
        // goes with the first press.
        {"a second exile abstention finds no button", kAll, kVillager, ALIVE, {kExileVote},
         {press(View::Voter, "btn_giveup"), press(View::Voter, "btn_giveup")}, {{"<#SELECT_DIE_ID#>", -1}}},
        // ---- the dead sheriff's badge in 10 at a Bear table: once, while the prompt is open
        {"the dead sheriff hands the badge on once", kBearOnly, kVillager, DEAD,
         {sheriffIs(kSelf), killKind(2), kDeadSkill}, {tap(5), tap(1)}, {{"<#SHERIFF_FLY#>", 5, 0}}},
        {"the dead sheriff tears the badge up", kBearOnly, kVillager, DEAD, {sheriffIs(kSelf), killKind(2), kDeadSkill},
         {press(View::Badge, "btn_giveup"), tap(5)}, {{"<#SHERIFF_FLY#>", -1, 0}}},
        {"a living sheriff hands nothing on", kBearOnly, kVillager, ALIVE, {sheriffIs(kSelf), killKind(2), kDeadSkill},
         {tap(5)}, {}},
        // ---- the hunter's shot in 17: once
        {"the dead hunter shoots once", kBearOnly, kHunter, DEAD, {killKind(1), kDeadSkill}, {tap(5), tap(1)},
         {{"<#HUNTER_KILL#>", 5, 0}}},
        {"the dead hunter shoots once in 17 at the 6-seat standard table too", kStandard6, kHunter, DEAD, {state(17)},
         {tap(5), tap(1)}, {{"<#HUNTER_KILL#>", 5, 0}}},
        {"the hunter gives the shot up and shoots no more", kAll, kHunter, DEAD, {killKind(1), kDeadSkill, state(17)},
         {press(View::Hunter, "btn_giveup"), tap(5)}, {{"<#HUNTER_KILL#>", -1, 0}}},
        {"a living hunter does not shoot", kAll, kHunter, ALIVE, {state(17)}, {tap(5)}, {}},
        // ---- 10 at the 6-seat standard table: the standard table's rules
        {"the dead hunter shoots once in 10", kStandard6, kHunter, DEAD, {killKind(1), kDeadSkill}, {tap(5), tap(1)},
         {{"<#HUNTER_KILL#>", 5, 0}}},
        {"the dead hunter gives the shot up in 10", kStandard6, kHunter, DEAD, {killKind(1), kDeadSkill},
         {press(View::Hunter, "btn_giveup"), tap(5)}, {{"<#HUNTER_KILL#>", -1, 0}}},
        {"the dead sheriff's badge in 10", kStandard6, kVillager, DEAD, {sheriffIs(kSelf), killKind(2), kDeadSkill},
         {tap(5), tap(1)}, {{"<#SHERIFF_FLY#>", 5, 0}}},
        {"the dead sheriff has no badge prompt on the hunter's turn", kStandard6, kVillager, DEAD,
         {sheriffIs(kSelf), killKind(1), kDeadSkill}, {tap(5)}, {}},
        {"the dead sheriff who is the hunter: the badge, then the shot", kStandard6, kHunter, DEAD,
         {sheriffIs(kSelf), killKind(1), kDeadSkill}, {tap(5), tap(1), tap(2)},
         {{"<#SHERIFF_FLY#>", 5, 2}, {"<#HUNTER_KILL#>", 1, 1}}},
        {"the sheriff-hunter gives both up", kStandard6, kHunter, DEAD, {sheriffIs(kSelf), killKind(1), kDeadSkill},
         {press(View::Badge, "btn_giveup"), press(View::Hunter, "btn_giveup"), tap(5)},
         {{"<#SHERIFF_FLY#>", -1, 2}, {"<#HUNTER_KILL#>", -1, 2}}},
        // ---- the white wolf king's victim: only at a Bear table
        {"the white wolf king takes a victim", kBearOnly, kWolfKing, ALIVE, {kWolfKingTurn}, {tap(5)},
         {{"<#BOOM_KILL#>", 5}}},
        {"the white wolf king does not take himself", kBearOnly, kWolfKing, ALIVE, {kWolfKingTurn}, {tap(kSelf)}, {}},
        {"a wolf is no white wolf king", kBearOnly, kWolf, ALIVE, {kWolfKingTurn}, {tap(5)}, {}},
        {"the white wolf king's turn does not exist at the 6-seat standard table", kStandard6, kWolf, ALIVE, {state(20)},
         {tap(5)}, {}},
        {"nor does a white wolf king's number there take a victim", kStandard6, kWolfKing, ALIVE, {state(20)},
         {tap(5)}, {}},
        // ---- the day skill
        {"a wolf explodes", kAll, kWolf, ALIVE, {kDaySpeech, speaker(5)},
         {identityTab(), press(View::Root, "btn_daySkill"), press(View::Root, "btn_daySkill")}, {{"<#BOOM#>"}}},
        {"the white wolf king explodes", kBearOnly, kWolfKing, ALIVE, {kSheriffSpeech, speaker(5)},
         {identityTab(), press(View::Root, "btn_daySkill")}, {{"<#BOOM#>"}}},
        {"the knight duels the speaker once", kBearOnly, kKnight, ALIVE, {kDaySpeech, speaker(5)},
         {identityTab(), press(View::Root, "btn_daySkill"), press(View::Root, "btn_daySkill")}, {{"<#FIGHT#>", 5}}},
        {"a dead knight does not duel", kBearOnly, kKnight, DEAD, {kDaySpeech, speaker(5)},
         {identityTab(), press(View::Root, "btn_daySkill")}, {}},
        {"no knight duels at the 6-seat standard table", kStandard6, kKnight, ALIVE, {kDaySpeech, speaker(5)},
         {identityTab(), press(View::Root, "btn_daySkill")}, {}},
        // ---- bought time: the speaker who can pay
        {"the speaker buys time", kAll, kVillager, ALIVE, {kDaySpeech, speaker(kSelf)},
         {press(View::Root, "btn_addTime"), press(View::Root, "btn_addTime")}, {{"<#CHANGE_MONEY#>", "u42", -20}},
         100},
        {"a listener buys no time", kAll, kVillager, ALIVE, {kDaySpeech, speaker(5)},
         {press(View::Root, "btn_addTime")}, {}, 100},
        // ---- the bottom panel and the settings: they send nothing
        {"the settings button opens the settings", kAll, kVillager, ALIVE, {},
         {settingsOpen(false), press(View::Root, "btn_setup"), settingsOpen(true)}, {}},
        {"a listener switches between the gift picker and the identity card", kAll, kVillager, ALIVE,
         {kDaySpeech, speaker(5)},
         {giftPanel(true), press(View::Root, "btn_role"), giftPanel(false), press(View::Root, "btn_piaoxing"),
          giftPanel(true)},
         {}},
        {"outside the speeches the gift tab is locked", kAll, kVillager, ALIVE, {kExileVote},
         {giftPanel(false), press(View::Root, "btn_piaoxing"), giftPanel(false)}, {}},
        {"the logic button does nothing", kAll, kVillager, ALIVE, {kDaySpeech, speaker(5)},
         {press(View::Root, "btn_luoji"), giftPanel(true), settingsOpen(false)}, {}},
        // ---- seats outside the table send nothing, in a state that takes any seat
        {"seats outside the 6-seat tables", {TableKind::Bear6, TableKind::Standard6}, kVillager, ALIVE, {kExileVote},
         {report(-1), report(6), report(11), report(12), tap(5)}, {{"<#SELECT_DIE_ID#>", 5}}},
        {"seats outside the 12-seat table", {TableKind::Bear12}, kVillager, ALIVE, {kExileVote},
         {report(-1), report(12), tap(11)}, {{"<#SELECT_DIE_ID#>", 11}}},
        {"seats outside the table are no wolf's victim", {TableKind::Bear6, TableKind::Standard6}, kWolf, ALIVE,
         {kNight}, {report(6), report(-1)}, {}},
    };
    // A row marked kAll starts three tables here, one marked kBearOnly two.
    runCases(cases);
}


// Each row sets the balance next to the price, so both the request and the money left can be told
// exactly. The rows that must be refused for another reason have 1000, so the refusal cannot come
// from the price.
TEST_F(VariantTableInputTest, AGiftGoesToTheSpeakerOnlyInASpeechAndOnlyWhenThePlayerCanPayForIt) {
    // The rows are written in terms of these prices, so they still hold when a price changes: a
    // balance of egg pays for one egg and leaves 0, and egg - 1 is one short.
    const int egg = PayData::payGift_egg;
    const int love = PayData::payGift_love;
    const int wiper = PayData::payGift_wiper;
    // One throw: the messages before it, the balance, the button, then what must be sent and what
    // must be left.
    struct GiftCase {
        const char* what;
        std::vector<WireFields> server;
        int money;
        // The picker's own number for the gift, which is not always the number sent: index 1 goes
        // out as 1, index 6 as 102, and index 9 as a <#CLEAN#> request with only the seat.
        int index;
        std::vector<WireFields> sent;
        // The balance after the throw. The good gift starts with love + 7 and must leave 7, which
        // shows that the price is taken once and in full. Refused throws leave the balance as it
        // was.
        int moneyAfter;
        bool recharge;  // the recharge alert opened
    } cases[] = {
        {"an egg at the speaker", {kDaySpeech, speaker(5)}, egg, 1, {{"<#RENG_DJ#>", 5, 1}}, 0, false},
        {"a good gift in the last words", {state(9), speaker(2)}, love + 7, 6, {{"<#RENG_DJ#>", 2, 102}}, 7, false},
        {"the wiper cleans the speaker", {kSheriffSpeech, speaker(1)}, wiper, 9, {{"<#CLEAN#>", 1}}, 0, false},
        {"too few diamonds: the recharge alert, nothing spent", {kDaySpeech, speaker(5)}, egg - 1, 1, {}, egg - 1,
         true},
        {"the intelligent wiper's button throws nothing and costs nothing", {kDaySpeech, speaker(5)}, 1000, 10, {}, 1000,
         false},
        {"nobody speaks", {kDaySpeech, speaker(-1)}, 1000, 1, {}, 1000, false},
        {"outside speeches", {kExileVote}, 1000, 1, {}, 1000, false},
    };
    for (TableKind kind : kAll) {
        for (const GiftCase& c : cases) {
            SCOPED_TRACE(kindName(kind) + ": " + c.what);
            begin(kind, kVillager, ALIVE, c.server, c.money);
            // onGiftPicked() below needs the scene that begin() starts, so the test ends here if
            // there is none.
            if (HasFatalFailure()) return;
            // The picker's callback, as its buttons call it (the picker shows
            // only while another seat speaks).
            variant->onGiftPicked(c.index);
            play();
            expectSent(c.sent);
            EXPECT_EQ(UserData::money, c.moneyAfter);
            // Compared in every row, so the alert has to open when the money is short and stay
            // closed in the other refusals, such as when nobody speaks.
            EXPECT_EQ(findOfType<GameStoreAlertLayer>()->isVisible(), c.recharge);
            finish();
        }
    }
    // A speaker the 6-seat table does not have is nobody.
    for (TableKind kind : {TableKind::Bear6, TableKind::Standard6}) {
        SCOPED_TRACE(kindName(kind) + ": speaker at seat 7");
        // Seat 7 is past the last seat, 5, and the balance of 1000 is ample, so only the speaker's
        // seat can stop the throw.
        begin(kind, kVillager, ALIVE, {kDaySpeech, speaker(7)}, 1000);
        variant->onGiftPicked(1);
        play();
        expectSent({});
        EXPECT_EQ(UserData::money, 1000);
        finish();
    }
}

// The cases above call the scene's callback directly. This one goes through the picker itself, so
// it also covers the way from the button to the callback.
TEST_F(VariantTableInputTest, TheGiftPickerThrowsThroughItsButtons) {
    for (TableKind kind : kAll) {
        SCOPED_TRACE(kindName(kind));
        // The balance is the price of one slipper, so a throw that was charged twice or not at all
        // would not leave 0.
        begin(kind, kVillager, ALIVE, {kDaySpeech, speaker(5)}, PayData::payGift_slipper);
        run(pick(2));
        expectSent({{"<#RENG_DJ#>", 5, 2}});
        EXPECT_EQ(UserData::money, 0);
        finish();
    }
}

// Gives each seat its own data, taps one seat and reads the card, so a card filled from another
// seat would be noticed.
TEST_F(VariantTableInputTest, ASpeechTapOpensTheSeatsReportCardFilledFromTheTable) {
    for (TableKind kind : kAll) {
        SCOPED_TRACE(kindName(kind));
        // The message starts with the number of seats, and the loop then adds five fields for each
        // seat. The two have to agree, so both use seatsOf(kind).
        WireFields players{"<#U_HEAD_LV_NAME#>", seatsOf(kind)};
        for (int s = 0; s < seatsOf(kind); ++s) {
            // The name and the 10 * s differ from seat to seat, so they tell which seat the card
            // was filled from. The ratio of 3 * s to 10 * s is 30% at every seat but 0, where both
            // are 0.
            players.insert(players.end(), {"player" + std::to_string(s + 1), "nopic", s + 1, 10 * s, 3 * s});
        }
        begin(kind, kVillager, ALIVE, {players, kDaySpeech, speaker(2)});
        auto* card = findOfType<InformAgainstLayer>();
        ASSERT_NE(card, nullptr);
        // The card is already in the scene but hidden. The tap shows it and does not create it, so
        // the pointer found here stays good for the rest of the case.
        EXPECT_FALSE(card->isVisible());
        EXPECT_EQ(card->getLocalZOrder(), 55);
        run(tap(5));
        EXPECT_TRUE(card->isVisible());
        // Seat 5 was sent as player6 with 50 and 15, and 15 of 50 gives the 30% below. Seats count
        // from 0 and the names from 1.
        EXPECT_EQ(textOf(card, "txt_name"), "player6");
        EXPECT_EQ(textOf(card, "number_jushu"), "50");
        EXPECT_EQ(textOf(card, "number_shenglv"), "30%");
        expectSent({});
        // Closes the card again, so that the taps on seats outside the table start from a hidden
        // card and would show if they opened it.
        EXPECT_TRUE(testsupport::pressByName("backgroundBtn", card));
        EXPECT_FALSE(card->isVisible());
        // Seats outside the table open nothing.
        variant->onSeatTapped(seatsOf(kind));
        variant->onSeatTapped(-1);
        EXPECT_FALSE(card->isVisible());
        finish();
    }
}

// Covers what the taps leave on the screen, in the sounds and in the static data, while the large
// table of cases above covers what they send.
TEST_F(VariantTableInputTest, TapsMoveTheMarksAndCloseThePromptsTheyAnswer) {
    // A mark ends on the last pick; the give-up or abstention hides it.
    struct MarkCase {
        const char* what;
        int identity;
        // The one message that opens the state in which the identity may tap.
        WireFields state;
        // The scene's getter for the mark's node. Holding it as a pointer to a method lets both
        // rows share the code below, and it is called on the scene of the current table.
        engine::Node* (VariantTableScene::*mark)() const;
        // The view whose btn_giveup withdraws the pick.
        View view;
        bool barAfter;  // the other wolves' night goes on
    } markCases[] = {
        {"the wolf's pick", kWolf, kNight, &VariantTableScene::wolfKillSignNode, View::Wolf, true},
        {"the exile vote", kVillager, kExileVote, &VariantTableScene::voteSignNode, View::Voter, false},
    };
    for (const MarkCase& c : markCases) {
        for (TableKind kind : kAll) {
            SCOPED_TRACE(kindName(kind) + ": " + c.what);
            begin(kind, c.identity, ALIVE, {c.state});
            // Two picks in a row, so the mark has to move from seat 5 to seat 1 and cannot simply
            // stay where it first appeared.
            run(tap(5));
            run(tap(1));
            engine::Node* mark = (variant->*c.mark)();
            EXPECT_TRUE(mark->isVisible());
            // The mark is compared with the head's parent, because a node's position is relative
            // to its own parent and the head's would be its place inside the seat.
            EXPECT_EQ(mark->getPosition(), variant->head(1)->getParent()->getPosition());
            run(press(c.view, "btn_giveup"));
            EXPECT_FALSE(mark->isVisible());
            // After giving up, the wolf still sees the bar and the exile voter does not.
            EXPECT_EQ(variant->dayProgressNode()->isVisible(), c.barAfter);
            finish();
        }
    }
    // The witch's poison closes her prompt and the bar.
    for (TableKind kind : kAll) {
        SCOPED_TRACE(kindName(kind) + ": witch");
        begin(kind, kWitch, ALIVE, {witchKnows(1, 1, 5), kWitchTurn});
        // The antidote has to be declined first. Until then a tap on a seat poisons nobody, as the
        // witch's rows in the large table show.
        run(press(View::Witch, "btn_no"));
        // Cleared after the antidote's answer and just before the poison, so the history compared
        // below holds the sound of the poison alone.
        clearSoundsHeard();
        run(tap(1));
        play(2);
        EXPECT_FALSE(findOfType<NightWarlockSkillLayer>()->isVisible());
        EXPECT_FALSE(variant->dayProgressNode()->isVisible());
        // The poison's sound shares its file with the antidote's.
        EXPECT_EQ(engine::AudioEngine::getInstance()->effectHistory(), std::vector<std::string>{MiMusic::effectFile(9)});
        finish();
    }
    // The guard's mark goes to her pick, her prompt closes, one sound.
    {
        SCOPED_TRACE("guard");
        // Only the 6-seat standard table is used, as a guard at a Bear table guards nobody.
        begin(TableKind::Standard6, kGuard, ALIVE, {kNight});
        clearSoundsHeard();
        run(tap(4));
        play(2);
        EXPECT_TRUE(variant->guardSignNode()->isVisible());
        EXPECT_EQ(variant->guardSignNode()->getPosition(), variant->head(4)->getParent()->getPosition());
        EXPECT_FALSE(findOfType<NightGuardSkillLayer>()->isVisible());
        // Exactly one sound: a second entry would mean that the pick was played twice.
        EXPECT_EQ(effectsHeard(), std::vector<int>{2});
        // The pick is also kept in the static data, beyond the mark on the screen. The guard's
        // rows above show that the same seat is refused the next night.
        EXPECT_EQ(PlayerData::guardBefore, 4);
        finish();
    }
    // The hunter's shot closes his prompt, with its sound; at the 6-seat
    // standard table the sheriff-hunter's badge opens the shot's prompt.
    for (TableKind kind : kAll) {
        SCOPED_TRACE(kindName(kind) + ": hunter");
        // One list serves all three tables, as each of them ends in state 17. The 6-seat standard
        // table already offers the shot at kDeadSkill, and the prompt must still be open when 17
        // follows.
        begin(kind, kHunter, DEAD, {killKind(1), kDeadSkill, state(17)});
        EXPECT_TRUE(findOfType<DayHunterSkillLayer>()->isVisible());
        clearSoundsHeard();
        run(tap(5));
        EXPECT_FALSE(findOfType<DayHunterSkillLayer>()->isVisible());
        EXPECT_EQ(effectsHeard(), std::vector<int>{3});
        // The shot uses up the bullet, so none is left for a second tap.
        EXPECT_EQ(PlayerData::bulletCount, 0);
        finish();
    }
    {
        SCOPED_TRACE("sheriff-hunter");
        // There is no state(17) here: both prompts have to come up within the dead-skill state
        // itself.
        begin(TableKind::Standard6, kHunter, DEAD, {sheriffIs(kSelf), killKind(1), kDeadSkill});
        EXPECT_TRUE(findOfType<PoliceShieldHandoverLayer>()->isVisible());
        // The shot's prompt must wait. With both open at once, a tap on a seat could mean either
        // the badge or the shot.
        EXPECT_FALSE(findOfType<DayHunterSkillLayer>()->isVisible());
        // This tap answers the badge only. It closes the first prompt and opens the second, and
        // the shot would need another tap.
        run(tap(5));
        EXPECT_FALSE(findOfType<PoliceShieldHandoverLayer>()->isVisible());
        EXPECT_TRUE(findOfType<DayHunterSkillLayer>()->isVisible());
        finish();
    }
}

}  // namespace
