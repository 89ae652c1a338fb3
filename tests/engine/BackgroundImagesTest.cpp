/*
 * Checks that the texture cache loads pictures a few per frame after they are asked for, instead
 * of stalling the asking frame. Each test queues file names, runs frames and compares two numbers:
 * the pictures still waiting and the textures held. The cache is shared and the counts are totals,
 * so a test relies on starting with an empty one. A sprite that needs a picture early, a removal
 * and a director reset each cut into the queue while it is still working.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/textures/BackgroundImageQueue.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

using namespace engine;

namespace {

class BackgroundImagesTest : public SceneFixture {
protected:
    // The ten shipped head pictures, 100 x 100 each.
    static std::vector<std::string> heads() {
        std::vector<std::string> files;
        for (int n = 1; n <= 10; ++n) files.push_back("PersonalInfoLayer/cph_head_" + std::to_string(n) + ".png");
        return files;
    }
    // Not owned; the cache is a singleton.
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(BackgroundImagesTest, PicturesComeInOverTheNextFramesAndOneShownEarlierLoadsAtOnce) {
    cache->addImagesInBackground(heads());
    EXPECT_EQ(cache->getTextureCount(), 0u);  // nothing in the asking frame
    EXPECT_EQ(cache->getPendingBackgroundImageCount(), 10u);

    // Shown before its turn: loaded at once, and its turn finds it cached.
    Sprite* shown = Sprite::create("PersonalInfoLayer/cph_head_9.png");
    ASSERT_NE(shown, nullptr);
    Texture2D* texture = shown->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(shown->getContentSize(), Size(100, 100));
    EXPECT_EQ(cache->getTextureCount(), 1u);

    runFrames(1);
    // One texture came from the sprite, the rest from a single frame's share of the queue.
    EXPECT_EQ(cache->getTextureCount(), 1u + BackgroundImageQueue::kPicturesPerFrame);
    runFrames(2);
    EXPECT_EQ(cache->getPendingBackgroundImageCount(), 0u);
    EXPECT_EQ(cache->getTextureCount(), 10u);
    // The same pointer as before: the picture's turn in the queue must not replace a texture that
    // a sprite is already using.
    EXPECT_EQ(cache->getTextureForKey("PersonalInfoLayer/cph_head_9.png"), texture);
    for (const std::string& file : heads()) EXPECT_NE(cache->getTextureForKey(file), nullptr) << file;
}

TEST_F(BackgroundImagesTest, MissingPicturesAreLoggedAndForgottenOnesNeverArrive) {
    cache->addImagesInBackground({"Nowhere/missing.png", "", "PersonalInfoLayer/cph_head_1.png"});
    // Three names are given but the empty one is not queued. The missing file does count as
    // waiting until its turn comes.
    EXPECT_EQ(cache->getPendingBackgroundImageCount(), 2u);
    runFrames(1);
    EXPECT_TRUE(LogSink::contains("picture not found: Nowhere/missing.png"));
    EXPECT_EQ(cache->getTextureCount(), 1u);

    // Removing a picture also cancels its load; removing all cancels every one.
    cache->addImagesInBackground(heads());
    cache->removeTextureForKey("PersonalInfoLayer/cph_head_2.png");
    // A load can be cancelled by its full path as well as by the name it was asked for with.
    cache->removeTextureForKey(FileUtils::getInstance()->fullPathForFilename("PersonalInfoLayer/cph_head_3.png"));
    // Ten were queued, including the first head that is already cached, and two were cancelled.
    // The eight textures expected later are heads 1 and 4 to 10.
    EXPECT_EQ(cache->getPendingBackgroundImageCount(), 8u);
    runFrames(5);
    EXPECT_EQ(cache->getTextureCount(), 8u);
    EXPECT_EQ(cache->getTextureForKey("PersonalInfoLayer/cph_head_2.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("PersonalInfoLayer/cph_head_3.png"), nullptr);

    // Emptying the cache first makes the final zero prove that the second call cancelled the
    // waiting loads.
    cache->removeAllTextures();
    cache->addImagesInBackground(heads());
    cache->removeAllTextures();
    runFrames(5);
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(BackgroundImagesTest, LoadingGoesOnAfterTheDirectorDroppedEverySchedule) {
    cache->addImagesInBackground(heads());
    Director::getInstance()->resetForTests();
    Scene* next = Scene::create();
    Director::getInstance()->runWithScene(next);
    // Repeats a picture that is still waiting; the total must come to ten, not eleven.
    cache->addImagesInBackground({"PersonalInfoLayer/cph_head_1.png"});
    runFrames(4);
    EXPECT_EQ(cache->getPendingBackgroundImageCount(), 0u);
    EXPECT_EQ(cache->getTextureCount(), 10u);
}

TEST_F(BackgroundImagesTest, ASpriteOfAnotherNameKeepsOnlyTheName) {
    Sprite* sprite = Sprite::create("PersonalInfoLayer/cph_head_1.png");
    ASSERT_NE(sprite->getTexture(), nullptr);
    sprite->setTexture("commonImage/not_shipped.png");
    EXPECT_EQ(sprite->getTextureName(), "commonImage/not_shipped.png");
    // The old texture must not linger under the new name, and the absent file is not even logged.
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_FALSE(LogSink::contains("not_shipped"));
}

}  // namespace
