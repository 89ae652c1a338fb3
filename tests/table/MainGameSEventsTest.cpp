// The poll's events at the standard table, fed through the real decoder: the
// order of one tick, bought time, the speaker, hands and badges, the wolves'
// picks, a self-destruct and the thrown gifts.
#include <string>
#include <vector>

#include "DayProgressNode.h"
#include "GameGiftItem.h"
#include "GameGiftShowLayer.h"
#include "GameGiftWiper.h"
#include "MicroPhoneOfGameNode.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "TableSceneTest.h"
#include "UserData.h"
#include "WireMessage.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"

using testsupport::WireFields;

namespace {

const int kWolf = PlayerData::IDENTITY_WOLF, kVillager = PlayerData::IDENTITY_VILLAGER;

// Seats count from 0 in the messages and in these helpers' arguments, while the scene names its
// nodes from 1, so seat 5 is looked up as s_headDead_6. A test opens the table with startGame,
// feeds it through enter and then reads the scene's nodes and the PlayerData flags.
class MainGameSEventsTest : public TableSceneTest {
protected:
    void SetUp() override {
        TableSceneTest::SetUp();
        // The sender is a static hook and this lambda captures the fixture, so TearDown has to
        // clear it before the fixture is destroyed. Returning true tells the caller the request
        // went out; the bytes are kept for refreshes() to compare.
        NetContral::lobbySender = [this](const WireMessage& message) {
            lobbyRequests.push_back(message.bytes());
            return true;
        };
    }
    void TearDown() override {
        NetContral::lobbySender = nullptr;
        TableSceneTest::TearDown();
    }

    // Leaves the table in the night with the own seat and identity known. The identity goes in
    // before the eyes close, and one play() handles both, so a test can send a phase message
    // straight away.
    void startGame(int identity) {
        connect();
        ASSERT_NE(startScene(), nullptr);
        serverSays({"<#SELF_IDENTITY#>", kSelf, identity});
        serverSays({"<#CLOSE_EYES#>"});
        play();
    }
    // The whole batch is queued before time moves, so its messages meet in the same tick. Tests
    // that need one message handled before the next must call this twice.
    void enter(const std::vector<WireFields>& messages) {
        serverSays(messages);
        play();
    }
    engine::Node* root() { return node("MainGameScene"); }
    bool seatShown(const char* prefix, int seat) { return shown(prefix + std::to_string(seat + 1)); }
    DayProgressNode* bar() { return findOfType<DayProgressNode>(); }
    // The seat is the child's index under n_gift, so this relies on the displays having been added
    // in seat order. A child of another type gives null.
    GameGiftShowLayer* display(int seat) {
        return dynamic_cast<GameGiftShowLayer*>(node("n_gift")->getChildren().at(seat));
    }
    // Counts the scene's direct children by picture, so a toast that has been removed no longer
    // counts and two toasts at once would give 2.
    int toasts(const std::string& picture) {
        int count = 0;
        for (engine::Node* child : scene->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTextureName() == picture) ++count;
        }
        return count;
    }
    // Compares whole encoded messages, so a request with the same tag but extra fields is not
    // counted. The total covers everything since SetUp, which is why a test that expects one more
    // takes a reading first.
    int refreshes() const {
        int count = 0;
        for (const std::string& bytes : lobbyRequests) count += bytes == WireMessage("<#REF_MONEY#>").bytes() ? 1 : 0;
        return count;
    }

    std::vector<std::string> lobbyRequests;
};

TEST_F(MainGameSEventsTest, OneTickHandlesTheStateThenBoughtTimeThenTheSpeakerThenTheDead) {
    // A length of 45 seconds tells a fresh count from a lengthened one: a purchase added after the
    // speaker's count would push both readings below above 45.
    UserData::miTime = 45;
    startGame(kVillager);
    // Drops the sounds played while the table opened, so that effectsHeard() returns the batch's
    // sounds alone.
    engine::AudioEngine::getInstance()->clearHistory();
    // All between two ticks: the day's speeches begin, time is bought, seat 8
    // speaks and seat 5 dies.
    enter({{"<#ALL_SAY#>"}, {"<#CHANGE_MONEY#>", 1}, {"<#CHANGE_SAY_SHERIFF#>", 8}, {"<#DIE_BY_SEAT#>", 5}});
    // The speaker's cue needs the speech state already applied; the speaker's
    // fresh count comes after the bought time, not before it (which would read 90).
    EXPECT_EQ(effectsHeard(), std::vector<int>{209});
    EXPECT_NEAR(scene->getStateSeconds(), 45, 1);
    EXPECT_EQ(bar()->getCountTime(), 45);
    EXPECT_TRUE(seatShown("s_headDead_", 5));
    // Handled events must clear their flags, or a later tick would take them up again. One false
    // result covers all three, since a single flag left set makes the expression true.
    EXPECT_FALSE(PlayerData::isChangeSay || PlayerData::isDieUpdate || PlayerData::isUpdateAddTime);
}

TEST_F(MainGameSEventsTest, TimeBoughtAtTheLastTableAndConfirmedAfterLeavingIsNotAddedAtTheNext) {
    // The confirmation came after the player left; resetting the table state
    // keeps the flag.
    PlayerData::isUpdateAddTime = true;
    // The flag survives this reset, so opening the next table has to discard it. The checks below
    // look for the four traces a purchase would leave: a longer state, a longer bar, the toast and
    // a money refresh.
    PlayerData::resetAll();
    startGame(kVillager);
    enter({{"<#ALL_SAY#>"}, {"<#CHANGE_SAY_SHERIFF#>", kSelf}});
    EXPECT_NEAR(scene->getStateSeconds(), UserData::miTime, 1);
    EXPECT_EQ(bar()->getCountTime(), UserData::miTime);
    EXPECT_EQ(toasts("commonImage/toast_addTimeSuccess.png"), 0);
    EXPECT_EQ(refreshes(), 0);
}

TEST_F(MainGameSEventsTest, BoughtTimeWhileAnotherSpeaksLengthensTheCountdownAndTheBar) {
    startGame(kVillager);
    enter({{"<#ALL_SAY#>"}, {"<#CHANGE_SAY_SHERIFF#>", 8}});
    // Two seconds of the speech pass first, so that adding to what is left can be told from
    // starting the count afresh. The checks compare with the readings taken here, not with a full
    // speech.
    play(2.0);
    const int before = scene->getStateSeconds();
    const float barBefore = bar()->getCurrentTime();
    // Opening the table may already have asked for the money, so the baseline is taken here and
    // exactly one further request is expected after the purchase.
    const int refreshed = refreshes();
    enter({{"<#CHANGE_MONEY#>", 1}});
    EXPECT_NEAR(scene->getStateSeconds(), before + 60, 1);
    // The bar's full length and its current reading must grow together. If just one of them rose
    // by 60, the bar would show a wrong share of the speech.
    EXPECT_EQ(bar()->getCountTime(), 120);
    EXPECT_NEAR(bar()->getCurrentTime(), barBefore + 60, 0.25);
    EXPECT_EQ(refreshes(), refreshed + 1);
    EXPECT_EQ(toasts("commonImage/toast_addTimeSuccess.png"), 1);
    play(1.0);
    // The label runs one ahead of the whole seconds of the state: with 116 in the state it reads
    // "117s".
    EXPECT_EQ(textOf(root(), "txt_times"), std::to_string(scene->getStateSeconds() + 1) + "s");
    // With the second played above, four seconds have gone by since the toast appeared, which is
    // past its 3.5.
    play(3.0);
    EXPECT_EQ(toasts("commonImage/toast_addTimeSuccess.png"), 0);  // 3.5 s, then it goes
    // A refused purchase adds nothing.
    const int now = scene->getStateSeconds();
    enter({{"<#CHANGE_MONEY#>", 0}});
    EXPECT_NEAR(scene->getStateSeconds(), now, 1);
}

TEST_F(MainGameSEventsTest, EachSpeakerHasACueAFrameAMicrophoneAndTheOnlyGiftsOnShow) {
    struct Case {
        const char* what;
        WireFields state;
        int speaker;
        std::vector<int> cue;
    } cases[] = {
        {"a candidate", {"<#SHERIFF_2#>"}, 4, {205}},
        {"a day speaker", {"<#ALL_SAY#>"}, 0, {201}},
        {"the twelfth seat", {"<#ALL_SAY#>"}, 11, {212}},
        {"last words", {"<#LAST_MESSAGE#>"}, 7, {200}},
        {"the exiled's words", {"<#VOTE_LAST_MESSAGE#>"}, 2, {200}},
        {"nobody", {"<#ALL_SAY#>"}, -1, {}},
    };
    // The cue of a candidate or day speaker is 201 plus the seat, so seat 0 gives 201, seat 4
    // gives 205 and seat 11 gives 212. Last words give 200 for seat 7 and seat 2 alike, and a
    // speaker of -1 gives silence.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new engine, music instance and table state. The recorded voice
        // calls are emptied too, so the last one read further down belongs to this case.
        testsupport::resetEngine(writablePath());
        MiMusic::resetInstance();
        voice.clear();
        PlayerData::resetAll();
        startGame(kVillager);
        enter({c.state});
        // The phase is entered in a tick of its own and its sounds are dropped, which leaves the
        // speaker's cue as the only sound to compare.
        engine::AudioEngine::getInstance()->clearHistory();
        enter({{"<#CHANGE_SAY_SHERIFF#>", c.speaker}});
        EXPECT_EQ(effectsHeard(), c.cue);
        // All twelve seats are compared, so a frame or gift display left on at a wrong seat fails
        // as surely as a missing one. With speaker -1 no seat matches and all must be hidden.
        for (int seat = 0; seat < 12; ++seat) {
            EXPECT_EQ(seatShown("i_sayKuang_", seat), seat == c.speaker) << seat;
            EXPECT_EQ(display(seat)->isVisible(), seat == c.speaker) << seat;
        }
        int microphones = 0;
        for (int n = 1; n <= 12; ++n) {
            // The mark is the first child of its holder, and n counts from 1 like the holder's
            // name. The check inside the loop catches a microphone at the wrong seat; the total
            // after it catches a missing one.
            auto* mark = dynamic_cast<MicroPhoneOfGameNode*>(node("n_microphone_" + std::to_string(n))->getChildren().at(0));
            ASSERT_NE(mark, nullptr);
            if (mark->isVisible()) {
                ++microphones;
                EXPECT_EQ(n, c.speaker + 1);
            }
        }
        EXPECT_EQ(microphones, c.speaker >= 0 ? 1 : 0);
        EXPECT_EQ(shown("s_bg"), c.speaker < 0);
        // The voice channel is told the speaker's number from 1, so seat 11 is passed as 12 and
        // nobody, -1, as 0.
        EXPECT_EQ(testsupport::voiceCalls(voice).back(), "changeClientRole(false," + std::to_string(c.speaker + 1) + ")");
        RQSocketUtilMain::closeConnect();
        // The old connection is closed and the counter moved on before startGame connects again
        // for the next case.
        ++connection;
    }
}

TEST_F(MainGameSEventsTest, TheOwnSpeechShowsTheIdentityPanelAndListenersTheGiftPanel) {
    startGame(kVillager);
    enter({{"<#ALL_SAY#>"}, {"<#CHANGE_SAY_SHERIFF#>", kSelf}});
    EXPECT_TRUE(shown("n_userIDSign"));
    EXPECT_TRUE(shown("btn_sayEnd"));
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->getWarningTime(), 10);
    // The speaker changes with no new phase message, so the panels must be swapped by the
    // speaker's change alone.
    enter({{"<#CHANGE_SAY_SHERIFF#>", 8}});
    EXPECT_FALSE(shown("n_userIDSign"));
    EXPECT_TRUE(shown("GameGiftSelectLayer"));
    EXPECT_FALSE(shown("btn_sayEnd"));
}

TEST_F(MainGameSEventsTest, OnlyAStandingCandidateIsOfferedToWithdrawDuringTheCandidatesSpeeches) {
    startGame(kVillager);
    // The list is a count followed by that many seats: 2, then the own seat and 5. Seat 5 speaks,
    // so the button is offered to a candidate who is listening.
    enter({{"<#SHERIFF_ALL#>", 2, kSelf, 5}, {"<#SHERIFF_2#>"}, {"<#CHANGE_SAY_SHERIFF#>", 5}});
    EXPECT_TRUE(shown("btn_electionCancel"));
    RQSocketUtilMain::closeConnect();
    ++connection;

    testsupport::resetEngine(writablePath());
    PlayerData::resetAll();
    startGame(kVillager);
    enter({{"<#SHERIFF_ALL#>", 2, 4, 5}, {"<#SHERIFF_2#>"}, {"<#CHANGE_SAY_SHERIFF#>", 5}});
    EXPECT_FALSE(shown("btn_electionCancel"));
}

TEST_F(MainGameSEventsTest, WolvesSeeEveryWolfsPickAndOthersSeeNothing) {
    startGame(kWolf);
    enter({{"<#WORF_TEAM#>", 2, kSelf, 7}, {"<#ACTION_1#>"}});
    // The first number is the wolf who picks and the second the target. Seat 7 aims at seat 5, so
    // the mark at s_selectNumber_8 shows picture 6; the own pick of seat 9 shows picture 10.
    enter({{"<#WORF_KILL#>", 7, 5}, {"<#WORF_KILL#>", kSelf, 9}});
    play(1.0);
    auto pick = [this](int seat) { return dynamic_cast<engine::Sprite*>(node("s_selectNumber_" + std::to_string(seat + 1))); };
    EXPECT_TRUE(pick(7)->isVisible());
    EXPECT_EQ(pick(7)->getTextureName(), "MainGameScene/mgs_selectNumber_6.png");
    EXPECT_TRUE(pick(kSelf)->isVisible());
    EXPECT_EQ(pick(kSelf)->getTextureName(), "MainGameScene/mgs_selectNumber_10.png");
    // Seat 5 is a target and has picked nobody, so its own mark stays hidden. This would fail if
    // the two numbers were swapped.
    EXPECT_FALSE(pick(5)->isVisible());
    // A wolf takes the pick back.
    enter({{"<#WORF_KILL#>", 7, -1}});
    play(1.0);
    EXPECT_FALSE(pick(7)->isVisible());
    // The wolves agree: the prompt fades out and the picks go.
    enter({{"<#WORF_FINISH#>"}});
    EXPECT_TRUE(scene->isNightActionDone());
    play(2.2);
    EXPECT_FALSE(shown("NightWorfSkillLayer"));
    EXPECT_FALSE(pick(kSelf)->isVisible());
    RQSocketUtilMain::closeConnect();
    ++connection;

    testsupport::resetEngine(writablePath());
    PlayerData::resetAll();
    startGame(kVillager);
    enter({{"<#ACTION_1#>"}, {"<#WORF_KILL#>", 7, 5}});
    play(1.0);
    // A villager's client gets the same pick message but must neither keep the update pending nor
    // show the mark of seat 7.
    EXPECT_FALSE(PlayerData::isUpdateSelect);
    EXPECT_FALSE(shown("s_selectNumber_8"));
}

TEST_F(MainGameSEventsTest, IdentitySignsShowTheOwnRoleTheKnownWolvesAndTheCheckedSeats) {
    auto sign = [this](int seat) {
        return dynamic_cast<engine::Sprite*>(node("s_headIDSign_" + std::to_string(seat + 1)))->getTextureName();
    };
    const std::string wolf = "MainGameScene/mgs_IDSign_killing.png", good = "MainGameScene/mgs_IDSign_hao.png",
                      hidden = "MainGameScene/mgs_IDSign_defined.png";
    startGame(kWolf);
    enter({{"<#WORF_TEAM#>", 2, kSelf, 7}, {"<#ACTION_1#>"}});
    play(1.0);
    EXPECT_EQ(sign(kSelf), wolf);
    EXPECT_EQ(sign(7), wolf);
    EXPECT_EQ(sign(5), hidden);
    EXPECT_FALSE(PlayerData::isUpdateIdentity);
    RQSocketUtilMain::closeConnect();
    ++connection;

    testsupport::resetEngine(writablePath());
    PlayerData::resetAll();
    startGame(PlayerData::IDENTITY_PROPHET);
    // The checked seat holds a witch, a good role with a name of its own, so showing the general
    // good sign can be told from giving her role away.
    enter({{"<#ACTION_1#>"}, {"<#PROP_CHECK#>", 5, PlayerData::IDENTITY_WITCH}});
    play(1.0);
    // The second check comes after the first has been drawn; seat 5 must still show its result
    // once seat 6 has one.
    enter({{"<#PROP_CHECK#>", 6, kWolf}});
    play(1.0);
    EXPECT_EQ(sign(kSelf), "MainGameScene/mgs_IDSign_prophet.png");
    EXPECT_EQ(sign(5), good);  // a checked good player shows as good, not as her role
    EXPECT_EQ(sign(6), wolf);
    EXPECT_EQ(sign(8), hidden);
}

TEST_F(MainGameSEventsTest, HandsFollowTheCandidatesTheBadgeTheSheriffAndTheTieBreak) {
    startGame(kVillager);
    enter({{"<#SHERIFF_1#>"}, {"<#SHERIFF_ALL#>", 2, kSelf, 5}});
    // While candidates sign up only the own hand follows.
    EXPECT_TRUE(seatShown("s_toupiaoHand_", kSelf));
    EXPECT_FALSE(seatShown("s_toupiaoHand_", 5));
    // The same two candidates are sent again with the next phase, so what brings up the hand of
    // seat 5 is the phase and not a change in the list.
    enter({{"<#SHERIFF_2#>"}, {"<#SHERIFF_ALL#>", 2, kSelf, 5}});
    EXPECT_TRUE(seatShown("s_toupiaoHand_", 5));
    // A new list replaces the old one instead of adding to it, so a seat missing from it loses its
    // hand.
    enter({{"<#SHERIFF_ALL#>", 1, 5}});  // seat 3 withdrew
    EXPECT_FALSE(seatShown("s_toupiaoHand_", kSelf));
    enter({{"<#SHERIFF_SEAT_ID#>", 5}});
    EXPECT_TRUE(seatShown("s_jinghui_", 5));
    EXPECT_FALSE(seatShown("s_jinghui_", kSelf));
    // Here the first 2 is the count and the seats are 2 and 8. The hand left at seat 5 by the
    // election has to go when the tie-break's hands come up.
    enter({{"<#PK_UP#>", 2, 2, 8, 1}});
    EXPECT_TRUE(seatShown("s_toupiaoHand_", 2));
    EXPECT_TRUE(seatShown("s_toupiaoHand_", 8));
    EXPECT_FALSE(seatShown("s_toupiaoHand_", 5));
}

TEST_F(MainGameSEventsTest, ASelfDestructShowsTheWolfAndStopsTheBar) {
    startGame(kVillager);
    enter({{"<#ALL_SAY#>"}, {"<#CHANGE_SAY_SHERIFF#>", 8}});
    // The bar must be seen running first; otherwise finding it hidden after the self-destruct
    // would prove nothing.
    ASSERT_TRUE(bar()->isVisible());
    enter({{"<#BOOM_NOW#>", 6}});
    engine::Node* boom = node("WorfBoomAnimationLayer");
    EXPECT_TRUE(boom->isVisible());
    EXPECT_EQ(textOf(boom, "txt_number"), "7");
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(boom->findChildByName("s_headNumber"))->getTextureName(),
              "commonImage/mgs_number_7.png");
    EXPECT_FALSE(bar()->isVisible());
    // No death message was sent for seat 6, so the self-destruct itself has to mark the seat dead.
    EXPECT_TRUE(seatShown("s_headDead_", 6));
}

TEST_F(MainGameSEventsTest, ThrownGiftsReachTheirSeatsDisplayAndAWiperClearsOnlyThatSeat) {
    startGame(kVillager);
    enter({{"<#ALL_SAY#>"}, {"<#CHANGE_SAY_SHERIFF#>", 4}});
    // The fields are seat, gift type and two coordinates. Six gifts arrive in one tick: seat 4
    // keeps one bad and one good gift, seat 6 keeps its type 2, and the last three must leave
    // nothing behind.
    enter({{"<#RENG_DJ#>", 4, 1, 10, 20},
           {"<#RENG_DJ#>", 4, 102, 0, 0},
           {"<#RENG_DJ#>", 6, 2, 50, 50},
           {"<#RENG_DJ#>", 6, 150, 50, 50},   // no such gift
           {"<#RENG_DJ#>", 6, 201, 50, 50},   // in the catalogue, never shown
           {"<#RENG_DJ#>", 12, 1, 50, 50}});  // no such seat
    // Refused gifts must be taken out of the container as well, or they would be looked at again
    // on the next tick.
    EXPECT_TRUE(PlayerData::receivedGiftContainer.empty());
    ASSERT_EQ(display(4)->getBadItems().size(), 1u);
    EXPECT_NEAR(display(4)->getBadItems().at(0)->getPosition().x, 75.6f, 1e-3);
    EXPECT_EQ(display(4)->getSlotType(0), 102);
    EXPECT_EQ(display(6)->getBadItems().size(), 1u);
    EXPECT_EQ(display(6)->getSlotType(0), 0);
    // The children are searched too, because a refused gift could hang in the display without
    // being listed. The failure text reads item safely: it is evaluated on failure alone, and the
    // check cannot fail with a null item.
    for (engine::Node* child : display(6)->getChildren()) {
        auto* item = dynamic_cast<GameGiftItem*>(child);
        EXPECT_TRUE(!item || item->getGiftType() == 2) << "type " << item->getGiftType();
    }
    EXPECT_TRUE(display(4)->isVisible());
    EXPECT_FALSE(display(6)->isVisible());  // kept, shown while seat 6 speaks

    engine::Node* fading = display(4)->getBadItems().at(0);
    // The extra reference keeps the node alive after its display lets go of it, so that its parent
    // can still be asked for. The release() further down gives the reference back.
    fading->retain();
    enter({{"<#CLEAN#>", 4}});
    EXPECT_TRUE(display(4)->getBadItems().empty());
    EXPECT_EQ(display(6)->getBadItems().size(), 1u);
    GameGiftWiper* wiper = nullptr;
    for (engine::Node* child : display(4)->getChildren()) {
        if (auto* found = dynamic_cast<GameGiftWiper*>(child)) wiper = found;
    }
    ASSERT_NE(wiper, nullptr);
    EXPECT_EQ(wiper->getLocalZOrder(), 500);
    EXPECT_EQ(wiper->getPosition(), engine::Vec2(360, 420));
    play(1.5);
    EXPECT_EQ(fading->getParent(), nullptr);  // faded out
    fading->release();
    for (engine::Node* child : display(4)->getChildren()) EXPECT_EQ(dynamic_cast<GameGiftWiper*>(child), nullptr);
}

TEST_F(MainGameSEventsTest, ARejoinRebuildsEverySeatsGiftsFromTheTableState) {
    startGame(kVillager);
    // A gift of type 3 is on show before the record arrives. The record does not hold it, so if it
    // were kept the seat would have two bad items instead of one.
    enter({{"<#RENG_DJ#>", 2, 3, 1, 1}});
    ASSERT_EQ(display(2)->getBadItems().size(), 1u);
    // Seat 2's record: one slipper and two "666"; seat 9: nothing.
    enter({{"<#RECON_DJ#>", 2, 2, 3, 2, 5, 5, 101, 0, 0, 101, 0, 0, 9, 0}});
    EXPECT_FALSE(PlayerData::isRefreshAllGiftList);
    ASSERT_EQ(display(2)->getBadItems().size(), 1u);
    EXPECT_EQ(display(2)->getBadItems().at(0)->getGiftType(), 2);
    EXPECT_EQ(display(2)->getSlotType(0), 101);
    // Equal good gifts share a slot: the two entries of type 101 make one slot with count 2, and
    // slot 1 stays without a badge.
    EXPECT_EQ(display(2)->getSlotCount(0), 2);
    EXPECT_NE(display(2)->getBadge(0), nullptr);
    EXPECT_EQ(display(2)->getBadge(1), nullptr);
}

TEST_F(MainGameSEventsTest, ARejoinDuringAFlightLeavesOneBadgePerSlotWithTheServersCount) {
    startGame(kVillager);
    enter({{"<#RENG_DJ#>", 5, 101, 0, 0}});
    // Long enough for the first gift to land and get its badge, so the record later meets both a
    // finished badge and gifts in the air.
    play(1.1);
    ASSERT_NE(display(5)->getBadge(0), nullptr);
    // Two more gifts take off; the rejoin's record arrives while they fly and counts them.
    enter({{"<#RENG_DJ#>", 5, 101, 0, 0}, {"<#RENG_DJ#>", 5, 103, 0, 0}});
    // The record counts two of type 101 and one of type 103, flights included. If the flying gifts
    // were counted again on landing, the row would read X3 and X2 instead of X2 and X1.
    enter({{"<#RECON_DJ#>", 1, 5, 3, 101, 0, 0, 101, 0, 0, 103, 0, 0}});
    play(1.1);
    std::vector<std::string> row;
    for (int slot = 0; slot < PlayerData::GIFT_SLOT_COUNT; ++slot) {
        engine::Sprite* badge = display(5)->getBadge(slot);
        auto* text = badge ? dynamic_cast<engine::ui::Text*>(badge->getChildByTag(GameGiftShowLayer::kBadgeCountTag))
                           : nullptr;
        row.push_back(text ? text->getString() : "-");
    }
    EXPECT_EQ(row, (std::vector<std::string>{"X2", "X1", "-", "-", "-"}));
    int badges = 0;
    // Badges are counted over all children because getBadge() returns one per slot and could not
    // reveal a second badge lying over the first.
    for (engine::Node* child : display(5)->getChildren()) {
        badges += child->getChildByTag(GameGiftShowLayer::kBadgeCountTag) ? 1 : 0;
    }
    EXPECT_EQ(badges, 2);
}

TEST_F(MainGameSEventsTest, ARejoinWithTheLargestRecordTheWireCarriesShowsEveryGiftOnce) {
    startGame(kVillager);
    // One seat with as many items as a count may announce: bad gifts on every cell of a row, good ones in turn.
    const int items = 4096;
    testsupport::WireFields record = {"<#RECON_DJ#>", 1, 11, items};
    int bad = 0;
    // Every fourth item is good, which makes 1024 of type 104 and 3072 bad ones. Bad types run
    // from 1 to 3 and both coordinates stay within 0 to 99: item 4095 is type 1 at 95, 40.
    for (int i = 0; i < items; ++i) {
        if (i % 4 == 0) {
            record.insert(record.end(), {104, 0, 0});
        } else {
            record.insert(record.end(), {1 + i % 3, i % 100, (i / 100) % 100});
            ++bad;
        }
    }
    enter({record});
    EXPECT_FALSE(PlayerData::isRefreshAllGiftList);
    EXPECT_EQ(display(11)->getBadItems().size(), static_cast<size_t>(bad));
    EXPECT_EQ(display(11)->getSlotType(0), 104);
    EXPECT_EQ(display(11)->getSlotCount(0), items / 4);
    for (int seat = 0; seat < 11; ++seat) EXPECT_TRUE(display(seat)->getBadItems().empty()) << seat;
    // Counted again half a second later, so that gifts added twice or dropped on later ticks would
    // show.
    play(0.5);
    EXPECT_EQ(display(11)->getBadItems().size(), static_cast<size_t>(bad));
}

}  // namespace
