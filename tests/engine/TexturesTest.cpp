/*
 * Follows pictures from PNG bytes to what is shown: Image decodes the bytes, TextureCache keeps
 * one texture for each key, a SpriteFrame names a rectangle of a texture, and sprites, image views
 * and frame animations display such frames. The last test goes the other way and saves the screen
 * as a PNG. The caches and FrameEvents are singletons, so what one step of a test registers is
 * seen by its later steps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SceneFixture.h"
#include "engine/textures/Animate.h"
#include "engine/textures/Animation.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/FrameEvents.h"
#include "engine/textures/Image.h"
#include "engine/textures/ScreenCapture.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace {

class TexturesTest : public SceneFixture {
protected:
    // PNG bytes of a w x h picture.
    std::string png(int w, int h) {
        auto* image = new Image();
        EXPECT_TRUE(image->initWithColor(w, h, 10, 20, 30, 255));
        // Each call overwrites the same made.png, so the file on disk has the size asked for last,
        // while the returned bytes stay independent of it.
        std::string path = writablePath() + "made.png";
        EXPECT_TRUE(image->saveToFile(path));
        image->release();
        return FileUtils::getInstance()->getDataFromFile(path);
    }
    static bool decode(Image* image, const std::string& bytes) {
        return image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    // The same PNG claiming other sides in its header, with the header's
    // checksum made right so that only the size can be objected to.
    static std::string withClaimedSize(std::string bytes, uint32_t width, uint32_t height) {
        // Writes v with its highest byte first, as PNG stores numbers: 100000 is 0x000186a0 and
        // becomes the bytes 00 01 86 a0.
        auto put = [&](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
        };
        put(16, width);  // IHDR data starts after the signature, length and type
        put(20, height);
        uint32_t crc = 0xffffffffu;
        // The checksum covers the 4 type bytes from 12 and the 13 data bytes from 16 to 28, and is
        // stored right after them at 29. The length field at 8 is not part of it.
        for (size_t i = 12; i < 29; ++i) {  // chunk type and data
            // Without the cast, a char above 0x7f could be negative and its sign extension would
            // disturb the upper bits of crc.
            crc ^= static_cast<uint8_t>(bytes[i]);
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is mixed in only for a set bit.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        put(29, crc ^ 0xffffffffu);
        return bytes;
    }
};

TEST_F(TexturesTest, ImagesDecodeFromPngBytesAndReportBadData) {
    std::string bytes = png(7, 5);
    auto* image = new Image();
    ASSERT_TRUE(decode(image, bytes));
    EXPECT_EQ(image->getWidth(), 7);
    EXPECT_EQ(image->getHeight(), 5);
    // 35 pixels at four bytes each give 140 bytes. The first and third bytes are the first and
    // third colour values that png() passed to initWithColor.
    ASSERT_EQ(image->getData().size(), 7u * 5 * 4);
    EXPECT_EQ(image->getData()[0], 10);
    EXPECT_EQ(image->getData()[2], 30);

    // Each case pairs bad bytes with the log line they must cause. The 33 bytes of "header only"
    // are the 8-byte signature and the complete 25-byte IHDR chunk, so nothing follows the header.
    struct Case {
        const char* what;
        std::string data;
        const char* logged;
    } cases[] = {
        {"empty", "", "not a PNG picture"},
        {"not a picture", "<html>404</html>", "not a PNG picture"},
        {"cut short", bytes.substr(0, bytes.size() / 2), "Image: cannot read the PNG header"},
        {"header only", bytes.substr(0, 33), "Image: cannot read the PNG header"},
        // A few bytes from a web server must not make us allocate gigabytes.
        {"too wide", withClaimedSize(bytes, 100000, 5), "refusing a 100000x5 picture"},
        {"too tall", withClaimedSize(bytes, 7, 9000), "refusing a 7x9000 picture"},
    };
    for (const auto& c : cases) {
        // Some cases expect the same message, so a line left from the case before would let the
        // next one pass without logging anything.
        LogSink::clear();
        EXPECT_FALSE(decode(image, c.data)) << c.what;
        // In the first case the image still holds the 7 x 5 picture from above, so a width of 0
        // shows that a failed decode drops the old content.
        EXPECT_EQ(image->getWidth(), 0) << c.what;
        EXPECT_TRUE(LogSink::contains(c.logged)) << c.what << ": " << testing::PrintToString(LogSink::lines());
    }
    image->release();
}

TEST_F(TexturesTest, TextureCacheKeepsTheFirstTextureOfAKey) {
    auto* cache = TextureCache::getInstance();
    auto* first = new Image();
    auto* second = new Image();
    ASSERT_TRUE(decode(first, png(4, 4)));
    ASSERT_TRUE(decode(second, png(8, 8)));
    Texture2D* t1 = cache->addImage(first, "http://host/a.png");
    Texture2D* t2 = cache->addImage(second, "http://host/a.png");
    ASSERT_NE(t1, nullptr);
    // The second picture is 8 x 8, so the sides of 4 checked next show that the first texture was
    // kept and not refilled.
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(t1->getPixelsWide(), 4);
    EXPECT_EQ(t1->getContentSize(), Size(4, 4));
    EXPECT_EQ(t1->getPath(), "http://host/a.png");
    EXPECT_EQ(cache->getTextureForKey("http://host/a.png"), t1);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    first->release();
    second->release();

    auto* blank = new Image();
    EXPECT_EQ(cache->addImage(blank, "http://host/bad.png"), nullptr);  // nothing undecoded enters
    EXPECT_EQ(cache->getTextureCount(), 1u);
    blank->release();

    // Files by name through the search paths, keyed by full path.
    png(3, 2);
    // png(3, 2) was called for the file it leaves behind; its returned bytes are not used.
    Texture2D* fromFile = cache->addImage(writablePath() + "made.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getPixelsHigh(), 2);
    EXPECT_EQ(cache->addImage("Nowhere/missing.png"), nullptr);
    FileUtils::getInstance()->writeStringToFile("junk", writablePath() + "junk.png");
    EXPECT_EQ(cache->addImage(writablePath() + "junk.png"), nullptr);

    // With this entry gone only the file texture is left, so the final count of 0 depends on
    // removeUnusedTextures dropping that one.
    cache->removeTextureForKey("http://host/a.png");
    EXPECT_EQ(cache->getTextureForKey("http://host/a.png"), nullptr);
    runFrames(1);  // drains the pool: only the cache holds the file texture now
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TexturesTest, SpriteFramesFromListFilesFeedSpritesAndImageViews) {
    // A rect is x, y, width and height, so f_1 starts at x 64, directly to the right of f_0 in the
    // same picture.
    std::string list = writeFile("Gift/sheet.plist", R"({"texture": "Gift/sheet.png", "frames": [
        {"name": "f_0.png", "rect": [0, 0, 64, 32]}, {"name": "f_1.png", "rect": [64, 0, 64, 32]}]})");
    auto* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile(list));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(list));
    SpriteFrame* f1 = frames->getSpriteFrameByName("f_1.png");
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->getTextureName(), "Gift/sheet.png");
    EXPECT_EQ(f1->getRect().origin, Vec2(64, 0));

    Sprite* sprite = Sprite::createWithSpriteFrameName("f_1.png");
    ASSERT_NE(sprite, nullptr);
    // The sprite shares the cached frame object instead of holding an equal one, and takes its
    // content size from the frame's rect.
    EXPECT_EQ(sprite->getSpriteFrame(), f1);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("f_9.png"), nullptr);

    auto* view = ui::ImageView::create();
    view->loadTexture("f_0.png", ui::ImageView::TextureResType::PLIST);
    EXPECT_EQ(view->getTextureName(), "f_0.png");
    EXPECT_EQ(view->getResourceType(), ui::ImageView::TextureResType::PLIST);
    view->loadTexture("f_9.png", ui::ImageView::TextureResType::PLIST);  // unknown: unchanged
    EXPECT_EQ(view->getTextureName(), "f_0.png");
    // Loading by file name also lets go of the frame that came from the list, as the null sprite
    // frame below shows.
    view->loadTexture("commonImage/definedHead_100.png");
    EXPECT_EQ(view->getTextureName(), "commonImage/definedHead_100.png");
    EXPECT_EQ(view->getSpriteFrame(), nullptr);

    auto* image = new Image();
    ASSERT_TRUE(decode(image, png(20, 10)));
    Texture2D* texture = TextureCache::getInstance()->addImage(image, "http://host/head.png");
    // The image can be released as soon as the texture is made; the view works with the texture
    // alone.
    image->release();
    view->loadTexture(SpriteFrame::createWithTexture(texture, Rect(0, 0, 20, 10)));
    EXPECT_EQ(view->getTexture(), texture);
    // A view given a frame reports the cache key of the frame's texture as its texture name.
    EXPECT_EQ(view->getTextureName(), "http://host/head.png");

    // Three malformed lists: an array at the top level, a rect of two numbers instead of four, and
    // no texture name.
    for (const char* bad : {"[1]", R"({"texture": "a.png", "frames": [{"name": "x", "rect": [1, 2]}]})",
                            R"({"frames": []})"}) {
        std::string path = writeFile("bad.plist", bad);
        EXPECT_FALSE(frames->addSpriteFramesWithFile(path)) << bad;
    }
    EXPECT_FALSE(frames->addSpriteFramesWithFile("Gift/missing.plist"));
}

TEST_F(TexturesTest, FrameAnimationShowsFramesAndRaisesEventsForFramesWithUserInfo) {
    Vector<SpriteFrame*> list;
    for (int i = 0; i < 15; ++i) {
        SpriteFrame* frame = SpriteFrame::create("sheet.png", Rect(i * 10.f, 0, 10, 10));
        frame->setName("gift_clearItem_" + std::to_string(i) + ".png");
        list.pushBack(frame);
    }
    // 15 frames of 1/15 s each make the duration of 1.0 s checked below.
    Animation* animation = Animation::createWithSpriteFrames(list, 1.f / 15);
    AnimationCache::getInstance()->addAnimation(animation, "gift_clearItemAnimation");
    ASSERT_EQ(AnimationCache::getInstance()->getAnimation("gift_clearItemAnimation"), animation);
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("other"), nullptr);
    // Marks the last frame, which comes up after 14 frames, at 14/15 = 0.93 s.
    animation->getFrames().at(14)->setUserInfo({{"Completion", Value(true)}});
    EXPECT_NEAR(animation->getDuration(), 1.0, 1e-6);

    Sprite* mine = Sprite::create("a.png");
    mine->retain();  // read after it removed itself
    Sprite* other = Sprite::create("b.png");
    scene->addChild(mine);
    scene->addChild(other);
    std::vector<std::string> seen;
    auto* listener = FrameEventListener::create([&](const AnimationFrameEvent& e) {
        // Both sprites run the same Animation and so raise events with the same user info; only
        // the target tells them apart.
        if (e.target != mine) return;
        if (e.frame->getUserInfo().count("Completion") && e.frame->getUserInfo().at("Completion").asBool()) {
            seen.push_back("done");
            mine->removeFromParent();
        }
    });
    FrameEvents::getInstance()->addListener(listener, 1);

    other->runAction(Animate::create(animation));
    advance(0.5);
    // Starts 0.5 s after the other sprite. After the next 0.6 s the other has run 1.1 s and is
    // finished, while this one is at 0.6 s, short of the marked frame at 0.93 s. The last 0.5 s
    // takes it to 1.1 s.
    mine->runAction(Animate::create(animation));
    advance(0.6);  // the other sprite finished: its event is ignored
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(other->getSpriteFrame(), list.at(14));  // the last frame stays
    EXPECT_EQ(mine->getParent(), scene);
    advance(0.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"done"}));
    EXPECT_EQ(mine->getParent(), nullptr);
    mine->release();

    // One long step still passes over the marked frame.
    Sprite* jumpy = Sprite::create("c.png");
    scene->addChild(jumpy);
    int marked = 0;
    // The comparison adds 1 for an event of this sprite and 0 for one of another sprite.
    auto* counter = FrameEventListener::create([&](const AnimationFrameEvent& e) { marked += e.target == jumpy; });
    FrameEvents::getInstance()->addListener(counter, 2);
    jumpy->runAction(Animate::create(animation));
    runFrames(1);
    // A single step of 5 s overshoots the whole 1.0 s animation. The marked frame must be reported
    // exactly once, neither skipped nor repeated.
    runFrames(1, 5.f);
    EXPECT_EQ(marked, 1);
    FrameEvents::getInstance()->removeListener(counter);
    // The one left is the listener for the first two sprites.
    EXPECT_EQ(FrameEvents::getInstance()->getListenerCount(), 1u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    // An animation without frames yields null, just as a null animation does.
    EXPECT_EQ(Animate::create(Animation::create()), nullptr);
}

TEST_F(TexturesTest, AnimationCanRestoreTheOriginalFrame) {
    SpriteFrame* start = SpriteFrame::create("s.png", Rect(0, 0, 5, 5));
    Vector<SpriteFrame*> list;
    list.pushBack(SpriteFrame::create("s.png", Rect(5, 0, 5, 5)));
    list.pushBack(SpriteFrame::create("s.png", Rect(10, 0, 5, 5)));
    // Two frames of 0.1 s played twice last 0.4 s, so the advance of 1.0 s below goes well past
    // the end, where the starting frame has to be back.
    Animation* animation = Animation::createWithSpriteFrames(list, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    Sprite* sprite = Sprite::createWithSpriteFrame(start);
    scene->addChild(sprite);
    sprite->runAction(Animate::create(animation));
    runFrames(4);
    EXPECT_EQ(sprite->getSpriteFrame(), list.at(1));
    advance(1.0);
    EXPECT_EQ(sprite->getSpriteFrame(), start);
}

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened gives an
// empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(TexturesTest, ScreenshotWritesARealPngOfTheDesignSizeAndReportsOnTheMainThread) {
    std::vector<std::pair<bool, std::string>> reports;
    ScreenCapture::captureScreen([&](bool ok, const std::string& path) { reports.push_back({ok, path}); },
                                 "capture_42.png");
    EXPECT_TRUE(reports.empty());  // reported later, on the main thread
    runFrames(1);
    // Stops the test if no report came, because reports[0] is read next.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].first);
    // A bare file name is placed in the writable folder, and the callback gets the full path.
    EXPECT_EQ(reports[0].second, writablePath() + "capture_42.png");

    auto* image = new Image();
    ASSERT_TRUE(image->initWithImageFile(reports[0].second));
    Size design = Director::getInstance()->getWinSize();
    EXPECT_EQ(image->getWidth(), static_cast<int>(design.width));
    EXPECT_EQ(image->getHeight(), static_cast<int>(design.height));
    image->release();
    // A PNG file begins with the byte 0x89 followed by the letters PNG, so the comparison starts
    // at position 1.
    EXPECT_EQ(readAll(reports[0].second).substr(1, 3), "PNG");

    // An absolute path is used as given. Its folder does not exist, so saving fails, and the
    // failure arrives through the same callback one frame later.
    ScreenCapture::captureScreen([&](bool ok, const std::string& path) { reports.push_back({ok, path}); },
                                 "/nonexistent-folder/capture_1.png");
    runFrames(1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[1].first);
    EXPECT_EQ(reports[1].second, "/nonexistent-folder/capture_1.png");
}

}  // namespace
