// The notice boards and the announcements: their animations on the manual
// clock, their pictures from files and over loopback HTTP.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "GameAnnouncementLayer.h"
#include "GameAnnounmentManager.h"
#include "GameNoticeInfoLayer.h"
#include "GameNoticeLayer.h"
#include "KZAnnounmentInfoModel.h"
#include "KZImageView.h"
#include "engine/layout/Timeline.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"
#include "support/LoopbackHttpServer.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::LoopbackHttpServer;

namespace {

// Puts boards into a running scene whose clock the tests advance by hand, so an animation can be
// checked halfway. Pictures come from a server inside the test, which also counts the requests.
class NoticeBoardsTest : public testsupport::SceneTest {
protected:
    // Returns the board under its own type, so callers can reach its timelines and picture. It is
    // hidden before being added, which makes setupVisible a real change from hidden to shown, with
    // the animation.
    template <class Board>
    Board* shown(Board* board) {
        EXPECT_NE(board, nullptr);
        board->setVisible(false);
        scene->addChild(board, 998);
        board->setupVisible(true, true);
        return board;
    }
    LoopbackHttpServer http;
};

TEST_F(NoticeBoardsTest, ClosingTheNoticeCallsBackAtOnceAndHidesWhenTheHideAnimationEnds) {
    int closed = 0;
    auto* notice = shown(GameNoticeLayer::createWithImageUrl(""));
    notice->setupOKClickCallback([&] { ++closed; });
    notice->setupOKClickCallback(nullptr);  // an empty callback keeps the one set
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->getTimelines().showTimeline()->isPlaying());
    EXPECT_EQ(notice->getTimelines().showTimeline()->getCurrentAnimationName(), "showAnimation");
    advance(0.5);

    ASSERT_TRUE(testsupport::pressByName("btn_close", notice));
    // The callback runs during the press, while the board is still on screen. Code hooked to it
    // must not assume that the board is already hidden.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->getTimelines().hideTimeline()->getCurrentAnimationName(), "hideAnimation");
    // The two steps bracket the end of the hide animation: the board is still visible after 0.2
    // seconds and gone after 0.35.
    advance(0.2);
    EXPECT_TRUE(notice->isVisible());
    advance(0.15);
    EXPECT_FALSE(notice->isVisible());
    // The count is checked again because the end of the animation must not call back a second
    // time.
    EXPECT_EQ(closed, 1);

    // Shown again, it opens with its animation as the first time.
    notice->setupVisible(true, true);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->getTimelines().showTimeline()->isPlaying());
}

TEST_F(NoticeBoardsTest, WithoutAnimationBothBoardsChangeAtOnce) {
    auto* notice = GameNoticeLayer::createWithImageUrl("");
    auto* info = GameNoticeInfoLayer::createWithImage("GameNoticeLayer/gnil_competition.png");
    // The casts give both boards the common base type that the braced list needs. The concrete
    // pointers are still used below for the timelines.
    for (KZLayer* board : {static_cast<KZLayer*>(notice), static_cast<KZLayer*>(info)}) {
        board->setVisible(false);
        scene->addChild(board);
    }
    notice->setupVisible(true, false);
    info->setupVisible(true, false);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(info->isVisible());
    // A board can be visible while its timeline runs, so visibility alone would not show that the
    // animation was skipped.
    EXPECT_FALSE(notice->getTimelines().showTimeline()->isPlaying());
    EXPECT_FALSE(info->getTimelines().showTimeline()->isPlaying());
    notice->setupVisible(false, false);
    info->setupVisible(false, false);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(info->isVisible());
}

TEST_F(NoticeBoardsTest, ANoticeWithoutAnAddressShowsNoPictureAndNoPlaceholder) {
    // An empty address and the word "nopic" both mean that there is no picture. The image view
    // still exists, but its texture name stays empty.
    for (const char* url : {"", "nopic"}) {
        auto* notice = shown(GameNoticeLayer::createWithImageUrl(url));
        ASSERT_NE(notice->getAnnouncementImage(), nullptr);
        EXPECT_EQ(notice->getAnnouncementImage()->getTextureName(), "") << url;
    }
    // A null address is accepted and kept as an empty string.
    auto* nothing = GameNoticeLayer::createWithImageUrl(nullptr);
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(nothing->getImageUrl(), "");
}

TEST_F(NoticeBoardsTest, TheNoticePictureComesOverHttp) {
    http.serve("/notice.png", 200, LoopbackHttpServer::pngPicture(40, 30));
    const std::string url = http.url("/notice.png");
    auto* notice = shown(GameNoticeLayer::createWithImageUrl(url.c_str()));
    // The board is on screen before its picture: the texture stays null until the download has
    // come in and been decoded.
    ASSERT_TRUE(runUntil([&] { return notice->getAnnouncementImage()->getTexture() != nullptr; }));
    // The picture is cached under its full address, so the view and the cache hold the same
    // texture object.
    EXPECT_EQ(notice->getAnnouncementImage()->getTexture(), TextureCache::getInstance()->getTextureForKey(url));
    EXPECT_EQ(http.requestCount("/notice.png"), 1u);
}

TEST_F(NoticeBoardsTest, TheInfoBoardShowsItsPictureFileAndClosesWithItsAnimation) {
    auto* info = shown(GameNoticeInfoLayer::createWithImage("GameNoticeLayer/gnil_watchGame.png"));
    EXPECT_EQ(info->findChild<Sprite*>("s_boxBg")->getTextureName(), "GameNoticeLayer/gnil_watchGame.png");
    advance(0.5);
    ASSERT_TRUE(testsupport::pressByName("btn_close", info));
    EXPECT_TRUE(info->isVisible());
    // Closing is animated here as well, so the board is still visible right after the press and
    // hidden only once this time has passed.
    advance(0.35);
    EXPECT_FALSE(info->isVisible());
}

// ---- Announcements

class AnnouncementsTest : public NoticeBoardsTest {
protected:
    void SetUp() override {
        NoticeBoardsTest::SetUp();
        manager = GameAnnounmentManager::getManager();
        ASSERT_NE(manager, nullptr);
        // The manager is one shared object that outlives each test. Announcements left ready by an
        // earlier test would otherwise be counted in this one.
        manager->takeReadyAnnounments();
    }
    void TearDown() override {
        // The list is emptied before the base class tears down, so no model made in this test
        // stays with the manager.
        manager->takeReadyAnnounments();
        NoticeBoardsTest::TearDown();
    }
    void add(const std::string& url) {
        manager->addAnnounmentInfoModel(KZAnnounmentInfoModel::createWithImageUrl(url.c_str()));
    }
    // Lists the addresses without taking the announcements away, so it can be polled while a
    // download is running. Duplicates are kept.
    std::vector<std::string> readyUrls() const {
        std::vector<std::string> urls;
        for (KZAnnounmentInfoModel* model : manager->getReadyAnnounments()) urls.push_back(model->getImageUrl());
        return urls;
    }
    GameAnnounmentManager* manager = nullptr;
};

TEST_F(AnnouncementsTest, OneAddressDownloadsOnceAndTheSecondIsReadyAtOnce) {
    http.serve("/a.png", 200, LoopbackHttpServer::pngPicture(8, 8));
    const std::string url = http.url("/a.png");
    // The number of live objects is taken before the first announcement exists, so whatever this
    // test leaves behind shows up in the final count.
    const long before = Ref::liveObjects();
    add(url);
    EXPECT_TRUE(readyUrls().empty()) << "ready only once the picture came";
    ASSERT_TRUE(runUntil([&] { return readyUrls().size() == 1; }));
    EXPECT_TRUE(LogSink::contains("图片加载成功  " + url));
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey(url), nullptr);

    add(url);
    // There is no wait before this check: with the texture cached, the second announcement is
    // ready within the call. The same address is listed twice, but only one request reached the
    // server.
    EXPECT_EQ(readyUrls(), (std::vector<std::string>{url, url}));
    EXPECT_TRUE(LogSink::contains("公告图片已经存在了"));
    EXPECT_EQ(http.requestCount("/a.png"), 1u);

    manager->takeReadyAnnounments();
    // The count is compared after a frame has run. Both models are gone by then, and the one
    // object above the starting count is the texture in the cache.
    runFrames(1);
    EXPECT_EQ(Ref::liveObjects(), before + 1) << "only the cached texture stays";
}

TEST_F(AnnouncementsTest, FailedAndUndecodableDownloadsAreLoggedAndNeitherListedNorCached) {
    http.serve("/missing.png", 404, "");
    // This answer has status 200, so the download itself succeeds and the failure comes from
    // decoding. It is logged like the 404, which makes two failures in all.
    http.serve("/text.png", 200, "<html>not a picture</html>");
    http.serve("/good.png", 200, LoopbackHttpServer::pngPicture(4, 4));
    for (const char* path : {"/missing.png", "/text.png", "/good.png"}) add(http.url(path));
    ASSERT_TRUE(runUntil([&] { return readyUrls().size() == 1; }));
    EXPECT_EQ(readyUrls(), (std::vector<std::string>{http.url("/good.png")}));
    EXPECT_EQ(LogSink::count("加载图片失败"), 2u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(http.url("/missing.png")), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(http.url("/text.png")), nullptr);
}

TEST_F(AnnouncementsTest, APictureOverTheWebImageBoundIsAFailedDownload) {
    // One byte over the limit is the smallest body that breaks it. The announcements share this
    // limit with the image view.
    http.serve("/huge.png", 200, std::string(KZImageView::kMaxImageBytes + 1, 'x'));
    add(http.url("/huge.png"));
    ASSERT_TRUE(runUntil([&] { return LogSink::contains("加载图片失败"); }));
    EXPECT_TRUE(readyUrls().empty());
}

TEST_F(AnnouncementsTest, AnnouncementsWithoutAPictureAreDropped) {
    for (const char* url : {"", "nopic"}) add(url);
    manager->addAnnounmentInfoModel(nullptr);
    // Three announcements are dropped but only two are logged: the null one is ignored without
    // this message.
    EXPECT_EQ(LogSink::count("公告图片不存在"), 2u);
    EXPECT_TRUE(readyUrls().empty());
}

TEST_F(AnnouncementsTest, TheSchedulePausesUntilTheWorkStarts) {
    auto* scheduler = Director::getInstance()->getScheduler();
    manager->initScheduler();  // the engine reset between tests dropped it
    ASSERT_TRUE(scheduler->isScheduled(GameAnnounmentManager::kSchedulerKey, manager));
    EXPECT_FALSE(manager->isWorking());
    // The schedule is registered from the start and merely paused. Starting the work resumes the
    // manager as a target and does not add a second schedule.
    EXPECT_TRUE(scheduler->isTargetPaused(manager));
    manager->startAnnounmentWork();
    EXPECT_TRUE(manager->isWorking());
    EXPECT_FALSE(scheduler->isTargetPaused(manager));
    advance(2.0);
    EXPECT_TRUE(scheduler->isScheduled(GameAnnounmentManager::kSchedulerKey, manager));
}

TEST_F(AnnouncementsTest, TheBoardGrowsFromATenthInItsOpeningAndShrinksAwayOnClose) {
    http.serve("/b.png", 200, LoopbackHttpServer::pngPicture(6, 6));
    add(http.url("/b.png"));
    ASSERT_TRUE(runUntil([&] { return readyUrls().size() == 1; }));
    // An announcement is listed as ready only after its texture is cached, so the lookup by
    // address finds it here.
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(http.url("/b.png"));

    auto* board = GameAnnouncementLayer::createWithTexture(texture);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getAnnouncementImage()->getTexture(), texture);
    board->setVisible(false);
    scene->addChild(board);
    board->setVisible(true);
    Node* box = board->getBox();
    // The scale is set inside setVisible, before any frame runs, so the box does not flash at full
    // size first.
    EXPECT_FLOAT_EQ(box->getScale(), 0.1f);
    runFrames(1);
    EXPECT_TRUE(box->isVisible());
    advance(0.15);
    // After about 0.15 seconds the box is between a tenth and full size, and 0.2 seconds later it
    // has reached exactly 1.
    EXPECT_GT(box->getScale(), 0.1f);
    EXPECT_LT(box->getScale(), 1.0f);
    advance(0.2);
    EXPECT_FLOAT_EQ(box->getScale(), 1.0f);

    ASSERT_TRUE(testsupport::pressByName("btn_close", board));
    advance(0.2);
    // The board has to stay visible while the box shrinks, or the closing animation would not be
    // seen. It is hidden once the box is back at a tenth.
    EXPECT_TRUE(board->isVisible());
    EXPECT_LT(box->getScale(), 1.0f);
    advance(0.15);
    EXPECT_FLOAT_EQ(box->getScale(), 0.1f);
    EXPECT_FALSE(board->isVisible());
}

TEST_F(AnnouncementsTest, ABoardWithoutATextureKeepsTheDesignersPicture) {
    auto* board = GameAnnouncementLayer::createWithTexture(nullptr);
    ASSERT_NE(board, nullptr);
    // A null texture is not an error: the board is still created and shows the picture from its
    // layout.
    EXPECT_EQ(board->getAnnouncementImage()->getTextureName(), "GameAnnouncementLayer/gal_announcement.png");
}

}  // namespace
