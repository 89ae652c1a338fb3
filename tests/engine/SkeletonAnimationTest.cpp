/*
 * Plays named animations on a SkeletonAnimation and checks which one a track shows and which
 * completions are reported as time passes. curtain() writes the skeleton and atlas files, adds the
 * node to the scene and collects completions as "track:name" strings. The tests then move time on
 * with advance() and compare the strings with the expected order. The last test covers loading
 * alone.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

class SkeletonAnimationTest : public SceneFixture {
protected:
    SkeletonAnimation* curtain() {
        writeFile("AnimationRes/chuanglian.atlas", "atlas");
        // Each value is a length in seconds: "he" lasts 0.5, "kai" 1.0 and "animation" 2.0. The
        // times passed to advance() rest on these.
        std::string skeleton = writeFile("AnimationRes/chuanglian.json",
                                         R"({"animations": {"he": 0.5, "kai": 1.0, "animation": 2.0}})");
        SkeletonAnimation* node =
            SkeletonAnimation::createWithJsonFile(skeleton, writablePath() + "AnimationRes/chuanglian.atlas");
        // ASSERT_NE would not compile here: it leaves the function without a value, and this one
        // returns a pointer.
        EXPECT_NE(node, nullptr);
        node->setCompleteListener([this](int track, const std::string& name) {
            completions.push_back(std::to_string(track) + ":" + name);
        });
        scene->addChild(node);
        return node;
    }
    std::vector<std::string> completions;
};

TEST_F(SkeletonAnimationTest, QueuedAnimationsPlayInTurnAndComplete) {
    SkeletonAnimation* node = curtain();
    ASSERT_TRUE(node->addAnimation(0, "he", false));
    ASSERT_TRUE(node->addAnimation(0, "kai", false));
    EXPECT_EQ(node->getCurrentAnimationName(0), "he");
    advance(0.6);
    EXPECT_EQ(node->getCurrentAnimationName(0), "kai");
    EXPECT_EQ(completions, (std::vector<std::string>{"0:he"}));
    // 1.6 s in all, past the 0.5 + 1.0 = 1.5 s that both animations need.
    advance(1.0);
    EXPECT_EQ(completions, (std::vector<std::string>{"0:he", "0:kai"}));
    EXPECT_FALSE(node->isPlaying(0));
    EXPECT_EQ(node->getCurrentAnimationName(0), "kai");  // stays on its last pose
    EXPECT_EQ(node->getPlayedAnimations(), (std::vector<std::string>{"he", "kai"}));
}

TEST_F(SkeletonAnimationTest, LoopedAnimationCompletesEveryLapUntilReplaced) {
    SkeletonAnimation* node = curtain();
    ASSERT_TRUE(node->setAnimation(0, "animation", true));
    // Laps of 2.0 s end at 2.0 and 4.0, hence two completions by 4.1 s.
    advance(4.1);
    EXPECT_EQ(completions, (std::vector<std::string>{"0:animation", "0:animation"}));
    EXPECT_TRUE(node->isPlaying(0));
    // Queued after a looped one: starts when its lap completes, after the delay.
    node->addAnimation(0, "he", false, 0.5);
    advance(2.0);  // 6.1 s: lap three done at 6.0, "he" waits until 6.5
    EXPECT_EQ(node->getCurrentAnimationName(0), "he");
    // A queued animation is already the current one while its delay runs, but it joins the played
    // list only when it starts.
    EXPECT_EQ(node->getPlayedAnimations().back(), "animation");
    // Now 7.1 s: "he" ran from 6.5 to 7.0.
    advance(1.0);
    EXPECT_EQ(node->getPlayedAnimations().back(), "he");
    EXPECT_EQ(completions.back(), "0:he");

    ASSERT_TRUE(node->setAnimation(1, "kai", false));
    EXPECT_FALSE(node->setAnimation(0, "noSuch", true));
    EXPECT_TRUE(LogSink::contains("no animation noSuch"));
    node->clearTracks();
    EXPECT_EQ(node->getCurrentAnimationName(1), "");
    EXPECT_FLOAT_EQ(node->getAnimationDuration("kai"), 1.0f);
    EXPECT_EQ(node->getAnimationDuration("x"), -1.f);
}

TEST_F(SkeletonAnimationTest, NothingPlaysOutsideTheRunningScene) {
    SkeletonAnimation* node = curtain();
    // Keeps the node alive between leaving the scene and being added again; the release at the end
    // balances it.
    node->retain();
    node->removeFromParent();
    node->setAnimation(0, "he", false);
    // This second does not count towards the 0.5 s of "he", which still has to run in full once
    // the node is back in the scene.
    advance(1.0);
    EXPECT_TRUE(completions.empty());
    scene->addChild(node);
    advance(0.6);
    EXPECT_EQ(completions, (std::vector<std::string>{"0:he"}));
    node->release();
}

TEST_F(SkeletonAnimationTest, MissingOrMalformedFilesYieldNull) {
    std::string atlas = writeFile("a.atlas", "x");
    // A length has to be a number, so the string "long" fails the whole file, while the integer 1
    // in the next file is accepted.
    std::string bad = writeFile("bad.json", R"({"animations": {"a": "long"}})");
    std::string good = writeFile("good.json", R"({"animations": {"a": 1}})");
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile(writablePath() + "none.json", atlas), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile(good, writablePath() + "none.atlas"), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile(bad, atlas), nullptr);
    EXPECT_TRUE(LogSink::contains("malformed skeleton"));
    SkeletonAnimation* ok = SkeletonAnimation::createWithJsonFile(good, atlas, 0.5f);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getSkeletonScale(), 0.5f);
}

}  // namespace
