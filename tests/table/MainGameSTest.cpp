// The standard table scene: entering a game, the countdown, the rejoin
// schedule, leaving, the foreground re-run and the prompts of the state
// machine that depend on the table state.
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include "DayProgressNode.h"
#include "GameTournamentLayer.h"
#include "IdentityShowLayer.h"
#include "LocalStateData.h"
#include "MainMenuScene.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "NightCommonLayer.h"
#include "PayData.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "SetupOfGameLayer.h"
#include "TableRules.h"
#include "TableSceneTest.h"
#include "UserData.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/TouchHelper.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "social/UMShareBoard.h"

#include <functional>
#include <thread>

using testsupport::WireFields;
using Calls = std::vector<std::string>;

namespace {

// Short names for the identities, as the case tables below use them in almost every row.
const int kWolf = PlayerData::IDENTITY_WOLF, kVillager = PlayerData::IDENTITY_VILLAGER,
          kHunter = PlayerData::IDENTITY_HUNTER, kProphet = PlayerData::IDENTITY_PROPHET,
          kWitch = PlayerData::IDENTITY_WITCH, kGuard = PlayerData::IDENTITY_GUARD;

// The rejoin snapshot of a 12-seat table: every seat alive unless listed.
WireFields snapshot(int state, int identity, int seat, int sheriff, int victim, std::vector<int> dead = {},
                    std::vector<int> wolves = {}, int finished = 0) {
    // The order is fixed: five fields per seat, then state, identity, own seat, sheriff, victim
    // and the seat count, then one alive flag per seat, and the finished flag last. Without a wolf
    // list this makes 2 + 60 + 6 + 12 + 1 = 81 fields.
    WireFields fields{"<#READ_ALL_MESSAGE#>", 12};
    for (int s = 0; s < 12; ++s) {
        fields.push_back("player" + std::to_string(s + 1));
        // Seat 4 has no picture, which lets tests see the default head. The others reuse ten
        // built-in pictures: seat 1 gets number 2, and seats 10 and 11 start again at 1 and 2.
        fields.push_back(s == 4 ? std::string("nopic") : "cph_head_" + std::to_string(s % 10 + 1) + ".png");
        fields.insert(fields.end(), {3, 10, 5});
    }
    fields.insert(fields.end(), {state, identity, seat, sheriff, victim, 12});
    for (int s = 0; s < 12; ++s) {
        // The list names the dead, but the wire carries alive flags, so a listed seat is sent as 0
        // and an unlisted one as 1.
        bool isDead = std::find(dead.begin(), dead.end(), s) != dead.end();
        fields.push_back(isDead ? 0 : 1);
    }
    // The list of wolves is part of the message for identity 0 alone. For another identity the
    // `wolves` argument is ignored, and the finished flag follows the alive flags directly.
    if (identity == 0) {
        fields.push_back(static_cast<int>(wolves.size()));
        for (int w : wolves) fields.push_back(w);
    }
    fields.push_back(finished);
    return fields;
}

class MainGameSTest : public TableSceneTest {
protected:
    // A game under way: seat 3 with `identity`, at night unless told otherwise.
    void startGame(int identity, int seat = kSelf) {
        // Nothing is reset here, so a test that runs several cases must reset the engine and
        // PlayerData itself before each call. The identity is sent after the scene has started,
        // which means that the scene opens without an own seat.
        connect();
        ASSERT_NE(startScene(), nullptr);
        serverSays({"<#SELF_IDENTITY#>", seat, identity});
    }
    // All messages are sent before the scene plays its step. When the scene has to act on each
    // message in turn, the test needs one enter call per message.
    void enter(const std::vector<WireFields>& messages) {
        serverSays(messages);
        play();
    }
    engine::Node* layout(const char* view) { return node(view); }
    bool shownIn(const char* view, const char* name) { return layout(view)->findChildByName(name)->isVisible(); }
    std::string textIn(const char* view, const char* name) { return textOf(layout(view), name); }
    // Covers the two widget classes that carry a picture. A missing widget or one of another class
    // casts to null in both tries, is reported as a failure, and gives an empty name, so the rest
    // of the test still runs.
    std::string pictureIn(engine::Node* parent, const std::string& name) {
        engine::Node* found = parent->findChildByName(name);
        if (auto* sprite = dynamic_cast<engine::Sprite*>(found)) return sprite->getTextureName();
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(found)) return image->getTextureName();
        ADD_FAILURE() << "no picture widget " << name;
        return "";
    }
    DayProgressNode* bar() { return findOfType<DayProgressNode>(); }
    std::string countdownText() { return textOf(node("MainGameScene"), "txt_times"); }
    void cacheTexture(const std::string& key) {
        // The test holds a reference to the image it makes with new and gives it up once the cache
        // has been handed the image.
        auto* image = new engine::Image();
        image->initWithColor(2, 2, 1, 2, 3, 255);
        engine::TextureCache::getInstance()->addImage(image, key);
        image->release();
    }
};

// ---------------------------------------------------------------- entering

TEST_F(MainGameSTest, AFreshTableEntersStateZeroOnTheFirstPollAndTheIdentityMessageDoesNotReenterIt) {
    connect();
    PlayerData::roomID = 31;
    ASSERT_NE(startScene(), nullptr);
    EXPECT_EQ(scene->getShownState(), 0);
    EXPECT_EQ(scene->getStateSeconds(), 7);
    EXPECT_EQ(textOf(node("MainGameScene"), "txt_day"), "1");
    EXPECT_TRUE(findOfType<IdentityShowLayer>()->isVisible());
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    // The channel is named after the room. The number joined with is 0 here, while no seat is
    // known; the rejoin below has seat 5 and joins with 6, the seat counted from 1.
    EXPECT_EQ(testsupport::voiceCalls(voice), (Calls{"joinChannel(channel_31,0)", "changeClientRole(false,0)"}));

    play(0.5);
    const int left = scene->getStateSeconds();
    serverSays({"<#SELF_IDENTITY#>", 7, kGuard});  // state 0 again
    play();
    EXPECT_EQ(scene->getStateSeconds(), left);
}

// The snapshot puts the table in state 12 with the player as a wolf in seat 5, seat 9 dead and
// seats 5 and 8 as wolves. It arrives before the scene exists, so the scene has to pick the state
// up when it starts and not wait for a new message.
TEST_F(MainGameSTest, ARejoinEntersTheServersStateAtOnceWithItsCountdownAndPrompts) {
    connect();
    serverSays({{"<#RE_CON_ROOM_ID#>", 77}, snapshot(12, kWolf, 5, -1, -1, {9}, {5, 8})});
    // The flag is raised by the decoded snapshot and taken back by the starting scene, so a later
    // change of state is not mistaken for a rejoin.
    ASSERT_TRUE(PlayerData::isReLoad);
    ASSERT_NE(startScene(), nullptr);
    EXPECT_FALSE(PlayerData::isReLoad);
    EXPECT_EQ(scene->getShownState(), 12);
    EXPECT_EQ(scene->getStateSeconds(), 15);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->getCountTime(), 15);
    EXPECT_TRUE(shown("VetorLayer"));
    EXPECT_EQ(textIn("VetorLayer", "txt_title"), "点击玩家头像进行投票");
    EXPECT_EQ(effectsHeard(), std::vector<int>{109});
    EXPECT_EQ(testsupport::voiceCalls(voice), (Calls{"joinChannel(channel_77,6)", "changeClientRole(false,0)"}));
    // The snapshot's own seat and identity are drawn, and its deaths.
    EXPECT_EQ(pictureIn(node("MainGameScene"), "i_headNumberBJ_6"), "MainGameScene/mgs_numberSelfBJ.png");
    // Widget names count from 1: the dead seat 9 is s_headDead_10, and s_headDead_9 belongs to
    // seat 8, which is alive.
    EXPECT_TRUE(shown("s_headDead_10"));
    EXPECT_FALSE(shown("s_headDead_9"));
    EXPECT_EQ(pictureIn(node("MainGameScene"), "i_headImage_2"), "PersonalInfoLayer/cph_head_2.png");
    EXPECT_EQ(pictureIn(node("MainGameScene"), "i_headImage_5"), "commonImage/definedHead_100.png");  // "nopic"
}

TEST_F(MainGameSTest, AReconnectIntoTheShownStateAppliesOnlyTheSnapshotsFlags) {
    startGame(kWolf, 5);
    // The room number is set by hand because no message of this test carries one, and the rejoin
    // request expected below must contain it.
    PlayerData::roomID = 12;
    enter({{"<#CLOSE_EYES#>"}, {"<#VOTE#>"}});
    play(3.0);
    const int left = scene->getStateSeconds();
    // Clears the sound of the first entry, so that a sound heard later can only come from entering
    // the state a second time.
    engine::AudioEngine::getInstance()->clearHistory();

    server.drop(connection);
    ASSERT_TRUE(runUntil([] { return !PlayerData::isConnecting; }));
    play(2.0);  // the rejoin schedule asks again
    // `connection` is an index and waitForConnections takes a count. Going from index 0 to 1
    // therefore waits for 2 connections.
    ASSERT_TRUE(server.waitForConnections(++connection + 1));
    ASSERT_TRUE(server.expect(connection, {"<#RE_CONNECT_2#>", 12, "u42"}));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    serverSays(snapshot(12, kWolf, 5, -1, -1, {2}, {5}));
    play();
    EXPECT_EQ(scene->getShownState(), 12);
    // The two seconds played while the connection was down are still counted. A restart would show
    // the full time of the state again.
    EXPECT_EQ(scene->getStateSeconds(), left - 2);  // not restarted
    EXPECT_EQ(effectsHeard(), std::vector<int>{});
    // The shown state is not entered again, but the new death in the snapshot, seat 2, still has
    // to reach the heads.
    EXPECT_TRUE(shown("s_headDead_3"));
}

// ---------------------------------------------------------------- countdown

TEST_F(MainGameSTest, TheCountdownTextCountsSecondsShowsWaitingAfterTheNightActionAndNeverGoesNegative) {
    startGame(kWolf);
    enter({{"<#CLOSE_EYES#>"}, {"<#ACTION_1#>"}});
    play(1.0);
    const int afterOneSecond = scene->getStateSeconds();
    play(1.0);
    // Each second first writes the count and then lowers it, so the text is one ahead of
    // getStateSeconds: with 9 left it writes "9s" and keeps 8.
    EXPECT_EQ(countdownText(), std::to_string(afterOneSecond) + "s");
    EXPECT_EQ(scene->getStateSeconds(), afterOneSecond - 1);

    // The wolves agreed: the wolf's prompt closes and the text waits.
    enter({{"<#WORF_FINISH#>"}});
    // The finished action hides the bar at once and turns the countdown text into the waiting text
    // at the next second. The prompt needs a little longer to close, hence the two seconds below.
    EXPECT_TRUE(scene->isNightActionDone());
    EXPECT_FALSE(bar()->isVisible());
    play(1.0);
    EXPECT_EQ(countdownText(), "等待");
    play(2.0);
    EXPECT_FALSE(shown("NightWorfSkillLayer"));
    EXPECT_TRUE(findOfType<NightCommonLayer>()->isVisible());  // the waiting layer
    // Moving on to the next night state must not clear the mark, or a player who has already acted
    // would see a running countdown again.
    enter({{"<#ACTION_2#>"}});
    play(1.0);
    EXPECT_EQ(countdownText(), "等待");

    enter({{"<#OPEN_EYES#>"}});  // dawn: 5 s
    EXPECT_FALSE(scene->isNightActionDone());
    play(1.0);
    EXPECT_EQ(countdownText(), "5s");
    // Dawn starts at 5 and the first second has written "5s". The next six write 4, 3, 2, 1, 0 and
    // 0 again, and two more must still leave "0s" and not a negative number.
    play(6.0);
    EXPECT_EQ(countdownText(), "0s");
    play(2.0);
    EXPECT_EQ(countdownText(), "0s");
}

TEST_F(MainGameSTest, ASpeechWarnsInItsLastTenSecondsAndTheWarningEndsWithTheState) {
    startGame(kVillager);
    enter({{"<#CLOSE_EYES#>"}, {"<#CHANGE_SAY_SHERIFF#>", kSelf}, {"<#ALL_SAY#>"}});
    // Each second shows the count, then counts it down.
    while (scene->getStateSeconds() > 10) {
        play(1.0);
        // The sign stays blue as long as the count written is above 10. In the last pass of the
        // loop 11 is written and 10 kept, which is still blue.
        EXPECT_TRUE(shown("s_videoSignBlue_0"));
        EXPECT_FALSE(shown("s_videoSignRed_0"));
    }
    play(1.0);  // the count shows 10
    EXPECT_EQ(countdownText(), "10s");
    EXPECT_FALSE(shown("s_videoSignBlue_0"));
    EXPECT_TRUE(shown("s_videoSignRed_1"));
    // Leaving the speech must bring the blue sign back by itself, even though the count was within
    // the last ten seconds when the state changed.
    enter({{"<#VOTE#>"}});
    play(1.0);
    EXPECT_TRUE(shown("s_videoSignBlue_1"));
    EXPECT_FALSE(shown("s_videoSignRed_0"));
}

// Each case varies one condition of the offer: the speaker, the money or the state. The button
// counts as offered when it is both visible and enabled, so a hidden button and a disabled one are
// the same answer here.
TEST_F(MainGameSTest, BuyingTimeIsOfferedOnlyToTheSpeakerWhoCanPayForIt) {
    struct Case {
        const char* what;
        int speaker, money;
        const char* state;
        bool enabled;
    } cases[] = {
        {"speaker with the price", kSelf, 1000, "<#ALL_SAY#>", true},
        {"speaker, one diamond short", kSelf, -1, "<#ALL_SAY#>", false},
        {"another speaker", 8, 1000, "<#ALL_SAY#>", false},
        {"not a speech", kSelf, 1000, "<#VOTE#>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::resetEngine(writablePath());
        PlayerData::resetAll();
        // A negative `money` means one less than the price, and any other value is added to the
        // price. With -1 the player has payAddTime - 1 and with 1000 payAddTime + 1000, whatever
        // the price is.
        UserData::money = c.money < 0 ? PayData::payAddTime - 1 : PayData::payAddTime + c.money;
        startGame(kVillager);
        enter({{"<#CLOSE_EYES#>"}, {"<#CHANGE_SAY_SHERIFF#>", c.speaker}, {c.state}});
        EXPECT_EQ(node("btn_addTime")->isVisible() &&
                      dynamic_cast<engine::ui::Button*>(node("btn_addTime"))->isEnabled(),
                  c.enabled);
        // The next pass opens its own connection. Without the close and the higher index, its
        // messages would be sent to the connection of the previous case.
        RQSocketUtilMain::closeConnect();
        ++connection;
    }
}

TEST_F(MainGameSTest, TheWaitingLayerComesBackAfterANightActionOnlyAtNight) {
    startGame(kVillager);
    enter({{"<#CLOSE_EYES#>"}, {"<#ACTION_1#>"}});
    // The layer is hidden by hand first, since otherwise it could not be told whether the
    // notification brought it back.
    findOfType<NightCommonLayer>()->setVisible(false);
    engine::NotificationCenter::getInstance()->postNotification("NND_GAMG_NightActionOperateOver");
    EXPECT_FALSE(findOfType<NightCommonLayer>()->isVisible());  // not during the post
    // One frame with no time in it is enough: the notification only leaves the work for the next
    // frame, and no timer is involved.
    runFrames(1, 0);
    EXPECT_TRUE(findOfType<NightCommonLayer>()->isVisible());
    // The same notification in a day state must have no effect. The state is entered in its own
    // step so that the layer is already hidden before the post.
    enter({{"<#SHERIFF_1#>"}});
    engine::NotificationCenter::getInstance()->postNotification("NND_GAMG_NightActionOperateOver");
    runFrames(1, 0);
    EXPECT_FALSE(findOfType<NightCommonLayer>()->isVisible());
}

// ---------------------------------------------------------------- rejoining

TEST_F(MainGameSTest, WhileTheConnectionIsDownTheSceneAsksToRejoinEveryTwoSeconds) {
    // Nothing listens on the table's port.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Finds a port where connecting fails. The port is left at 0, so the system picks a free one
    // for the bind, getsockname reads it back, and close gives it up again without anything having
    // listened there.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    // The port comes back in network byte order and has to be converted before the client can use
    // it.
    NetContral::gamePort = ntohs(address.sin_port);

    ASSERT_NE(startScene(), nullptr);
    EXPECT_TRUE(shown("ReConnectLayer"));
    EXPECT_FALSE(shown("SignWorfSkillNode"));
    // The rejoin schedule started when the scene entered, and startScene ran
    // 0.1 s of it: stop just short of each 2 s mark, where no attempt can have
    // begun yet, then step onto the mark.
    for (size_t attempt = 1; attempt <= 3; ++attempt) {
        // The scene has run 0.1 seconds, so the first pass stops at 1.9 and steps to 2.0, the
        // second goes 3.9 to 4.0, and the third 5.9 to 6.0. Before each mark the log holds one
        // entry less than after it.
        play(attempt == 1 ? 1.8 : 1.9);
        EXPECT_EQ(engine::LogSink::count("no connect!!!"), attempt - 1);
        play(0.1);
        // A failed connection is reported in real time and not in played time, so the test waits
        // for the log entry instead of playing further, which would run into the next attempt.
        ASSERT_TRUE(runUntil([attempt] { return engine::LogSink::count("no connect!!!") == attempt; }));
        EXPECT_TRUE(shown("ReConnectLayer"));
    }
}

TEST_F(MainGameSTest, TheRejoinGreetsWithTheRoomAndHidesTheSignAndNothingRejoinsAfterTheGameOver) {
    // connect is not called here: the scene starts with the table down, and the first connection
    // the server sees is the one made by the rejoin schedule.
    PlayerData::roomID = 505;
    ASSERT_NE(startScene(), nullptr);
    EXPECT_TRUE(shown("ReConnectLayer"));
    play(2.0);
    ASSERT_TRUE(server.waitForConnections(1));
    ASSERT_TRUE(server.expect(0, {"<#RE_CONNECT_2#>", 505, "u42"}));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    play();
    EXPECT_FALSE(shown("ReConnectLayer"));

    enter({{"<#SELF_IDENTITY#>", 2, kProphet}, {"<#GAME_FINISH#>", 1}});
    ASSERT_TRUE(server.waitForClientClose(0));  // the game over closes the table
    runFrames(1, 0);
    EXPECT_FALSE(PlayerData::isConnecting);
    // Ten seconds cover several two-second rejoin periods. The count of connections must stay at
    // 1, as the table was closed on purpose by the game over.
    play(10.0);
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_FALSE(shown("ReConnectLayer"));
}

// ---------------------------------------------------------------- leaving

TEST_F(MainGameSTest, BothWaysOutCloseTheTableGoToTheMenuDropTheHeadsAndLeaveNoSchedule) {
    // Both ways out share the checks below. They differ in when the voice room is left and the
    // table closed: by the game over itself, or by the quit button.
    enum Way { BACK_AFTER_GAME_OVER, QUIT_FROM_SETTINGS };
    for (Way way : {BACK_AFTER_GAME_OVER, QUIT_FROM_SETTINGS}) {
        SCOPED_TRACE(way == BACK_AFTER_GAME_OVER ? "game over back" : "settings quit");
        testsupport::resetEngine(writablePath());
        engine::TextureCache::getInstance()->removeAllTextures();
        voice.clear();
        PlayerData::resetAll();
        connect();
        serverSays({{"<#RE_CON_ROOM_ID#>", 40}, snapshot(16, kVillager, kSelf, -1, -1)});
        // Downloaded heads are cached under their addresses.
        for (int seat = 0; seat < 12; ++seat) {
            // The addresses are written over the decoded picture names after the snapshot, since
            // the snapshot would replace them. Seat 4 keeps "nopic", and a texture is cached under
            // that word too, to show that it is not treated as a downloaded head.
            if (seat != 4) PlayerData::allPlayerImg[seat] = "http://heads.example/" + std::to_string(seat) + ".png";
            cacheTexture(PlayerData::allPlayerImg[seat]);
        }
        cacheTexture("commonImage/definedHead_100.png");
        ASSERT_NE(startScene(), nullptr);
        serverSays({"<#CHANGE_SAY_SHERIFF#>", kSelf});
        play();
        if (way == BACK_AFTER_GAME_OVER) enter({{"<#GAME_FINISH#>", 0}});
        // The pointer outlives the fixture's use of the scene. After the scene is destroyed the
        // test uses it only as a key to ask the scheduler, and never reads through it.
        MainGameS* table = scene;
        // The count before leaving is remembered because the check is for one more destructor
        // call, whatever the log already holds.
        const size_t before = engine::LogSink::count("MainGameS  析构方法");

        if (way == BACK_AFTER_GAME_OVER) {
            ASSERT_TRUE(testsupport::pressByName("btn_back"));
        } else {
            ASSERT_TRUE(testsupport::pressByName("btn_setup"));
            ASSERT_TRUE(findOfType<SetupOfGameLayer>()->isVisible());
            ASSERT_TRUE(testsupport::pressByName("btn_quitGame"));
            EXPECT_TRUE(engine::LogSink::contains("退出本局"));
        }
        // Nothing of the table is scheduled any more, not even the rejoin.
        auto* scheduler = engine::Director::getInstance()->getScheduler();
        // Checked before the next frame, while the old scene has not been replaced yet. The
        // schedules must be stopped by the button itself and not just by the destruction of the
        // scene.
        for (const char* key : {"gameUpdate", "updateIdentity", "updateSelect", "updateStateTime", "reconnects"}) {
            EXPECT_FALSE(scheduler->isScheduled(key, table)) << key;
        }
        EXPECT_EQ(PlayerData::roomID, -1);  // the table state is reset
        EXPECT_EQ(PlayerData::gameState, 0);
        EXPECT_FALSE(PlayerData::isConnecting);
        EXPECT_TRUE(server.waitForClientClose(connection));
        // The seats' downloaded heads are dropped; "nopic" is no texture's key.
        auto* textures = engine::TextureCache::getInstance();
        EXPECT_EQ(textures->getTextureForKey("http://heads.example/0.png"), nullptr);
        EXPECT_EQ(textures->getTextureForKey("http://heads.example/11.png"), nullptr);
        EXPECT_NE(textures->getTextureForKey("nopic"), nullptr);
        EXPECT_NE(textures->getTextureForKey("commonImage/definedHead_100.png"), nullptr);
        // The voice room is left once: by the game over, or by the quit before the close.
        const Calls heard = testsupport::voiceCalls(voice);
        // After a game over the channel is already closed, so the back button must not close it
        // again. One call, and nothing after it, is expected on both ways.
        EXPECT_EQ(heard.back(), "closeChannel()");
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "closeChannel()"), 1);

        // The change of scene takes effect in the next frame, so the running scene and the
        // destructor log can be checked only after it.
        runFrames(1, 0);
        EXPECT_NE(dynamic_cast<MainMenuScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_EQ(engine::LogSink::count("MainGameS  析构方法"), before + 1);
        EXPECT_EQ(scheduler->scheduledCount(table), 0u);
        play(5.0);
        EXPECT_EQ(server.connectionCount(), connection + 1);  // no rejoin after leaving
        // The table has been destroyed by now, and the member would otherwise keep pointing at it.
        scene = nullptr;
        ++connection;
    }
}

// The table was reached over other scenes (a menu, a matching screen): leaving
// it leaves the new menu alone on the stack, so games do not pile scenes up.
TEST_F(MainGameSTest, LeavingTheTableLeavesOnlyTheMenuOnTheSceneStack) {
    auto* director = engine::Director::getInstance();
    // Builds a stack of three: a first scene, a second pushed over it, and the table on top. A
    // frame runs after each step because a push takes effect in the next frame. The table is
    // created directly, as it has to be pushed here and not run as the first scene.
    director->runWithScene(engine::Scene::create());
    runFrames(1, 0);
    director->pushScene(engine::Scene::create());
    runFrames(1, 0);
    connect();
    scene = MainGameS::create();
    ASSERT_NE(scene, nullptr);
    director->pushScene(scene);
    runFrames(1, 0);
    play();
    ASSERT_EQ(director->getSceneCount(), 3u);
    ASSERT_TRUE(testsupport::pressByName("btn_setup"));
    ASSERT_TRUE(testsupport::pressByName("btn_quitGame"));
    runFrames(1, 0);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(director->getRunningScene()), nullptr);
    // A single scene shows that both lower scenes went as well. Replacing just the top would leave
    // three, and popping once would bring the second one back.
    EXPECT_EQ(director->getSceneCount(), 1u);
    scene = nullptr;
}

// ---------------------------------------------------------------- foreground

TEST_F(MainGameSTest, ReturningToTheForegroundShowsTheStateAgainWithItsOpenPromptCountdownAndBar) {
    startGame(kVillager);
    enter({{"<#CLOSE_EYES#>"}, {"<#VOTE#>"}});
    play(5.0);
    EXPECT_EQ(scene->getStateSeconds(), 10);
    // The prompt and the bar are hidden by hand, which makes it visible that the return shows them
    // again.
    node("VetorLayer")->setVisible(false);
    bar()->setVisible(false);
    engine::AudioEngine::getInstance()->clearHistory();

    engine::NotificationCenter::getInstance()->postNotification("NND_AppWillEnterForeground");
    EXPECT_FALSE(shown("VetorLayer"));  // not during the post
    runFrames(1, 0);
    // Five of the 15 seconds were used up before the return. The countdown and the bar both start
    // from the full time again.
    EXPECT_EQ(scene->getStateSeconds(), 15);
    EXPECT_TRUE(shown("VetorLayer"));
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->getCurrentTime(), 15);
    EXPECT_EQ(effectsHeard(), std::vector<int>{});  // the entry sound is not replayed

    // While another scene runs, the table does nothing.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    runFrames(1, 0);
    // Reached through `scene` itself, because the table is not the running scene at this point. It
    // stays hidden after two frames, so the work is not merely delayed by one.
    scene->getChildByName("VetorLayer")->setVisible(false);
    engine::NotificationCenter::getInstance()->postNotification("NND_AppWillEnterForeground");
    runFrames(2, 0);
    EXPECT_FALSE(scene->getChildByName("VetorLayer")->isVisible());
    // The table is made the running scene again before the test ends.
    engine::Director::getInstance()->popScene();
    runFrames(1, 0);
}

// Every seat's vote, -1 abstaining.
WireFields everyVote(const std::vector<int>& picks) {
    // Tag, number of pairs, then seat and pick for each seat. Picks {6, 7} are sent as the tag, 2,
    // 0, 6, 1, 7.
    WireFields fields{"<#ALL_SELECT_STICK#>", static_cast<int>(picks.size())};
    for (size_t seat = 0; seat < picks.size(); ++seat) {
        fields.push_back(static_cast<int>(seat));
        fields.push_back(picks[seat]);
    }
    return fields;
}

// Each case brings the table into a state, runs `away`, posts the foreground notification and runs
// `back`. The state is shown again, but steps that use up their data or start a timer must not run
// twice: many of them clear what they have read, so a second run would show an empty result.
TEST_F(MainGameSTest, ReturningToTheEnteredStateRepeatsNoOneShotStepAndAChangedStateIsEnteredInFull) {
    // Tags 661 and 662 are the two places of a notice with two deaths; 660, not needed here, is
    // the place for a single one.
    auto deadHead = [this](int tag) { return node("DeadInfoLayer")->findChildByName("s_deadHead")->getChildByTag(tag); };
    auto tallyHead = [this](const char* holder, int tag) {
        return node("OutPersonTicketsLayer")->findChildByName(holder)->getChildByTag(tag);
    };
    // Head buttons count from 1, so tapping seat 6 presses btn_headBtn_7. The step after the press
    // lets the scene handle the tap.
    auto tapSeat = [this](int seat) {
        EXPECT_TRUE(testsupport::pressByName("btn_headBtn_" + std::to_string(seat + 1)));
        play();
    };
    // Counts the layers and does not just look for one, because the mistake to catch is a second
    // layer on top of the first.
    auto tournaments = [this] {
        int count = 0;
        for (engine::Node* child : scene->getChildren()) count += dynamic_cast<GameTournamentLayer*>(child) ? 1 : 0;
        return count;
    };
    // The functions capture the test by reference and run later, from the loop, when their table
    // is up. `server` holds one message per step, so each state on the way is really entered.
    struct Case {
        const char* what;
        int identity;
        std::vector<WireFields> server;  // one tick each
        std::function<void()> away;      // before the app goes away
        int serverStateMeanwhile;        // -1: the server stays in the state
        std::function<void()> back;      // after the return
    } cases[] = {
        {"sheriff tally: it stays, and the result follows it in time", kVillager,
         {{"<#SHERIFF_ALL#>", 2, 2, 5}, {"<#VOTER_1#>"}, everyVote({5, 5, -1, 5, 2, -1, -1, -1, -1, -1, -1, -1}),
          {"<#SHERIFF_ELECTED#>"}},
         [&] { play(3.0); },
         -1,
         [&] {
             EXPECT_TRUE(shown("PoliceElectedTicketsLayer"));
             EXPECT_FALSE(shown("PoliceElectedResultLayer"));
             // The countdown starts over at 15, but the follow-up of the tally does not: 3.0
             // seconds before the return and 5.4 after it make 8.4, just past its 8 seconds. A
             // restarted follow-up would still be waiting.
             EXPECT_EQ(scene->getStateSeconds(), 15);
             play(5.4);
             EXPECT_FALSE(shown("PoliceElectedTicketsLayer"));
             EXPECT_TRUE(shown("PoliceElectedResultLayer"));
         }},
        {"death notice of two: both heads stay, no 'nobody died'", kVillager,
         {{"<#KILL_NOW#>", 5}, {"<#KILL_NOW#>", 7}, {"<#CHANGE_KNOW_MESSAGE#>"}},
         [&] { play(3.0); },
         -1,
         [&] {
             EXPECT_TRUE(shown("DeadInfoLayer"));
             // The notice forgets the night's dead once it has shown them. Building it again on
             // the return would find nobody and replace the two heads with the text that nobody
             // died.
             EXPECT_FALSE(node("DeadInfoLayer")->findChildByName("i_noDeadInfo")->isVisible());
             EXPECT_TRUE(deadHead(661)->isVisible());
             EXPECT_TRUE(deadHead(662)->isVisible());
             EXPECT_EQ(scene->getStateSeconds(), 10);
         }},
        {"dead sheriff-hunter who passed the badge: the next tap shoots", kHunter,
         {{"<#SHERIFF_SEAT_ID#>", kSelf}, {"<#KILL_NOW#>", kSelf}, {"<#KILL_NIGHT#>", 1}, {"<#HUNTER_SKILL#>"}},
         [&] { tapSeat(6); },
         -1,
         [&] {
             // The first tap, before the app went away, passed the badge to seat 6. If the return
             // set the skill up again, the tap on seat 7 would pass the badge a second time
             // instead of shooting.
             EXPECT_TRUE(shown("DeadSkillLayer"));
             tapSeat(7);
             // A last message that closes the sequence, so the server sees the badge, the shot and
             // the ready signal in this order.
             NetContral::setReady(true);
             EXPECT_TRUE(server.expect(connection, {"<#SHERIFF_FLY#>", 6, 2}));
             EXPECT_TRUE(server.expect(connection, {"<#HUNTER_KILL#>", 7, 1}));
             EXPECT_TRUE(server.expect(connection, {"<#SET_READY#>"}));
         }},
        {"exile tally: the votes stay and the death notice follows in time", kVillager,
         {{"<#VOTE#>"}, everyVote({6, 6, 6, 7, 7, -1, -1, -1, -1, -1, -1, -1}), {"<#VOTE_DIE#>"}},
         [&] { play(4.0); },
         -1,
         [&] {
             EXPECT_TRUE(shown("OutPersonTicketsLayer"));
             // The stored picks are cleared as soon as the tally is shown, so counting again on
             // the return would find twelve abstentions. The heads of both groups prove that the
             // first count was kept.
             EXPECT_TRUE(tallyHead("voteeJD", 566)->isVisible());
             EXPECT_TRUE(tallyHead("voterJD", 530)->isVisible());
             EXPECT_TRUE(tallyHead("voteeJD", 567)->isVisible());  // not everybody abstaining
             // 4.0 seconds before the return and 4.5 after it pass the 8-second mark. The vote is
             // 3 : 2 and therefore decided, so the death notice has to follow.
             play(4.5);
             EXPECT_TRUE(shown("DeadInfoLayer"));
             EXPECT_FALSE(shown("OutPersonTicketsLayer"));
         }},
        {"witch who declined the antidote: only the poison's answer is left", kWitch,
         {{"<#ACTION_1#>"}, {"<#WARLOCK_ALL#>", 1, 1, 7}, {"<#ACTION_2#>"}},
         [&] {
             // The prompt takes 2 seconds to fade in, and the button is pressed after that. It is
             // searched for inside the witch's layer, so a button of the same name elsewhere is
             // not hit.
             play(2.5);
             testsupport::pressByName("btn_no", node("NightWarlockSkillLayer"));
             play();
             EXPECT_TRUE(shownIn("NightWarlockSkillLayer", "btn_kill_no"));
         },
         -1,
         [&] {
             EXPECT_TRUE(shown("NightWarlockSkillLayer"));
             // Both antidote buttons must stay gone. Starting the prompt over would offer an
             // antidote that has already been declined.
             EXPECT_FALSE(shownIn("NightWarlockSkillLayer", "btn_ok"));
             EXPECT_FALSE(shownIn("NightWarlockSkillLayer", "btn_no"));
             EXPECT_TRUE(shownIn("NightWarlockSkillLayer", "btn_kill_no"));
             EXPECT_EQ(textIn("NightWarlockSkillLayer", "txt_skillTitle"), "女巫是否使用毒药");
         }},
        {"game over: the report stays, one star change", kVillager, {{"<#GAME_FINISH#>", 1}},
         [&] {
             // The star layer comes about one second after the report, so by now it exists. The
             // two seconds played after the return would be enough for a second one to appear.
             play(1.5);
             EXPECT_EQ(tournaments(), 1);
         },
         -1,
         [&] {
             play(2.0);
             EXPECT_TRUE(shown("GameOverLayer"));
             EXPECT_EQ(tournaments(), 1);
         }},
        {"a state changed while away is entered in full, once", kVillager,
         {{"<#KILL_NOW#>", 5}, {"<#KILL_NOW#>", 7}, {"<#CHANGE_KNOW_MESSAGE#>"}},
         [&] { play(3.0); },
         TableRules::stateLastWords,
         [&] {
             // Here the server has moved on in the meantime, so the opposite holds: the new state
             // starts with its full 60 seconds and its own layer, and the old notice is closed.
             EXPECT_EQ(scene->getShownState(), TableRules::stateLastWords);
             EXPECT_EQ(scene->getStateSeconds(), 60);
             EXPECT_TRUE(shown("ChangeSayLayer"));
             EXPECT_FALSE(shown("DeadInfoLayer"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::resetEngine(writablePath());
        MiMusic::resetInstance();
        PlayerData::resetAll();
        startGame(c.identity);
        // The night is entered in a step of its own before the messages of the case, so that the
        // following states are changes from it.
        enter({{"<#CLOSE_EYES#>"}});
        for (const WireFields& message : c.server) enter({message});
        c.away();
        engine::AudioEngine::getInstance()->clearHistory();

        engine::NotificationCenter::getInstance()->postNotification("NND_AppWillEnterForeground");
        // What the receive path applied while the app was away.
        if (c.serverStateMeanwhile >= 0) PlayerData::gameState = c.serverStateMeanwhile;
        // The notification just leaves work for this frame. A state written after the post and
        // before the frame is therefore what the scene finds, as if it had come in while the app
        // was away.
        runFrames(1, 0);
        // No notice, tally, cue or entry sound again; a changed state's entry
        // sound stops the effects and plays none.
        EXPECT_EQ(effectsHeard(), std::vector<int>{});
        c.back();
        RQSocketUtilMain::closeConnect();
        ++connection;
    }
}

// ---------------------------------------------------------------- night prompts

TEST_F(MainGameSTest, TheWitchSavesOnlyAnotherSeatWithAnAntidoteLeft) {
    // Saving needs all three: an antidote, a victim who is a seat of the table, and a victim other
    // than the witch. Each row after the first breaks one of them; a victim of 30 must read
    // exactly like -1.
    struct Case {
        const char* what;
        int antidotes, victim;
        bool victimShown;
        const char* info;
        bool saveEnabled;
    } cases[] = {
        {"a victim, an antidote", 1, 7, true, "号玩家死亡", true},
        {"no antidote left", 0, 7, true, "号玩家死亡", false},
        {"her own seat", 1, kSelf, true, "号玩家死亡", false},
        {"nobody died", 1, -1, false, "无人死亡", false},
        {"a victim outside the table is nobody", 1, 30, false, "无人死亡", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::resetEngine(writablePath());
        PlayerData::resetAll();
        startGame(kWitch);
        enter({{"<#CLOSE_EYES#>"}, {"<#ACTION_1#>"}});
        // The victim is sent together with the change of state and ahead of it, so the prompt
        // already knows the victim when it opens.
        enter({{"<#WARLOCK_ALL#>", c.antidotes, 1, c.victim}, {"<#ACTION_2#>"}});
        engine::Node* witch = layout("NightWarlockSkillLayer");
        EXPECT_TRUE(witch->isVisible());
        EXPECT_EQ(shownIn("NightWarlockSkillLayer", "txt_deadNumber"), c.victimShown);
        if (c.victimShown) {
            // The text counts from 1, so a victim in seat 7 is shown as 8.
            EXPECT_EQ(textIn("NightWarlockSkillLayer", "txt_deadNumber"), std::to_string(c.victim + 1));
        }
        EXPECT_EQ(textIn("NightWarlockSkillLayer", "txt_deadInfo"), c.info);
        EXPECT_TRUE(shownIn("NightWarlockSkillLayer", "txt_deadInfo"));
        EXPECT_FALSE(shownIn("NightWarlockSkillLayer", "txt_selectDuYao"));
        EXPECT_EQ(textIn("NightWarlockSkillLayer", "txt_skillTitle"), "女巫是否使用解药");
        EXPECT_TRUE(shownIn("NightWarlockSkillLayer", "btn_ok"));
        EXPECT_TRUE(shownIn("NightWarlockSkillLayer", "btn_no"));
        EXPECT_FALSE(shownIn("NightWarlockSkillLayer", "btn_kill_no"));
        EXPECT_EQ(witch->findChild<engine::ui::Button*>("btn_ok")->isEnabled(), c.saveEnabled);
        // The prompt fades in over 2 s over the waiting layer, which then goes.
        EXPECT_EQ(witch->getOpacity(), 0);
        // At first the prompt is visible but fully transparent. 2.1 seconds just pass the end of
        // the fade, and the waiting layer may go only when the prompt covers it.
        play(2.1);
        EXPECT_EQ(witch->getOpacity(), 255);
        EXPECT_FALSE(findOfType<NightCommonLayer>()->isVisible());
        RQSocketUtilMain::closeConnect();
        ++connection;
    }
}

TEST_F(MainGameSTest, ADeadWitchGetsTheButtonsButNoPrompt) {
    startGame(kWitch);
    // Death, victim and change of state arrive in one step, so the witch is already dead when the
    // state is entered. The buttons are still set for victim 6 with an antidote left, which is why
    // btn_ok is enabled inside a hidden layer.
    enter({{"<#CLOSE_EYES#>"}, {"<#DIE_BY_SEAT#>", kSelf}, {"<#WARLOCK_ALL#>", 1, 1, 6}, {"<#ACTION_2#>"}});
    EXPECT_FALSE(shown("NightWarlockSkillLayer"));
    EXPECT_TRUE(shownIn("NightWarlockSkillLayer", "btn_ok"));
    EXPECT_TRUE(layout("NightWarlockSkillLayer")->findChild<engine::ui::Button*>("btn_ok")->isEnabled());
}

TEST_F(MainGameSTest, TheGuardsLastPickIsForgottenWhenTheWitchActsBeforeTheGuardDid) {
    startGame(kGuard);
    // Stands for the pick of an earlier night. Nothing in this test makes a new one, so a -1 after
    // "<#ACTION_2#>" can come only from the scene treating this night as passed without a pick.
    PlayerData::guardBefore = 4;
    enter({{"<#CLOSE_EYES#>"}, {"<#ACTION_1#>"}});
    EXPECT_TRUE(shown("NightPladinSkillLayer"));
    EXPECT_TRUE(shownIn("NightPladinSkillLayer", "btn_giveup"));
    enter({{"<#ACTION_2#>"}});
    EXPECT_EQ(PlayerData::guardBefore, -1);
    EXPECT_FALSE(shownIn("NightPladinSkillLayer", "btn_giveup"));
    // The wolves' pick marks are cleared for everybody.
    for (int pick : PlayerData::selectSeatId) EXPECT_EQ(pick, -1);
}

// ---------------------------------------------------------------- day prompts

TEST_F(MainGameSTest, TheDeadSkillGoesToItsHolderAndAHunterSheriffPassesTheBadgeFirst) {
    // The cases cross two questions: whether the dead player is the sheriff, and whether he is a
    // hunter who can still shoot. `killKind` arrives as killID and goes back to -1 when the prompt
    // opens; when it does not, the value stays as sent, 1 or 2 here.
    struct Case {
        const char* what;
        int identity;
        int sheriff, killKind, bullets;
        bool shown;
        const char* text;
        const char* background;
        int killIDAfter, sheriffAndHunter;
    } cases[] = {
        {"a dead hunter who is sheriff", kHunter, kSelf, 1, 1, true, "警长飞警徽", "DeadSkillLayer/sheriffSkillBG.png", -1, 2},
        {"a dead hunter", kHunter, 9, 1, 1, true, "猎人发动技能", "DeadSkillLayer/huntsmanSkillBG.png", -1, 0},
        {"a dead hunter without bullets", kHunter, 9, 1, 0, false, "猎人发动技能", "DeadSkillLayer/huntsmanSkillBG.png", 1, 0},
        {"a dead sheriff", kVillager, kSelf, 2, 1, true, "警长飞警徽", "DeadSkillLayer/sheriffSkillBG.png", -1, 0},
        {"a dead player who holds nothing", kVillager, 9, 2, 1, false, "警长飞警徽", "DeadSkillLayer/sheriffSkillBG.png", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::resetEngine(writablePath());
        PlayerData::resetAll();
        startGame(c.identity);
        // Written after startGame and before the skill state is entered, since the number of
        // bullets decides whether the hunter's prompt opens.
        PlayerData::bulletCount = c.bullets;
        enter({{"<#CLOSE_EYES#>"},
               {"<#SHERIFF_SEAT_ID#>", c.sheriff},
               {"<#KILL_NOW#>", kSelf},
               {"<#KILL_NIGHT#>", c.killKind},
               {"<#HUNTER_SKILL#>"}});
        EXPECT_EQ(shown("DeadSkillLayer"), c.shown);
        // The text and background are set even when the prompt stays hidden, so a hunter without
        // bullets still has the hunter's text. A hunter who is sheriff starts with the badge, and
        // the 2 in sheriffAndHunter marks that both skills are open.
        EXPECT_EQ(textIn("DeadSkillLayer", "txt_skill"), c.text);
        EXPECT_EQ(pictureIn(layout("DeadSkillLayer"), "s_skillBG"), c.background);
        EXPECT_EQ(PlayerData::killID, c.killIDAfter);
        EXPECT_EQ(PlayerData::sheriffAndHunter, c.sheriffAndHunter);
        EXPECT_EQ(bar()->isVisible(), true);  // every dead player gets the bar
        RQSocketUtilMain::closeConnect();
        ++connection;
    }
}

// Three outcomes are told apart: asked to vote, told that voting is not possible, and no prompt
// because the vote was already cast before a rejoin. A player who stood for sheriff and withdrew
// stays without a vote, though the second list no longer names him.
TEST_F(MainGameSTest, OnlyThoseWhoMayVoteAreAskedTo) {
    struct Case {
        const char* what;
        std::vector<WireFields> before;
        WireFields vote;
        bool promptShown;
        const char* title;
    } cases[] = {
        {"exile vote", {}, {"<#VOTE#>"}, true, "点击玩家头像进行投票"},
        {"exile vote, dead", {{"<#DIE_BY_SEAT#>", kSelf}}, {"<#VOTE#>"}, true, "您无法投票"},
        {"exile vote, tie-break candidate", {{"<#PK_UP#>", 2, kSelf, 8, 1}}, {"<#VOTE#>"}, true, "您无法投票"},
        {"exile vote, other candidates", {{"<#PK_UP#>", 2, 1, 8, 1}}, {"<#VOTE#>"}, true, "点击玩家头像进行投票"},
        {"exile vote already cast (rejoin)", {}, {"<#READ_ALL_MESSAGE_2#>", 12, 1}, false, ""},
        {"sheriff vote", {{"<#SHERIFF_ALL#>", 1, 8}}, {"<#VOTER_1#>"}, true, "点击玩家头像进行投票"},
        {"sheriff vote, candidate", {{"<#SHERIFF_ALL#>", 2, kSelf, 8}}, {"<#VOTER_1#>"}, true, "您无法投票"},
        {"sheriff vote, withdrew", {{"<#SHERIFF_ALL#>", 1, kSelf}, {"<#SHERIFF_ALL#>", 1, 8}}, {"<#VOTER_1#>"}, true, "您无法投票"},
        {"sheriff vote already cast (rejoin)", {}, {"<#READ_ALL_MESSAGE_2#>", 6, 1}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::resetEngine(writablePath());
        PlayerData::resetAll();
        startGame(kVillager);
        enter({{"<#CLOSE_EYES#>"}});
        // Sent without playing a step, so the deaths and candidates are known before the scene
        // enters the vote. An empty list is not sent at all.
        if (!c.before.empty()) serverSays(c.before);
        enter({c.vote});
        EXPECT_EQ(shown("VetorLayer"), c.promptShown);
        if (c.promptShown) {
            EXPECT_EQ(textIn("VetorLayer", "txt_title"), c.title);
            // The give-up button belongs to those who may vote. The title is wrapped in a string
            // because comparing two character pointers would compare addresses and not text.
            EXPECT_EQ(shownIn("VetorLayer", "btn_giveup"), std::string(c.title) == "点击玩家头像进行投票");
        }
        RQSocketUtilMain::closeConnect();
        ++connection;
    }
}

// One death uses the middle place and two use the pair of places. A seat reported twice is one
// death, and a -1 ahead of a real seat must neither take a place nor push the notice into the
// layout for two.
TEST_F(MainGameSTest, TheDeathNoticeShowsTheNightsDeadAndForgetsThem) {
    struct Case {
        const char* what;
        std::vector<int> kills;  // "<#KILL_NOW#>" in order
        bool nobody;
        int single;                // seat in the one-head place, -1 none
        int first, second;         // seats in the two-head places, -1 none
    } cases[] = {
        {"nobody died", {}, true, -1, -1, -1},
        {"one death", {6}, false, 6, -1, -1},
        {"two deaths", {2, 9}, false, -1, 2, 9},
        {"the same seat twice", {4, 4}, false, 4, -1, -1},
        {"a nobody first, then a death", {-1, 10}, false, 10, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::resetEngine(writablePath());
        PlayerData::resetAll();
        startGame(kVillager);
        enter({{"<#CLOSE_EYES#>"}});
        std::vector<WireFields> kills;
        for (int seat : c.kills) kills.push_back({"<#KILL_NOW#>", seat});
        if (!kills.empty()) serverSays(kills);
        // The history is cleared after the deaths were sent, so the single effect 1 expected below
        // belongs to the notice.
        engine::AudioEngine::getInstance()->clearHistory();
        enter({{"<#CHANGE_KNOW_MESSAGE#>"}});

        engine::Node* notice = layout("DeadInfoLayer");
        engine::Node* heads = notice->findChildByName("s_deadHead");
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(shownIn("DeadInfoLayer", "i_noDeadInfo"), c.nobody);
        EXPECT_EQ(heads->isVisible(), !c.nobody);
        // Index j stands for tag 660 + j. Kills of 2 and 9 give {-1, 2, 9}: 660 is hidden, 661
        // shows number 3 and 662 shows number 10.
        const int places[] = {c.single, c.first, c.second};
        for (int j = 0; j < 3; ++j) {
            engine::Node* head = heads->getChildByTag(660 + j);
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->isVisible(), places[j] >= 0) << 660 + j;
            if (places[j] >= 0) {
                EXPECT_EQ(pictureIn(head, "s_headNumber"), "commonImage/mgs_number_" + std::to_string(places[j] + 1) + ".png");
            }
        }
        EXPECT_EQ(effectsHeard(), std::vector<int>{1});
        // Both are emptied once shown, or the next notice would report the same deaths again.
        EXPECT_EQ(PlayerData::nowDie1, -1);
        EXPECT_EQ(PlayerData::nowDie2, -1);
        RQSocketUtilMain::closeConnect();
        ++connection;
    }
}

TEST_F(MainGameSTest, TheFirstNightKeepsTheBadgeLaterNightsRedrawIt) {
    startGame(kVillager);
    enter({{"<#SHERIFF_SEAT_ID#>", 7}});
    // A mark planted on a seat that is not the sheriff. It survives the night of day 1 and is
    // wiped by the next one, which shows that the marks were really redrawn.
    PlayerData::sheriffUp[2] = 1;
    enter({{"<#CLOSE_EYES#>"}});  // day 1
    EXPECT_EQ(PlayerData::sheriffUp[2], 1);
    // Day has to come in between: a state that is already shown is not entered again, so a second
    // "<#CLOSE_EYES#>" straight after the first would do nothing.
    enter({{"<#OPEN_EYES#>"}});
    // The day number goes ahead of the night, because the night's entry depends on it. Then seat 2
    // loses its mark and the sheriff in seat 7 gets the value 2.
    enter({{"<#DAY_TIME#>", 2}, {"<#CLOSE_EYES#>"}});
    EXPECT_EQ(PlayerData::sheriffUp[2], 0);
    EXPECT_EQ(PlayerData::sheriffUp[7], 2);
    EXPECT_EQ(textOf(node("MainGameScene"), "txt_day"), "2");
}

TEST_F(MainGameSTest, TheSheriffSpeechPlacesTheButtonsForCandidatesAndListeners) {
    for (bool candidate : {true, false}) {
        SCOPED_TRACE(candidate ? "candidate" : "listener");
        testsupport::resetEngine(writablePath());
        PlayerData::resetAll();
        startGame(kVillager);
        enter({{"<#CLOSE_EYES#>"}, {"<#SHERIFF_1#>"}});
        // The candidates change between the two states: the player's own seat and 8, or seats 1
        // and 8. They are known before the speech state is entered.
        serverSays({"<#SHERIFF_ALL#>", 2, candidate ? kSelf : 1, 8});
        enter({{"<#SHERIFF_2#>"}});
        engine::Node* sayEnd = layout("ChangeSayLayer")->findChildByName("btn_sayEnd");
        // A candidate also has the button to withdraw, so the button that ends the speech stands
        // further right, at x 621. A listener has no such button and finds it at 495.
        EXPECT_EQ(sayEnd->getPosition(), candidate ? engine::Vec2(621, 62.5f) : engine::Vec2(495, 62.5f));
        EXPECT_FALSE(shownIn("PoliceElectionLayer", "btn_electionOk"));
        EXPECT_FALSE(shownIn("PoliceElectionLayer", "s_electionSign"));
        EXPECT_FALSE(shownIn("PoliceElectionLayer", "background"));
        EXPECT_EQ(shownIn("PoliceElectionLayer", "btn_electionCancel"), candidate);
        // The curtain closes and opens on the speeches.
        engine::SkeletonAnimation* curtain = nullptr;
        // The curtain is found by its class among the direct children of the scene. The animation
        // of the own seat sits deeper, under n_userIDSign, and is not picked up by this loop.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(child)) curtain = skeleton;
        }
        ASSERT_NE(curtain, nullptr);
        EXPECT_TRUE(curtain->isVisible());
        RQSocketUtilMain::closeConnect();
        ++connection;
    }
}

// ---------------------------------------------------------------- game over

TEST_F(MainGameSTest, TheReportShowsWhatThePlayerKnowsAndOneWinRuleDecidesEverything) {
    // Code 1 means that the good side won, and any other code in the table, 0 or 2, goes to the
    // wolves. An arena of -1 stands for a normal game, which ends with a change of stars; the
    // arena game must not.
    struct Case {
        const char* what;
        int identity, winID, arena;
        bool won;
    } cases[] = {
        {"villager, good side won", kVillager, 1, -1, true},
        {"wolf, good side won", kWolf, 1, -1, false},
        {"wolf, wolves won", kWolf, 0, -1, true},
        {"prophet, wolves won", kProphet, 0, -1, false},
        {"wolf, winner code 2", kWolf, 2, -1, true},
        {"witch in the arena", kWitch, 1, 104, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::resetEngine(writablePath());
        PlayerData::resetAll();
        // Chosen before the scene is created, so the table starts with the rules and the arena of
        // the case.
        LocalStateData::setupGameRules(LocalStateData::RULES_STANDARD_12, c.arena);
        connect();
        // The player knows its own identity and, as a wolf, the other wolves.
        serverSays({{"<#RE_CON_ROOM_ID#>", 9}, snapshot(16, c.identity, kSelf, -1, -1, {0, 8}, {3, 8})});
        ASSERT_NE(startScene(), nullptr);
        engine::AudioEngine::getInstance()->clearHistory();
        enter({{"<#GAME_FINISH#>", c.winID}});

        engine::Node* report = layout("GameOverLayer");
        EXPECT_TRUE(report->isVisible());
        EXPECT_FALSE(shownIn("GameOverLayer", "btn_zhanbao"));
        // The report has one fixed place for each role. The player in seat 3 goes to the first
        // place of his own role: 9 for a wolf, 5 for a villager, 1 for the prophet and 2 for the
        // witch, the one identity left in the table.
        const int ownPlace = c.identity == kWolf ? 9 : c.identity == kVillager ? 5 : c.identity == kProphet ? 1 : 2;
        EXPECT_EQ(pictureIn(report, "i_numberBJ_" + std::to_string(ownPlace)), "commonImage/mgs_numberSelfBJ.png");
        EXPECT_EQ(pictureIn(report, "s_number_" + std::to_string(ownPlace)), "commonImage/mgs_number_4.png");
        EXPECT_EQ(textIn("GameOverLayer", ("txt_name_" + std::to_string(ownPlace)).c_str()), "player4");
        // Seat 8 is the other wolf and takes the next wolf place, 10. Seat 0 is dead too, but its
        // role is unknown to the player, so its death appears nowhere in the report.
        if (c.identity == kWolf) {
            // The other wolf, known to a wolf, is dead.
            EXPECT_EQ(textIn("GameOverLayer", "txt_name_10"), "player9");
            EXPECT_TRUE(shownIn("GameOverLayer", "s_headDead_10"));
            EXPECT_FALSE(shownIn("GameOverLayer", "s_headDead_9"));
        }
        // Nobody else's identity is known: their places stay empty.
        for (int place = 1; place <= 12; ++place) {
            if (place == ownPlace || (c.identity == kWolf && place == 10)) continue;
            EXPECT_EQ(textIn("GameOverLayer", ("txt_name_" + std::to_string(place)).c_str()), "") << place;
        }
        // The three signs follow the side that won, while the title and background follow the
        // player. When the good side wins, a wolf sees the good side's success sign under a title
        // of defeat.
        const bool goodWon = c.winID == 1;
        EXPECT_EQ(pictureIn(report, "s_signResult_shen"),
                  goodWon ? "GameOverLayer/gol_signResult_success.png" : "GameOverLayer/gol_signResult_fail.png");
        EXPECT_EQ(pictureIn(report, "s_signResult_min"), pictureIn(report, "s_signResult_shen"));
        EXPECT_EQ(pictureIn(report, "s_signResult_worf"),
                  goodWon ? "GameOverLayer/gol_signResult_fail.png" : "GameOverLayer/gol_signResult_success.png");
        EXPECT_EQ(pictureIn(report, "s_result"),
                  c.won ? "GameOverLayer/gol_ResultTitle_success.png" : "GameOverLayer/gol_ResultTitle_fail.png");
        EXPECT_EQ(pictureIn(report, "background"),
                  c.won ? "GameOverLayer/gol_ResultBJ_success.png" : "GameOverLayer/gol_ResultBJ_fail.png");
        // The sound follows the winning side and not the player's own result: a losing wolf hears
        // 110 when the good side wins.
        EXPECT_EQ(effectsHeard(), std::vector<int>{goodWon ? 110 : 111});

        // The two steps enclose the delay of the star layer: not there after 0.8 seconds, there
        // after 1.1. The arena case needs the same time played, or its missing layer would prove
        // nothing.
        play(0.8);
        EXPECT_EQ(findOfType<GameTournamentLayer>(), nullptr);
        play(0.3);
        auto* stars = findOfType<GameTournamentLayer>();
        if (c.arena == -1) {
            ASSERT_NE(stars, nullptr);
            EXPECT_EQ(stars->getStarChangeType(), c.won ? 1 : -1);
            EXPECT_EQ(stars->getLocalZOrder(), 100);
        } else {
            EXPECT_EQ(stars, nullptr);
        }
        // No closeConnect is needed here, as the game over has closed the table already. Just the
        // index moves on.
        ++connection;
    }
}

// The picture is named after the room, 321. It must last until the share has succeeded, so a
// status of 500 keeps the file and 200 deletes it.
TEST_F(MainGameSTest, TheReportsShareTakesAScreenshotUnderTheWritablePathAndDeletesItOnceShared) {
    for (int status : {500, 200}) {
        SCOPED_TRACE(status);
        testsupport::resetEngine(writablePath());
        PlayerData::resetAll();
        UMShareBoard::reset();
        connect();
        serverSays({{"<#RE_CON_ROOM_ID#>", 321}, snapshot(16, kVillager, kSelf, -1, -1)});
        ASSERT_NE(startScene(), nullptr);
        enter({{"<#GAME_FINISH#>", 1}});
        engine::AudioEngine::getInstance()->clearHistory();
        ASSERT_TRUE(testsupport::pressByName("btn_share"));
        EXPECT_EQ(effectsHeard(), std::vector<int>{0});
        const std::string picture = writablePath() + "capture_321.png";
        // The screenshot takes a few frames to be made and written, so the test waits until the
        // share request has been recorded and then looks at the file.
        ASSERT_TRUE(runUntil([] { return !UMShareBoard::requests().empty(); }));
        const UMShareBoard::Request request = UMShareBoard::requests().back();
        EXPECT_EQ(request.image, picture);
        EXPECT_EQ(request.text, "");
        EXPECT_EQ(request.title, "");
        EXPECT_EQ(request.link, "");
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(picture));

        // The answer is given from another thread, and the join makes sure it has been handed
        // over. The frames that follow let the main thread act on it before the file and the log
        // are checked.
        std::thread sdk([status] { UMShareBoard::finishShare(1, status, ""); });
        sdk.join();
        runFrames(2, 0);
        EXPECT_EQ(engine::FileUtils::getInstance()->isFileExist(picture), status != 200);
        EXPECT_EQ(engine::LogSink::contains("分享成功啦"), status == 200);
        ++connection;
    }
}

// ---------------------------------------------------------------- own seat

TEST_F(MainGameSTest, TheOwnSeatIsBuiltAgainWhenTheIdentityArrivesAfterTheScene) {
    // The scene comes up before anything is known about the player. It shows the plain sign with
    // no animation, and no head is marked as the player's own.
    connect();
    ASSERT_NE(startScene(), nullptr);  // no seat nor identity yet
    engine::Node* root = node("MainGameScene");
    EXPECT_TRUE(shown("s_userIDSign"));
    EXPECT_EQ(root->findChildByName("n_userIDSign")->getChildrenCount(), 0u);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(pictureIn(root, "i_headNumberBJ_" + std::to_string(n)), "MainGameScene/mgs_numberBJ.png");
    }

    enter({{"<#SELF_IDENTITY#>", 5, kGuard}, {"<#CLOSE_EYES#>"}});
    EXPECT_FALSE(shown("s_userIDSign"));
    // The identity replaces the plain sign with an animation, added as a child of n_userIDSign.
    // Taking the child at index 0 relies on it being the first one there.
    auto* animation = dynamic_cast<engine::SkeletonAnimation*>(root->findChildByName("n_userIDSign")->getChildren().at(0));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(pictureIn(root, "i_headNumberBJ_6"), "MainGameScene/mgs_numberSelfBJ.png");
    EXPECT_EQ(pictureIn(root, "s_headKuang_6"), "MainGameScene/mgs_myselfHead.png");
    EXPECT_EQ(pictureIn(root, "i_headNumberBJ_4"), "MainGameScene/mgs_numberBJ.png");

    // A rejoin snapshot moving the seat: the marks follow at the next refresh.
    serverSays(snapshot(1, kGuard, 8, -1, -1));
    // The marks are refreshed on a one-second schedule, so a full second has to be played and not
    // just a step.
    play(1.0);
    EXPECT_EQ(pictureIn(root, "i_headNumberBJ_9"), "MainGameScene/mgs_numberSelfBJ.png");
    EXPECT_EQ(pictureIn(root, "i_headNumberBJ_6"), "MainGameScene/mgs_numberBJ.png");
    // Moving the seat must replace the animation. A count of 2 would mean that the old one had
    // been left underneath.
    EXPECT_EQ(root->findChildByName("n_userIDSign")->getChildrenCount(), 1u);
    // The identity signs: the own seat its identity, the others hidden.
    auto* ownSign = root->findChild<engine::Sprite*>("s_headIDSign_9");
    EXPECT_EQ(ownSign->getTextureName(), "MainGameScene/mgs_IDSign_guard.png");
    EXPECT_EQ(root->findChild<engine::Sprite*>("s_headIDSign_1")->getTextureName(), "MainGameScene/mgs_IDSign_defined.png");
    // The refresh lowers the flag when it is done, so that the same identity is not drawn again
    // every second.
    EXPECT_FALSE(PlayerData::isUpdateIdentity);
}

// ---------------------------------------------------------------- bad seats

TEST_F(MainGameSTest, SeatsOutsideTheTableFromTheServerMarkNothingInAnyState) {
    connect();
    ASSERT_NE(startScene(), nullptr);
    // The decoder reads and ignores them; whatever is left is walked through
    // every state.
    enter({{"<#SELF_IDENTITY#>", 40, 99},
           {"<#SHERIFF_SEAT_ID#>", 12},
           {"<#KILL_NOW#>", 17},
           {"<#KILL_NOW#>", -9},
           {"<#BOOM_NOW#>", 55},
           {"<#WARLOCK_ALL#>", 1, 1, 12},
           {"<#WORF_KILL#>", 2, 99},
           {"<#CHANGE_SAY_SHERIFF#>", 13},
           {"<#PK_UP#>", 2, 12, -7, 1},
           {"<#ALL_SELECT_STICK#>", 2, 3, 44, 50, 1}});
    const char* const tags[] = {"<#CLOSE_EYES#>", "<#ACTION_1#>", "<#ACTION_2#>", "<#SHERIFF_1#>", "<#SHERIFF_2#>",
                                "<#VOTER_1#>", "<#SHERIFF_ELECTED#>", "<#CHANGE_KNOW_MESSAGE#>", "<#LAST_MESSAGE#>",
                                "<#HUNTER_SKILL#>", "<#SHERIFF_ACTION#>", "<#VOTE#>", "<#VOTE_DIE#>",
                                "<#VOTE_LAST_MESSAGE#>", "<#OPEN_EYES#>", "<#ALL_SAY#>"};
    // One step per tag, so the scene enters each state with the bad seats in place and does not
    // jump to the last one.
    for (const char* tag : tags) enter({{tag}});
    // Sent last, because the game over closes the table and no later message would be received.
    enter({{"<#GAME_FINISH#>", 1}});
    engine::Node* root = node("MainGameScene");
    for (int n = 1; n <= 12; ++n) {
        EXPECT_FALSE(shown("s_headDead_" + std::to_string(n)));
        EXPECT_EQ(pictureIn(root, "i_headNumberBJ_" + std::to_string(n)), "MainGameScene/mgs_numberBJ.png");
    }
    EXPECT_FALSE(shown("DeadSkillLayer"));
    EXPECT_FALSE(shown("PoliceSelectSayOrderLayer"));
    EXPECT_TRUE(shown("GameOverLayer"));
}

// The message test above depends on the decoder dropping bad seats. Here the decoder is passed by,
// so the scene alone has to treat the values as nobody.
TEST_F(MainGameSTest, OutOfRangeValuesInTheTableStateAreNobodyToo) {
    // Values no decoder would store, written straight into the table state:
    // the scene's own checks keep every index inside the arrays.
    connect();
    ASSERT_NE(startScene(), nullptr);
    // -2 lies just below the -1 that means nobody, 12 is the first number after the last seat, and
    // the two thousands are far outside on either side. A check for -1 alone would let all four
    // through.
    const int bad[] = {-2, 12, 1000, -1000};
    for (int value : bad) {
        SCOPED_TRACE(value);
        PlayerData::selfSeatId = value;
        PlayerData::selfIdentity = value;
        PlayerData::sheriffId = value;
        PlayerData::sayId = value;
        PlayerData::nowDie1 = value;
        PlayerData::nowDie2 = value;
        PlayerData::allWorfSelect = value;
        PlayerData::boomID = value;
        // A valid value on purpose: the skill state then has a reason to look at the player's seat
        // and identity, which are the bad ones.
        PlayerData::killID = 2;
        PlayerData::isUpdateIdentity = true;
        // Runs through the states 1 to 16 and an unknown one, 999. Ending on 0 makes state 1 a
        // change again when the next value starts.
        for (int state : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 999, 0}) {
            PlayerData::gameState = state;
            // The two deaths are written again right before state 8, in case an earlier state of
            // the same pass has reset them. Otherwise the notice might see -1 and not the bad
            // value.
            if (state == 8) {
                PlayerData::nowDie1 = value;
                PlayerData::nowDie2 = value;
            }
            play();
        }
        // A full second runs the refreshes that work once per second, such as the one for the
        // identity signs, on the bad values as well.
        play(1.0);
        EXPECT_TRUE(shownIn("DeadInfoLayer", "i_noDeadInfo"));
        EXPECT_FALSE(shown("DeadSkillLayer"));
        EXPECT_TRUE(shown("s_userIDSign"));
        // Set again because the states may have changed it, then sheriffWin is called directly. No
        // seat may be marked, so every entry of sheriffUp has to be 0.
        PlayerData::sheriffId = value;
        scene->sheriffWin();
        for (int entry : PlayerData::sheriffUp) EXPECT_EQ(entry, 0);
    }
}

}  // namespace
