/*
 * Drives the matching overlays (search timer, ready check, player heads) on a bare host scene or
 * alone, on the fixture's manual clock. Some tests write the static player state by hand and step
 * time; others let the scripted server send messages, then check both what the views show and what
 * the client sends back. The layers pick up state changes in their 0.1 s polls, so time has to
 * pass between a change and the check of its effect.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "KZImageView.h"
#include "KZScene.h"
#include "LocalStateData.h"
#include "MatchHeadNode.h"
#include "MatchLoadingLayer.h"
#include "MatchSuccessLayer.h"
#include "MatchingFlow.h"
#include "MatchingTest.h"
#include "PlayerData.h"
#include "RQSocketUtilMain.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "support/TouchHelper.h"

using lobbytest::MatchingTest;
using testsupport::pressByName;

namespace {

// A matching screen with nothing but the shared matching code.
class MatchHost : public KZScene {
public:
    static MatchHost* create(int seats) {
        // The flow is built only on a host that was allocated and initialised; otherwise create
        // returns null and no flow is started.
        auto* host = engine::initAndAutorelease(new (std::nothrow) MatchHost());
        if (host) host->flow.build(host, seats, 11, 12);
        return host;
    }
    void onExit() override {
        // The flow hears of the exit before the scene's own exit work. This is the path by which
        // replacing the scene during a search ends that search.
        flow.ownerExits();
        KZScene::onExit();
    }
    MatchingFlow flow;
};

class MatchOverlays : public MatchingTest {
protected:
    MatchHost* host(int seats = 12) {
        // The 12 seats are only the default. The scene has run one zero-length frame when the
        // pointer is returned, so no timer has moved yet.
        MatchHost* made = MatchHost::create(seats);
        runScene(made);
        return made;
    }
};

TEST_F(MatchOverlays, SearchingTimerLoopsFromSixtyAndRestartsOnEveryShow) {
    MatchHost* screen = host();
    MatchLoadingLayer* loading = screen->flow.loadingLayer();
    ASSERT_NE(loading, nullptr);
    loading->setVisible(true);
    EXPECT_EQ(textOf(loading, "txt_time"), "60");
    EXPECT_EQ(textOf(loading, "txt_ready"), "1/12已经就绪");
    PlayerData::matchingNumber = 7;
    advance(1.0, 0.1f);
    EXPECT_EQ(textOf(loading, "txt_ready"), "7/12已经就绪");
    EXPECT_EQ(textOf(loading, "txt_time"), "59");
    // The first second took 60 to 59, so 59 more reach 0. The 0 stays for a full second before 60
    // returns, which makes one round 61 s long.
    advance(59.0, 0.1f);
    EXPECT_EQ(textOf(loading, "txt_time"), "0");
    advance(1.0, 0.1f);
    EXPECT_EQ(textOf(loading, "txt_time"), "60");
    // Five seconds into the second round the timer is away from 60, so the 60 read after the next
    // show proves a restart.
    advance(5.0, 0.1f);
    loading->setVisible(false);
    // Hiding also puts the number of found players back to 1, so the 7 set above does not leak
    // into the next search.
    EXPECT_EQ(PlayerData::matchingNumber, 1);
    loading->setVisible(true);
    EXPECT_EQ(textOf(loading, "txt_time"), "60");
}

TEST_F(MatchOverlays, SearchingSeatsFollowTheRulesType) {
    const struct {
        int rules;
        const char* text;
    } cases[] = {{0, "1/12已经就绪"}, {10, "1/12已经就绪"}, {1, "1/9已经就绪"},
                 {11, "1/9已经就绪"}, {2, "1/6已经就绪"},   {12, "1/6已经就绪"}};
    MatchHost* screen = host();
    MatchLoadingLayer* loading = screen->flow.loadingLayer();
    // The host is built for 12 seats throughout, so a 9 or a 6 in the text can only come from the
    // rules type set just before the show. Hiding at the end of each round makes the next show a
    // real change.
    for (const auto& c : cases) {
        LocalStateData::setupGameRulesOfNoArena(c.rules);
        loading->setVisible(true);
        EXPECT_EQ(textOf(loading, "txt_ready"), c.text) << c.rules;
        loading->setVisible(false);
    }
}

TEST_F(MatchOverlays, HeadsGoIntoTheHoldersOfTheirSeatCount) {
    for (int seats : {6, 12}) {
        MatchSuccessLayer* check = MatchSuccessLayer::create(
            seats == 6 ? MatchSuccessLayer::MatchPlayerNumberType6 : MatchSuccessLayer::MatchPlayerNumberType12,
            nullptr, nullptr);
        ASSERT_NE(check, nullptr);
        ASSERT_EQ(check->heads().size(), static_cast<size_t>(seats));
        for (int i = 0; i < seats; ++i) {
            // Head indexes count from 0 and holder names from 1: with 12 seats, index 11 sits in
            // "n_head_12_12".
            EXPECT_EQ(check->heads()[i]->getParent()->getName(),
                      "n_head_" + std::to_string(seats) + "_" + std::to_string(i + 1));
        }
        EXPECT_EQ(textOf(check, "txt_readyNumber"), "0/" + std::to_string(seats) + "已经就绪");
    }
}

TEST_F(MatchOverlays, ReadyCheckCountsDownToZeroThenClosesOnTheTwentyFifthTickAndCancels) {
    MatchHost* screen = host();
    MatchSuccessLayer* check = screen->flow.successLayer();
    ASSERT_TRUE(table.waitForConnections(0, 0));
    LocalStateData::setupGameRulesOfNoArena(0);
    screen->flow.startMatching();
    ASSERT_TRUE(expectMatchBegin(0));
    // The 4 is a seat index counted from 0: it is heads()[4], the fifth head, that lights up
    // below.
    serverSays(0, {{"<#MATCH_OK#>"}, {"<#READY_OK#>", 4}});
    play(0.2);
    ASSERT_TRUE(check->isVisible());
    EXPECT_FALSE(screen->flow.loadingLayer()->isVisible());
    play(0.3);
    EXPECT_TRUE(check->heads()[4]->readySign()->isVisible());
    // A ready seat's picture has its full colour, while one still waited for is darkened to 111
    // per channel.
    EXPECT_EQ(check->heads()[4]->headImage()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(check->heads()[3]->headImage()->getColor(), engine::Color3B(111, 111, 111));
    // The next message on this connection is marker-free: the counts below
    // are the ready seats of the table.
    EXPECT_EQ(textOf(check, "txt_readyNumber"), "1/12已经就绪");

    ASSERT_TRUE(pressByName("btn_enterGame", check));
    auto* enter = WidgetLookup::findAs<engine::ui::Button>(check, "btn_enterGame");
    EXPECT_FALSE(enter->isEnabled());
    EXPECT_TRUE(table.expect(0, {"<#SET_READY#>"}));

    advance(19.7, 0.1f);  // 20.1 s, 20 countdown ticks since the check opened
    EXPECT_EQ(textOf(check, "txt_countDownNumber"), "0");
    // Ticks 21 to 24 pass with the check still open at 0 (24.1 s). The next second brings tick 25,
    // which closes it.
    advance(4.0, 0.1f);
    EXPECT_TRUE(check->isVisible());
    advance(1.0, 0.1f);
    EXPECT_FALSE(check->isVisible());
    // Closing restores the layer for its next use: the button takes presses again, the count is
    // back at 20 and the ready marks are cleared.
    EXPECT_TRUE(enter->isEnabled());
    EXPECT_EQ(check->getCountDown(), 20);
    EXPECT_FALSE(PlayerData::playerReady[4]);
    // The owner's cancel: the server is told, the connection ends, and the
    // next search opens a new one.
    EXPECT_TRUE(table.expect(0, {"<#MATCH_END#>"}));
    EXPECT_TRUE(table.waitForClientClose(0));
    // The server seeing the close and the client's own state reaching Closed are separate events,
    // so both are awaited before the next search starts.
    ASSERT_TRUE(runUntil([] { return RQSocketUtilMain::state() == Connection::State::Closed; }));
    screen->flow.startMatching();
    EXPECT_TRUE(expectMatchBegin(1));
}

TEST_F(MatchOverlays, AClosedRoomDropsDownloadedHeadsAndAGameBeginStillCallsAllReady) {
    int allReady = 0;
    runScene(engine::Scene::create());
    MatchSuccessLayer* check =
        MatchSuccessLayer::create(MatchSuccessLayer::MatchPlayerNumberType6, nullptr, [&] { ++allReady; });
    ASSERT_NE(check, nullptr);
    running()->addChild(check);
    auto* cache = engine::TextureCache::getInstance();
    // Three web addresses, a placeholder word, an empty entry and a local picture name. Number 5
    // gets no texture below, so dropping also meets an address that was never cached.
    const std::string addresses[6] = {"http://h/0.png", "nopic", "", "http://h/3.png", "cph_head_2.png", "http://h/5.png"};
    for (int i = 0; i < 6; ++i) PlayerData::allPlayerImg[i] = addresses[i];
    check->setVisible(true);
    for (const char* key : {"http://h/0.png", "http://h/3.png", "nopic"}) {
        auto* image = new engine::Image();
        ASSERT_TRUE(image->initWithColor(2, 2, 9, 9, 9, 255));
        ASSERT_NE(cache->addImage(image, key), nullptr);
        // The test gives up its own reference from new once the cache has made a texture of the
        // image.
        image->release();
    }
    // Both flags are set before the same poll: the closed room must hide the check without
    // swallowing the game begin. Several polls fit into 0.35 s, so a count of exactly 1 shows that
    // the callback does not repeat.
    PlayerData::playerReadyFail = true;
    PlayerData::isEnterGame = true;
    advance(0.35, 0.1f);
    EXPECT_FALSE(check->isVisible());
    EXPECT_FALSE(PlayerData::playerReadyFail);
    EXPECT_EQ(allReady, 1);
    EXPECT_EQ(cache->getTextureForKey("http://h/0.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("http://h/3.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("nopic"), nullptr);
}

TEST_F(MatchOverlays, OverlaysSwallowTouchesAndLeavingWhileSearchingCancels) {
    MatchHost* screen = host();
    auto* under = engine::ui::Button::create();
    under->setName("btn_under");
    under->setContentSize(engine::Size(1280, 720));
    screen->addChild(under, 1);
    // The press works while no overlay is up, so the refused presses later are due to the overlays
    // alone.
    EXPECT_TRUE(pressByName("btn_under"));
    screen->flow.startMatching();
    ASSERT_TRUE(expectMatchBegin(0));
    ASSERT_TRUE(runUntil([] { return PlayerData::isConnecting; }));
    EXPECT_FALSE(pressByName("btn_under"));
    serverSays(0, {{"<#MATCH_OK#>"}});
    play(0.2);
    ASSERT_TRUE(screen->flow.successLayer()->isVisible());
    EXPECT_FALSE(pressByName("btn_under"));

    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The new scene takes over in the next frame; that frame runs the host's onExit, and screen
    // must not be used afterwards.
    runFrames(1, 0);
    EXPECT_TRUE(table.expect(0, {"<#MATCH_END#>"}));
    EXPECT_TRUE(table.waitForClientClose(0));
}

}  // namespace
