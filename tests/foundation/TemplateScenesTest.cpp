/*
 * Runs two small scenes through the Director and checks their content and what their close buttons
 * do. Each test creates a scene, makes it the running one, steps a frame, and then finds nodes by
 * type or presses a button by name. The same button name leads to opposite results: HelloWorld
 * stays on screen, while MyTestScene ends the engine.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "HelloWorld.h"
#include "MyTestScene.h"
#include "RoleIntroduceLayer.h"
#include "support/EngineTest.h"
#include "support/TouchHelper.h"

using namespace engine;

namespace {

class TemplateScenesTest : public testsupport::EngineTest {};

// Returns the first direct child of type T, or nullptr if there is none. It does not search
// deeper, so HelloWorld is looked up in the scene but its label in the layer.
template <class T>
T* childOf(Node* parent) {
    for (Node* child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}

TEST_F(TemplateScenesTest, HelloWorldShowsItsLabelAndItsCloseButtonDoesNothing) {
    Scene* scene = HelloWorld::createScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getOpacity(), 0);
    Director::getInstance()->runWithScene(scene);
    runFrames(1);

    auto* layer = childOf<HelloWorld>(scene);
    ASSERT_NE(layer, nullptr);
    auto* label = childOf<Label>(layer);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello World");
    EXPECT_EQ(label->getPosition(), Vec2(400, 600));
    auto* intro = childOf<RoleIntroduceLayer>(layer);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getLocalZOrder(), 99);
    layer->setText();
    EXPECT_EQ(label->getString(), "123123123123123");

    testsupport::pressByName("btn_close", layer);
    runFrames(1);
    EXPECT_FALSE(Director::getInstance()->isEnded());
    // Checking the scene as well rules out a button that leaves the engine running but switches to
    // another scene.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
}

TEST_F(TemplateScenesTest, MyTestScenesCloseButtonEndsTheEngine) {
    auto* scene = MyTestScene::create();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getOpacity(), 0);
    Director::getInstance()->runWithScene(scene);
    runFrames(1);
    // Makes sure the end seen below comes from the press and not from starting the scene.
    ASSERT_FALSE(Director::getInstance()->isEnded());

    EXPECT_TRUE(testsupport::pressByName("btn_close", scene));
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

}  // namespace
