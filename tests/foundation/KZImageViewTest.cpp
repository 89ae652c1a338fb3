/*
 * Checks how an image view turns a name or web address into a picture: a built-in head, a cached
 * texture, a download or the placeholder. Downloads go to a loopback HTTP server in the fixture,
 * which records requests, so a test can also show that none was made. Answers are handled while
 * frames run, so the tests wait with runUntil or runFrames. Views start out showing "old.png", and
 * finding that name afterwards means that the load changed nothing.
 */
#include <gtest/gtest.h>

#include "KZImageView.h"
#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpClient.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "support/EngineTest.h"
#include "support/LoopbackHttpServer.h"

using namespace engine;
using testsupport::LoopbackHttpServer;

namespace {

const char* const kPlaceholder = "commonImage/definedHead_100.png";

class KZImageViewTest : public testsupport::SceneTest {
protected:
    KZImageView* view(const std::string& start = "old.png") {
        KZImageView* v = KZImageView::create();
        v->loadTexture(start);
        scene->addChild(v);
        return v;
    }
    // Writes a real image file and reads its bytes back, so the server can send something that
    // decodes. Each call overwrites the same file. The image comes from new, so it is released by
    // hand.
    std::string png(int w, int h) {
        auto* image = new Image();
        image->initWithColor(w, h, 1, 2, 3, 255);
        image->saveToFile(writablePath() + "p.png");
        image->release();
        return FileUtils::getInstance()->getDataFromFile(writablePath() + "p.png");
    }
    LoopbackHttpServer server;
};

TEST_F(KZImageViewTest, BuiltInHeadsComeFromTheProfileFolderAndOnlyPlainNamesAreAccepted) {
    KZImageView* v = view();
    v->loadWebImageTexture("cph_head_3.png", kPlaceholder);
    EXPECT_EQ(v->getTextureName(), "PersonalInfoLayer/cph_head_3.png");

    // Each name has the right prefix but breaks another rule: a number with no head, a path that
    // climbs out of the folder, a path after a good name, no number, and the wrong ending. A
    // refused name keeps the old picture and does not bring up the placeholder.
    for (const char* name : {"cph_head_99.png", "cph_head_../../etc/passwd", "cph_head_1.png/../../x.png",
                             "cph_head_.png", "cph_head_1.jpg"}) {
        KZImageView* other = view();
        other->loadWebImageTexture(name, kPlaceholder);
        EXPECT_EQ(other->getTextureName(), "old.png") << name;
    }
    EXPECT_TRUE(LogSink::contains("refusing the head name cph_head_../../etc/passwd"));
    // A refused name is not tried as a web address either.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(KZImageViewTest, NoUsableUrlShowsThePlaceholderWhenThereIsOne) {
    // An unusable address shows the placeholder at once, and without a placeholder the old picture
    // stays. Another scheme and a cut-off "http:/" count as unusable too.
    struct Case {
        const char* url;
        const char* placeholder;
        const char* shown;
    } cases[] = {
        {"nopic", "", "old.png"},          {"", "", "old.png"},
        {"nopic", kPlaceholder, kPlaceholder}, {"", kPlaceholder, kPlaceholder},
        {"ftp://host/a.png", kPlaceholder, kPlaceholder}, {"http:/", kPlaceholder, kPlaceholder},
    };
    for (const auto& c : cases) {
        KZImageView* v = view();
        v->loadWebImageTexture(c.url, c.placeholder);
        EXPECT_EQ(v->getTextureName(), c.shown) << c.url << " / " << c.placeholder;
    }
    // Gives a request started by mistake the time to reach the server before the list is checked.
    runFrames(2);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(KZImageViewTest, DownloadsOnceThenShowsFromTheCache) {
    server.serve("/heads/7.png", 200, png(64, 48));
    std::string url = server.url("/heads/7.png");
    KZImageView* first = view();
    first->loadWebImageTexture(url, kPlaceholder);
    EXPECT_EQ(first->getTextureName(), "old.png");  // the answer comes later
    // The texture is null while the view only has its starting picture, so a texture here means
    // that the download has arrived.
    ASSERT_TRUE(runUntil([&] { return first->getTexture() != nullptr; }));
    // The cache key is the full address, which is how the second view finds the texture below.
    Texture2D* cached = TextureCache::getInstance()->getTextureForKey(url);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(first->getTexture(), cached);
    EXPECT_EQ(cached->getContentSize(), Size(64, 48));
    EXPECT_EQ(first->getSpriteFrame()->getRect().size, Size(64, 48));

    KZImageView* second = view();
    // Cleared so that the cache line found below can only come from the second view.
    LogSink::clear();
    second->loadWebImageTexture(url, kPlaceholder);
    EXPECT_EQ(second->getTexture(), cached);  // at once, without a request
    EXPECT_TRUE(LogSink::contains("texture2D 存在"));
    runFrames(2);
    EXPECT_EQ(server.requestCount("/heads/7.png"), 1u);
}

TEST_F(KZImageViewTest, TwoViewsAskingAtOnceBothDownloadAndShareTheFirstTexture) {
    server.serve("/heads/8.png", 200, png(10, 10));
    std::string url = server.url("/heads/8.png");
    KZImageView* a = view();
    KZImageView* b = view();
    a->loadWebImageTexture(url, "");
    b->loadWebImageTexture(url, "");
    // Neither view finds the texture in the cache when it asks, so there are two requests. The
    // later answer must take the texture already stored, or the views would hold different ones.
    ASSERT_TRUE(runUntil([&] { return a->getTexture() && b->getTexture(); }));
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
    EXPECT_EQ(server.requestCount("/heads/8.png"), 2u);
}

TEST_F(KZImageViewTest, FailedDownloadsShowThePlaceholderAndBadPicturesChangeNothing) {
    server.serve("/junk.png", 200, "<html>not a picture</html>");
    // One byte over the limit, to test its exact edge.
    server.serve("/huge.png", 200, std::string(KZImageView::kMaxImageBytes + 1, 'x'));
    KZImageView* missing = view();
    KZImageView* missingNoPlaceholder = view();
    KZImageView* junk = view();
    KZImageView* huge = view();
    missing->loadWebImageTexture(server.url("/gone.png"), kPlaceholder);
    missingNoPlaceholder->loadWebImageTexture(server.url("/gone.png"), "");
    junk->loadWebImageTexture(server.url("/junk.png"), kPlaceholder);
    huge->loadWebImageTexture(server.url("/huge.png"), kPlaceholder);
    ASSERT_TRUE(server.waitForRequests(4));
    ASSERT_TRUE(runUntil([&] {
        return missing->getTextureName() == kPlaceholder && huge->getTextureName() == kPlaceholder &&
               LogSink::contains("does not decode");
    }));
    // The view without a placeholder shows no change to wait for, so two more frames let its
    // answer be handled.
    runFrames(2);
    // The two missing pictures and the oversized one count as failed downloads. The junk one
    // arrived and only failed to decode, so it logs another line and keeps the old picture.
    EXPECT_EQ(LogSink::count("加载图片失败"), 3u);
    EXPECT_EQ(missingNoPlaceholder->getTextureName(), "old.png");
    EXPECT_EQ(junk->getTextureName(), "old.png");
    EXPECT_EQ(junk->getTexture(), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

TEST_F(KZImageViewTest, AViewRemovedMeanwhileLivesUntilItsAnswerAndIsThenFreed) {
    LoopbackHttpServer::Answer held;
    held.held = true;
    held.status = 404;
    server.serve("/slow.png", held);
    // Runs a frame first so that temporary objects from the set-up are gone before the count is
    // taken.
    runFrames(1);
    long before = Ref::liveObjects();
    KZImageView* v = view();
    v->loadWebImageTexture(server.url("/slow.png"), "");
    v->removeFromParent();
    runFrames(2);  // the pool is drained: only the download holds it
    EXPECT_GT(Ref::liveObjects(), before);
    ASSERT_TRUE(server.waitForRequests(1));
    // Lets the held 404 go out. The failure is then handled by a view that is no longer in the
    // scene, so the download must keep it alive until that is done and drop it afterwards.
    server.release();
    EXPECT_TRUE(runUntil([&] { return Ref::liveObjects() == before; }));
}

TEST_F(KZImageViewTest, DesignerImageViewsAreWebImageViews) {
    // The layout asks for a plain "ImageView", and the loader has to build a KZImageView for it,
    // or the typed search below finds nothing.
    std::string file = writablePath() + "Head.csb";
    FileUtils::getInstance()->writeStringToFile(
        R"({"root": {"type": "Node", "children": [{"type": "ImageView", "name": "i_head"}]}})", file);
    Node* root = LayoutLoader::createNode(file);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->findChild<KZImageView*>("i_head"), nullptr);
}

}  // namespace
