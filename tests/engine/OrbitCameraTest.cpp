#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class OrbitCameraTest : public testsupport::SceneTest {
protected:
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
};

TEST_F(OrbitCameraTest, AQuarterTurnAwayEndsEdgeOnAndAQuarterTurnBackEndsFaceOn) {
    Node* back = addNode();
    auto* away = OrbitCamera::create(0.5f, 1, 0, 0, -90, 0, 0);
    back->runAction(away);
    runFrames(1);  // the starting frame shows the first view
    EXPECT_FLOAT_EQ(back->getScaleX(), 1.f);
    advance(0.25, 1.f / 40);
    EXPECT_NEAR(away->getAngleZ(), -45.f, 2.f);
    EXPECT_NEAR(back->getScaleX(), 0.707f, 0.03f);
    EXPECT_FLOAT_EQ(back->getScaleY(), 1.f);
    advance(0.3);
    EXPECT_FLOAT_EQ(back->getScaleX(), 0.f);
    EXPECT_EQ(back->getNumberOfRunningActions(), 0u);

    Node* front = addNode();
    front->runAction(OrbitCamera::create(0.5f, 1, 0, 90, -90, 0, 0));
    runFrames(1);
    EXPECT_FLOAT_EQ(front->getScaleX(), 0.f);  // starts edge-on
    advance(0.6);
    EXPECT_FLOAT_EQ(front->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(front->getScaleY(), 1.f);
}

TEST_F(OrbitCameraTest, ARestingCameraKeepsTheNodeFaceOnForItsDuration) {
    Node* node = addNode();
    node->setScale(0.5f);
    auto* rest = OrbitCamera::create(0.8f, 1, 0, 0, 0, 0, 0);
    node->runAction(rest);
    advance(0.5);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.f);
    EXPECT_FALSE(rest->isDone());
    advance(0.4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(OrbitCameraTest, TheAzimuthPicksTheAxisThatShrinks) {
    float x = 0, y = 0;
    OrbitCamera::projectedScale(60, 90, x, y);
    EXPECT_NEAR(x, 1.f, 1e-5);
    EXPECT_NEAR(y, 0.5f, 1e-5);
    OrbitCamera::projectedScale(180, 0, x, y);  // from behind: mirrored
    EXPECT_NEAR(x, -1.f, 1e-5);
}

TEST_F(OrbitCameraTest, ATargetedActionDrivesItsOwnNodeWithinASequence) {
    Node* back = addNode();
    Node* front = addNode();
    front->setVisible(false);
    back->runAction(Sequence::create(
        {OrbitCamera::create(0.5f, 1, 0, 0, -90, 0, 0), Hide::create(),
         TargetedAction::create(front, Sequence::create({Show::create(), OrbitCamera::create(0.5f, 1, 0, 90, -90, 0, 0)}))}));
    advance(0.3);
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(front->isVisible());
    advance(0.3);
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(front->isVisible());
    EXPECT_LT(front->getScaleX(), 0.5f);
    advance(0.6);
    EXPECT_FLOAT_EQ(front->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(back->getScaleX(), 0.f);
    EXPECT_EQ(back->getNumberOfRunningActions(), 0u);
}

TEST_F(OrbitCameraTest, StoppingTheSequenceStopsTheTargetedPart) {
    Node* back = addNode();
    Node* front = addNode();
    back->runAction(Sequence::create(
        {Hide::create(), TargetedAction::create(front, OrbitCamera::create(1.f, 1, 0, 90, -90, 0, 0))}));
    advance(0.5);
    float midway = front->getScaleX();
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 1.f);
    back->stopAllActions();
    advance(1.0);
    EXPECT_FLOAT_EQ(front->getScaleX(), midway);
}

TEST_F(OrbitCameraTest, ATargetedActionKeepsItsNodeAlive) {
    Node* front = Node::create();
    front->retain();
    TargetedAction* action = TargetedAction::create(front, Show::create());
    action->retain();
    runFrames(1);  // the pool drops the creators' references
    EXPECT_EQ(front->getReferenceCount(), 2u);
    action->release();
    EXPECT_EQ(front->getReferenceCount(), 1u);
    front->release();
}

}  // namespace
