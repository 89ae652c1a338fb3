/*
 * Drives the blink action and the particle effects with small fixed time steps and looks at the
 * nodes between them. The blink tests sample visibility inside each hidden or shown stretch, away
 * from the edges, so rounding in the steps cannot tip a result. The particle tests write small
 * JSON effect files, load them and follow the effect until its duration has passed. Live object
 * counts show whether a finished effect is really freed.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "engine/ParticleSystem.h"

using namespace engine;

namespace {

class BlinkTest : public SceneFixture {};

TEST_F(BlinkTest, HidesThenShowsOnceEachBlinkAndEndsAsItFoundTheNode) {
    // Two blinks over 1 s: hidden 0-0.25, shown 0.25-0.5, hidden 0.5-0.75, shown 0.75-1.
    const struct {
        double at;
        bool visible;
    } samples[] = {{0.1, false}, {0.35, true}, {0.6, false}, {0.85, true}};
    // Starting hidden is the telling case: the last stretch shows the node, so the end has to hide
    // it again.
    for (bool startVisible : {true, false}) {
        SCOPED_TRACE(startVisible ? "visible at the start" : "hidden at the start");
        auto* node = Node::create();
        node->setVisible(startVisible);
        scene->addChild(node);
        node->runAction(Blink::create(1.0f, 2));
        double now = 0;
        for (const auto& s : samples) {
            // Sample times are absolute, so each step advances by the difference, for example 0.35
            // - 0.1 = 0.25 s.
            advance(s.at - now, 0.05f);
            now = s.at;
            EXPECT_EQ(node->isVisible(), s.visible) << "at " << s.at;
        }
        // Takes the time to 1.15 s, past the end of the action.
        advance(0.3, 0.05f);
        EXPECT_EQ(node->isVisible(), startVisible);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(BlinkTest, NoBlinksCountsAsOne) {
    // As one blink over 0.4 s the node is hidden up to 0.2 s and shown after it; the checks fall
    // at 0.1 and 0.3 s.
    auto* blink = Blink::create(0.4f, 0);
    EXPECT_EQ(blink->getTimes(), 1u);
    auto* node = Node::create();
    scene->addChild(node);
    node->runAction(blink);
    advance(0.1, 0.05f);
    EXPECT_FALSE(node->isVisible());
    advance(0.2, 0.05f);
    EXPECT_TRUE(node->isVisible());
}

class ParticleSystemTest : public SceneFixture {};

TEST_F(ParticleSystemTest, RemovesItselfOnceItsDurationHasPassedOnlyWhenAskedTo) {
    const std::string file = writeFile("fx/burst.plist", R"({"duration": 0.5, "maxParticles": 40})");
    // Taken before either effect exists, so the last check covers both of them.
    const long before = Ref::liveObjects();
    auto* removed = ParticleSystem::create(file);
    ASSERT_NE(removed, nullptr);
    EXPECT_FLOAT_EQ(removed->getDuration(), 0.5f);
    EXPECT_EQ(removed->getTotalParticles(), 40);
    removed->setAutoRemoveOnFinish(true);
    scene->addChild(removed);
    auto* kept = ParticleSystem::create(file);
    scene->addChild(kept);

    advance(0.4, 0.1f);
    EXPECT_TRUE(removed->isActive());
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    // At 0.7 s both effects have run out their 0.5 s. Just the one that asked for it leaves the
    // scene; the other stays as an inactive child.
    advance(0.3, 0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren().at(0), kept);
    EXPECT_FALSE(kept->isActive());
    scene->removeChild(kept);
    // The frame empties the autorelease pool before the objects are counted.
    runFrames(1);
    EXPECT_EQ(Ref::liveObjects(), before);
}

TEST_F(ParticleSystemTest, AnEndlessEffectStaysAndTimeCountsOnlyOnStage) {
    // A negative duration means endless, so the automatic removal set below has nothing to trigger
    // it. The file also shows that `maxParticles` may be left out.
    const std::string file = writeFile("fx/loop.plist", R"({"duration": -1})");
    auto* effect = ParticleSystem::create(file);
    ASSERT_NE(effect, nullptr);
    effect->setAutoRemoveOnFinish(true);
    // Without a parent the effect would be freed by the pool in the first frame; the scene takes
    // over the reference further down.
    effect->retain();
    advance(1.0, 0.1f);
    EXPECT_FLOAT_EQ(effect->getElapsed(), 0.f);  // off stage
    scene->addChild(effect);
    effect->release();
    advance(30.0, 0.5f);
    EXPECT_TRUE(effect->isActive());
    EXPECT_EQ(effect->getParent(), scene);
    EXPECT_GT(effect->getElapsed(), 29.f);
}

TEST_F(ParticleSystemTest, AFileThatIsNoParticleFileGivesNull) {
    // The text must be a JSON object with a numeric `duration`. The last entry shows that a number
    // in quotes is not converted.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"fx/empty.plist", ""},
        {"fx/broken.plist", R"({"duration": )"},
        {"fx/array.plist", "[0.5]"},
        {"fx/noduration.plist", R"({"maxParticles": 10})"},
        {"fx/textduration.plist", R"({"duration": "0.5"})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParticleSystem::create(writeFile(c.name, c.text)), nullptr) << c.name;
    }
    EXPECT_EQ(ParticleSystem::create(writablePath() + "fx/missing.plist"), nullptr);
}

TEST_F(ParticleSystemTest, TheShippedEffectLoadsAndEnds) {
    auto* effect = ParticleSystem::create("GameTournamentLayer/particle_gt.plist");
    ASSERT_NE(effect, nullptr);
    // An endless effect would never leave the scene, so the shipped file must have a positive
    // duration for the final check to hold.
    EXPECT_GT(effect->getDuration(), 0.f);
    effect->setAutoRemoveOnFinish(true);
    scene->addChild(effect);
    advance(effect->getDuration() + 0.2, 0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
