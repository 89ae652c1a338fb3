/*
 * Checks the layers that wolves, prophet and guard see at night. A test seats the local player
 * with a role, sends a game state through toldState(), and then lets frames or seconds pass. State
 * 2 shows a layer only to a living player of its role, and later states hide it, except that a
 * running prophet check may finish during state 3. Notifications take effect only on a later
 * frame, so tests call runFrames() between posting one and checking its result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "NightGuardSkillLayer.h"
#include "NightProphetSkillLayer.h"
#include "NightWorfSkillLayer.h"
#include "PhaseTest.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::pressByName;

namespace {

const char* const kClick = "sound/btnclick.mp3";

class NightActionLayersTest : public phasetest::PhaseTest {
protected:
    // Fades and opacity are applied to the first child and not to the layer, so the tests read
    // them there. Gives null for a layer without children.
    static Node* rootOf(Node* layer) { return layer->getChildren().empty() ? nullptr : layer->getChildren().front(); }
    // Sets the shared state before telling the layer, because work that is handled later, such as
    // a check result, compares against PlayerData::gameState and not against the argument.
    void toldState(KZGameUpdateDelegate* layer, int state) {
        PlayerData::gameState = state;
        layer->updateGameState(state);
    }
};

// ---- wolves

TEST_F(NightActionLayersTest, ALivingWolfOrWolfKingGetsTheFadeIn) {
    for (int identity : {PlayerData::IDENTITY_WOLF, PlayerData::IDENTITY_WHITE_WOLF_KING}) {
        auto* layer = addHidden(NightWorfSkillLayer::create(), 2);
        Node* root = rootOf(layer);
        // The role is seated before state 2 is sent, since the layer decides at that moment
        // whether to show itself.
        seat(2, identity);
        toldState(layer, 2);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(root->getOpacity(), 0) << "the layer fades in from transparent";
        advance(0.5);
        EXPECT_GT(root->getOpacity(), 0);
        EXPECT_LT(root->getOpacity(), 255);
        finishFade();
        EXPECT_EQ(root->getOpacity(), 255);
        toldState(layer, 3);
        EXPECT_FALSE(layer->isVisible());  // at once
    }
}

TEST_F(NightActionLayersTest, StateTwoLeavesTheWolvesLayerAloneForOtherPlayers) {
    auto* layer = addHidden(NightWorfSkillLayer::create());
    seat(2, PlayerData::IDENTITY_VILLAGER);
    toldState(layer, 2);
    EXPECT_FALSE(layer->isVisible());
    // Shown by hand, because on a hidden layer "left alone" and "hidden" would look the same.
    // State 2 must not hide it either.
    layer->setVisible(true);
    toldState(layer, 2);
    EXPECT_TRUE(layer->isVisible());
    seat(2, PlayerData::IDENTITY_WOLF, true);  // a dead wolf: also left alone
    toldState(layer, 2);
    EXPECT_TRUE(layer->isVisible());
}

TEST_F(NightActionLayersTest, TheWolvesAgreeingFadesTheLayerOutOnTheNextFrame) {
    auto* layer = addHidden(NightWorfSkillLayer::create());
    seat(0, PlayerData::IDENTITY_WOLF);
    toldState(layer, 2);
    finishFade();
    NotificationCenter::getInstance()->postNotification("NND_GAME_NightWorfsHaveASameIdea");
    EXPECT_EQ(rootOf(layer)->getNumberOfRunningActions(), 0u);  // handled on the main thread's next turn
    runFrames(1);
    // Partway through the fade the layer still counts as visible. It is hidden only when the fade
    // has ended.
    advance(0.3);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_LT(rootOf(layer)->getOpacity(), 255);
    finishFade();
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(NightActionLayersTest, TheWolvesAgreeingWhileHiddenShowsNothing) {
    auto* layer = addHidden(NightWorfSkillLayer::create());
    NotificationCenter::getInstance()->postNotification("NND_GAME_NightWorfsHaveASameIdea");
    runFrames(2);
    EXPECT_FALSE(layer->isVisible());
    // No action on the root means that no fade was started, which the visibility alone would not
    // tell.
    EXPECT_EQ(rootOf(layer)->getNumberOfRunningActions(), 0u);
}

TEST_F(NightActionLayersTest, ALayerFreedInTheFrameOfTheNotificationIsNotTouched) {
    // Both night layers that observe a notification: the wolves' agreement and
    // the prophet's check result.
    struct Case {
        const char* notification;
        int identity;
        const char* destructorLog;
    };
    for (const Case& c : {Case{"NND_GAME_NightWorfsHaveASameIdea", PlayerData::IDENTITY_WOLF, "NightWorfSkillLayer 析构"},
                          Case{"NND_GAMG_PerphetCheckUpResultInfo", PlayerData::IDENTITY_PROPHET,
                               "NightProphetSkillLayer 析构"}}) {
        SCOPED_TRACE(c.notification);
        // Emptied for each pass, so the destructor line found below must come from this pass's
        // layer.
        LogSink::clear();
        // Both branches are cast to KZLayer* because the conditional operator needs one common
        // type.
        KZLayer* layer = c.identity == PlayerData::IDENTITY_WOLF
                             ? static_cast<KZLayer*>(addHidden(NightWorfSkillLayer::create()))
                             : static_cast<KZLayer*>(addHidden(NightProphetSkillLayer::create()));
        seat(0, c.identity);
        // The pointer is only a KZLayer here, so the delegate side of the object is reached by a
        // dynamic_cast.
        toldState(dynamic_cast<KZGameUpdateDelegate*>(layer), 2);
        runFrames(1);  // the scene is the layer's only owner now
        NotificationCenter::getInstance()->postNotification(c.notification, String::create("0"));
        layer->removeFromParent();  // freed here, before the queued work runs
        ASSERT_TRUE(LogSink::contains(c.destructorLog));
        runFrames(3);  // under the sanitizers a touch of the freed layer fails here
        // The layer must take its observer with it, or a later notification would call into freed
        // memory.
        EXPECT_EQ(NotificationCenter::getInstance()->observerCount(c.notification), 0u);
    }
}

TEST_F(NightActionLayersTest, TheWolvesGiveUpHidesOnlyTheButtonAndCallsBack) {
    auto* layer = addHidden(NightWorfSkillLayer::create());
    seat(0, PlayerData::IDENTITY_WOLF);
    toldState(layer, 2);
    finishFade();
    clearEffects();
    // Without a callback the press still clicks and hides the button. It must not call an empty
    // function.
    ASSERT_TRUE(pressByName("btn_giveup", layer));  // no callback set yet
    EXPECT_EQ(effects(), (std::vector<std::string>{kClick}));
    EXPECT_FALSE(layer->findChildByName("btn_giveup")->isVisible());
    EXPECT_TRUE(layer->isVisible());

    int calls = 0;
    // Captures a local by reference, so the callback may run only while this test body is active.
    layer->setupGiveupCallback([&calls] { ++calls; });
    layer->setupGiveupCallback(nullptr);  // an empty callback keeps the one set
    // The button stayed hidden after the first press. Passing through another state and back to 2
    // is what brings it back.
    toldState(layer, 15);
    toldState(layer, 2);  // the next night shows the button again
    finishFade();
    ASSERT_TRUE(layer->findChildByName("btn_giveup")->isVisible());
    ASSERT_TRUE(pressByName("btn_giveup", layer));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(pressByName("btn_giveup", layer));  // hidden: a second press reaches nothing
    EXPECT_EQ(calls, 1);
}

// ---- prophet

class ProphetTest : public NightActionLayersTest {
protected:
    // Runs after the base SetUp() and leaves the local player seated as a living prophet in seat
    // 7. Tests that need another role or a dead prophet seat the player again before sending state
    // 2.
    void SetUp() override {
        NightActionLayersTest::SetUp();
        layer = addHidden(NightProphetSkillLayer::create(), 2);
        front = dynamic_cast<Sprite*>(layer->findChildByName("s_identity_Sign"));
        back = dynamic_cast<Sprite*>(layer->findChildByName("s_identity_SignBack"));
        prompt = layer->findChildByName("s_prophetSign");
        ASSERT_NE(front, nullptr);
        ASSERT_NE(back, nullptr);
        ASSERT_NE(prompt, nullptr);
        // Counts the posts that end the night action, so a test can tell none, one and a repeated
        // one apart.
        NotificationCenter::getInstance()->addObserver(
            scene, [this](Ref*) { ++overPosts; }, "NND_GAMG_NightActionOperateOver");
        seat(7, PlayerData::IDENTITY_PROPHET);
    }
    // The identity travels as text in a String object, so the layer has to parse it. "0" is the
    // wolf, and other readable codes show the good card.
    void checkResult(const std::string& identity) {
        NotificationCenter::getInstance()->postNotification("NND_GAMG_PerphetCheckUpResultInfo",
                                                            String::create(identity));
    }

    NightProphetSkillLayer* layer = nullptr;
    Sprite* front = nullptr;
    Sprite* back = nullptr;
    Node* prompt = nullptr;
    int overPosts = 0;
};

TEST_F(ProphetTest, TheCheckTurnsTheCardPostsTheEndAfterFourPointOneSecondsAndHides) {
    toldState(layer, 2);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_FALSE(front->isVisible());

    // Starts the clock of this test. The steps below add up to 0.35, 0.95, 3.45 and 4.25 s, the
    // last one just past the end at 4.1 s.
    checkResult("0");
    runFrames(1);
    EXPECT_TRUE(layer->isCheckRunning());
    // The picture is already chosen while the front is still hidden, so the card never turns up
    // with an old one.
    EXPECT_EQ(front->getTextureName(), "NightProphetSkillLayer/npkl_IdCard_worf.png");
    EXPECT_FALSE(prompt->isVisible());
    advance(0.35);
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(front->isVisible());
    advance(0.6);  // 0.95 s: the good card turns face-on
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(back->isVisible());
    advance(2.5);  // 3.45 s: the layer fades
    EXPECT_LT(rootOf(layer)->getOpacity(), 255);
    // The fade begins before the end is posted, so a dimmed layer does not yet mean that the
    // action is over.
    EXPECT_EQ(overPosts, 0);
    advance(0.8);  // past 4.1 s
    EXPECT_EQ(overPosts, 1);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isCheckRunning());
    // Ready for the next night: prompt back, card hidden, full opacity.
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_FALSE(front->isVisible());
    EXPECT_EQ(rootOf(layer)->getOpacity(), 255);
    // Waits longer than a whole check to show that the end is posted once and not again.
    advance(5);
    EXPECT_EQ(overPosts, 1);
}

TEST_F(ProphetTest, AnyIdentityButWolfShowsTheGoodCard) {
    // Code 12 is the wolf king on the role card, and it still checks as good: only code 0 gives
    // the wolf picture.
    for (const char* identity : {"1", "3", "12", "6"}) {
        toldState(layer, 2);
        checkResult(identity);
        runFrames(1);
        EXPECT_EQ(front->getTextureName(), "NightProphetSkillLayer/npkl_IdCard_haoren.png") << identity;
        // Breaks off the running check, so the next pass starts from a resting card.
        toldState(layer, 4);
    }
}

TEST_F(ProphetTest, ResultsOutsideStateTwoWhileHiddenOrUnreadableAreIgnored) {
    // Hidden (a villager's table): ignored.
    seat(7, PlayerData::IDENTITY_VILLAGER);
    toldState(layer, 2);
    checkResult("0");
    runFrames(2);
    EXPECT_FALSE(layer->isCheckRunning());

    // State 3 while shown: ignored.
    seat(7, PlayerData::IDENTITY_PROPHET);
    toldState(layer, 2);
    // Written directly instead of through toldState(), so the layer stays visible and the state is
    // the only reason left to ignore the result.
    PlayerData::gameState = 3;  // the table moved on before the result was handled
    checkResult("0");
    runFrames(2);
    EXPECT_FALSE(layer->isCheckRunning());
    EXPECT_TRUE(prompt->isVisible());

    // No text, or not a number: ignored (and logged), never a wolf card.
    PlayerData::gameState = 2;
    NotificationCenter::getInstance()->postNotification("NND_GAMG_PerphetCheckUpResultInfo");
    // Parsing that turned bad text into 0 would show a wolf card, because 0 is the wolf's code.
    // Unreadable text must therefore be told apart from a real 0.
    checkResult("wolf");
    checkResult("");
    runFrames(2);
    EXPECT_FALSE(layer->isCheckRunning());
    EXPECT_TRUE(LogSink::contains("no identity code"));
}

TEST_F(ProphetTest, ADeadProphetSeesNothingAndResultsAreIgnored) {
    seat(7, PlayerData::IDENTITY_PROPHET, true);
    toldState(layer, 2);
    EXPECT_FALSE(layer->isVisible());
    // gameState is 2 here, so the state would allow the check. The result is dropped because the
    // layer is hidden.
    checkResult("0");
    runFrames(2);
    EXPECT_FALSE(layer->isCheckRunning());
}

TEST_F(ProphetTest, ARunningCheckFinishesIntoTheWitchsTurn) {
    toldState(layer, 2);
    checkResult("1");
    runFrames(1);
    advance(1.0);
    // State 3 would normally hide the layer, but a running check holds it open. The 3.3 s that
    // follow bring the check to 4.3 s, past its end at 4.1 s, where it posts and hides by itself.
    toldState(layer, 3);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isCheckRunning());
    advance(3.3);
    EXPECT_EQ(overPosts, 1);
    EXPECT_FALSE(layer->isVisible());
    toldState(layer, 3);  // without a check, state 3 hides
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(ProphetTest, StateFourDuringTheCheckHidesAtOnceWithoutPosting) {
    toldState(layer, 2);
    checkResult("0");
    runFrames(1);
    advance(1.0);
    toldState(layer, 3);
    // Unlike state 3, state 4 does not wait for the check. The pending end must be cancelled too,
    // or it would be posted during the 5 s below.
    toldState(layer, 4);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isCheckRunning());
    advance(5);
    EXPECT_EQ(overPosts, 0);
    // A check that was broken off has to restore opacity and prompt just like a finished one, or
    // the next night would start half faded.
    EXPECT_EQ(rootOf(layer)->getOpacity(), 255);
    EXPECT_TRUE(prompt->isVisible());
}

TEST_F(ProphetTest, StateThreeWithoutACheckHides) {
    toldState(layer, 2);
    toldState(layer, 3);
    EXPECT_FALSE(layer->isVisible());
}

// ---- guard

TEST_F(NightActionLayersTest, TheGuardFadesInGivesUpAndGetsItsButtonBackOnTheNextNight) {
    auto* layer = addHidden(NightGuardSkillLayer::create(), 2);
    Node* giveup = layer->findChildByName("btn_giveup");
    ASSERT_NE(giveup, nullptr);
    seat(5, PlayerData::IDENTITY_GUARD);
    toldState(layer, 2);
    EXPECT_EQ(rootOf(layer)->getOpacity(), 0);
    finishFade();
    EXPECT_TRUE(layer->isVisible());

    clearEffects();
    ASSERT_TRUE(pressByName("btn_giveup", layer));  // no callback set
    EXPECT_EQ(effects(), (std::vector<std::string>{kClick}));
    EXPECT_FALSE(giveup->isVisible());
    EXPECT_TRUE(layer->isVisible());

    // The guard's button is already back when the layer hides, not only when state 2 shows it
    // again.
    toldState(layer, 3);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(giveup->isVisible());

    int calls = 0;
    layer->setupGiveupCallback([&calls] { ++calls; });
    toldState(layer, 2);
    finishFade();
    ASSERT_TRUE(pressByName("btn_giveup", layer));
    EXPECT_EQ(calls, 1);
}

TEST_F(NightActionLayersTest, AfterTheGuardsPickTheSceneFadesTheLayerAndHidesTheButton) {
    auto* layer = addHidden(NightGuardSkillLayer::create(), 2);
    seat(5, PlayerData::IDENTITY_GUARD);
    toldState(layer, 2);
    finishFade();
    // The first call starts the fade-out, the second removes the button at once. The layer itself
    // goes only when the fade has ended.
    layer->setupVisible(false, true);
    layer->setupActionComplete();
    EXPECT_FALSE(layer->findChildByName("btn_giveup")->isVisible());
    finishFade();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(rootOf(layer)->getOpacity(), 255);  // back at rest for the next night
}

TEST_F(NightActionLayersTest, ADeadOrUnseatedGuardSeesNothing) {
    auto* layer = addHidden(NightGuardSkillLayer::create(), 2);
    seat(5, PlayerData::IDENTITY_GUARD, true);
    toldState(layer, 2);
    // Gives a fade time to finish, so a layer that appeared late would be caught as well.
    finishFade();
    EXPECT_FALSE(layer->isVisible());
    // Seat -1 is no seat at the table, so having the guard's role is not enough to see the layer.
    seat(-1, PlayerData::IDENTITY_GUARD);
    toldState(layer, 2);
    finishFade();
    EXPECT_FALSE(layer->isVisible());
}

}  // namespace
