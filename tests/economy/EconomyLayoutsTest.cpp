// Built from the shipped layouts, the store and exchange panels and the orb
// panel look up no name that is missing; over an empty resource folder they
// build, show and hide all the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExchangeRMBLayer.h"
#include "ExchangeRecordCell.h"
#include "ExchangeRecordLayer.h"
#include "ExperienceOrbLayer.h"
#include "PresentExpBallAlertLayer.h"
#include "PresentExpBallCellNode.h"
#include "SelectPayWayLayer.h"
#include "StoreLayer.h"
#include "WidgetLookup.h"
#include "engine/Engine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Builds new views at each call, so they are made under whatever search paths the test has set by
// then.
engine::Vector<KZLayer*> allViews() {
    return {
        StoreLayer::create(),
        SelectPayWayLayer::create(),
        ExchangeRMBLayer::create(),
        ExchangeRecordLayer::create(),
        ExperienceOrbLayer::create(),
        PresentExpBallAlertLayer::create(),
    };
}

// Shown, used a little and hidden again.
void exercise(KZLayer* view) {
    // Hiding first means that the show which follows starts from a hidden view.
    view->setVisible(false);
    view->setVisible(true);
}

class EconomyLayoutsTest : public testsupport::SceneTest {};

TEST_F(EconomyLayoutsTest, BuildingAndShowingTheViewsMissesNoName) {
    // The list of misses is static, so names missed by earlier tests would otherwise count here.
    WidgetLookup::clearMisses();
    for (KZLayer* view : allViews()) {
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        exercise(view);
    }
    // With a null model the cell must still build; its name lookups then run without data to fill
    // in.
    ASSERT_NE(ExchangeRecordCell::createWithModel(nullptr), nullptr);
    ASSERT_NE(PresentExpBallCellNode::createWithModel(nullptr), nullptr);
    // The frames let work started by showing the views run before the misses are read.
    runFrames(20);
    // The message is evaluated when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(WidgetLookup::misses().empty()) << WidgetLookup::misses().front();
}

TEST_F(EconomyLayoutsTest, ThePanelsWithTimelinesShipBothAnimations) {
    for (const char* file : {SelectPayWayLayer::kLayoutFile}) {
        Timeline* timeline = LayoutLoader::createTimeline(file);
        ASSERT_NE(timeline, nullptr) << file;
        EXPECT_TRUE(timeline->hasAnimation("showAnimation")) << file;
        EXPECT_TRUE(timeline->hasAnimation("hideAnimation")) << file;
    }
}

class EconomyViewsWithoutLayouts : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        _paths = FileUtils::getInstance()->getSearchPaths();
        // The search paths belong to the FileUtils singleton. They change after the base set-up
        // has run and are restored before the base tear-down, so later tests find their resources
        // again.
        FileUtils::getInstance()->setSearchPaths({writablePath() + "no-resources/"});
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(_paths);
        SceneTest::TearDown();
    }
    std::vector<std::string> _paths;
};

TEST_F(EconomyViewsWithoutLayouts, EachViewBuildsShowsAndHidesWithoutItsLayout) {
    for (KZLayer* view : allViews()) {
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        exercise(view);
        // Frames run after the show and again after the hide, so both get time to play out before
        // the view leaves the scene.
        runFrames(20);
        view->setVisible(false);
        runFrames(20);
        view->removeFromParent();
    }
    ASSERT_NE(ExchangeRecordCell::createWithModel(nullptr), nullptr);
    ASSERT_NE(PresentExpBallCellNode::createWithModel(nullptr), nullptr);
    runFrames(2);
}

}  // namespace
