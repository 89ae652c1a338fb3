/*
 * Builds each lobby view on a running scene and calls its handlers directly, so that the names and
 * pictures it looks up are really asked for. Both tests walk the same list of views. The first
 * runs with the shipped resources and fails on a recorded lookup miss or a telling log line; the
 * second points the search path at another folder and checks that the views survive without their
 * files. The scene is emptied after each view, so that one does not affect the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CourseExplainScene.h"
#include "GameUpdateAlertLayer.h"
#include "LoginScene.h"
#include "NoviceGudieLayer.h"
#include "RoleIntroduceLayer.h"
#include "SetupOfMenuLayer.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Each view built and driven through its paths (every page, topic, role and
// button handler) on one running scene.
struct View {
    // Put into the failure messages, to tell which view of the loop failed.
    const char* name;
    // Adds the view to the given scene and drives it; when create returns null it returns with
    // nothing added.
    std::function<void(Scene*)> build;
};

// Built on the first call and shared by both tests, so a view added here is covered by both.
const std::vector<View>& views() {
    static const std::vector<View> all = {
        {"NoviceGudieLayer",
         [](Scene* scene) {
             auto* guide = NoviceGudieLayer::create();
             if (!guide) return;
             scene->addChild(guide, 999);
             // As many presses as there are pages, so the handler also runs with no further page
             // to turn to.
             for (int i = 0; i < NoviceGudieLayer::kPageCount; ++i) {
                 // The sender is null here and in the calls below, so these handlers must work
                 // without it. ENDED is the touch event of a finished press.
                 guide->nextBtnClickedCallback(nullptr, ui::Widget::TouchEventType::ENDED);
             }
             // Shown again, so that skipping starts from a visible guide whatever the presses
             // before did to it.
             guide->setVisible(true);
             guide->skipBtnClickedCallback(nullptr, ui::Widget::TouchEventType::ENDED);
         }},
        {"CourseExplainScene",
         [](Scene* scene) {
             auto* tutorial = CourseExplainScene::create();
             if (!tutorial) return;
             // Added as a child instead of pushed, so it never becomes the running scene; its back
             // button is not driven here.
             scene->addChild(tutorial);
             const auto ended = ui::Widget::TouchEventType::ENDED;
             tutorial->roteIntroduceClicked(nullptr, ended);
             tutorial->gameFlowClicked(nullptr, ended);
             tutorial->gameTermClicked(nullptr, ended);
             tutorial->gameAdvancedClicked(nullptr, ended);
         }},
        {"RoleIntroduceLayer",
         [](Scene* scene) {
             auto* roles = RoleIntroduceLayer::create();
             if (!roles) return;
             scene->addChild(roles);
             // Goes from the last role down to 0, so every valid index is set up once and the
             // scroll offset is adjusted for each.
             for (int i = RoleIntroduceLayer::kRoleCount - 1; i >= 0; --i) {
                 roles->setupIntroduce(i, true);
                 roles->adjustScrollviewContentOffY(i);
             }
         }},
        {"LoginScene",
         [](Scene* scene) {
             auto* login = LoginScene::create();
             if (!login) return;
             scene->addChild(login);
             login->setupSelectDisclaimer(false);
             // Ends on true, so the login handler below runs with the disclaimer selected.
             login->setupSelectDisclaimer(true);
             login->enterSceneWithQQ(nullptr, ui::Widget::TouchEventType::ENDED);
         }},
        {"SetupOfMenuLayer",
         [](Scene* scene) {
             auto* setup = SetupOfMenuLayer::create();
             if (!setup) return;
             scene->addChild(setup, 100);
             setup->setVisible(true);
             setup->setupBGMusicSwitch(false);
             setup->setupEffectSwitch(false);
             // Each switch is driven off and then on, which covers both states and leaves music
             // and effects on for the views that follow.
             setup->setupBGMusicSwitch(true);
             setup->setupEffectSwitch(true);
         }},
        {"GameUpdateAlertLayer optional",
         [](Scene* scene) {
             if (auto* alert = GameUpdateAlertLayer::createWithUpdateType(false)) scene->addChild(alert);
         }},
        {"GameUpdateAlertLayer forced",
         [](Scene* scene) {
             if (auto* alert = GameUpdateAlertLayer::createWithUpdateType(true)) scene->addChild(alert);
         }},
    };
    return all;
}

class LobbyGuideLayoutsTest : public testsupport::SceneTest {};

TEST_F(LobbyGuideLayoutsTest, EveryNameTheViewsLookUpIsShipped) {
    for (const View& view : views()) {
        // The log and the misses are emptied before each build, so that what is found afterwards
        // belongs to this view.
        LogSink::clear();
        WidgetLookup::clearMisses();
        view.build(scene);
        advance(1.5);  // every animation to its end
        // gtest evaluates the streamed message on failure alone, so front() is not called on an
        // empty list.
        EXPECT_TRUE(WidgetLookup::misses().empty()) << view.name << ": " << WidgetLookup::misses().front();
        // A plain substring search: a line that contains one of these words anywhere fails the
        // view, so harmless log lines must not use them.
        for (const std::string& line : LogSink::lines()) {
            for (const char* fault : {"findNode", "LayoutLoader", "layout", "Timeline:", "picture not found"}) {
                EXPECT_EQ(line.find(fault), std::string::npos) << view.name << ": " << line;
            }
        }
        scene->removeAllChildren();
        runFrames(1);
    }
}

// Without any designer file or picture, every view is still built, works
// and goes without touching what it could not load.
TEST_F(LobbyGuideLayoutsTest, EveryViewSurvivesAnEmptyResourceFolder) {
    auto* files = FileUtils::getInstance();
    // A copy of the list, since the call below replaces it.
    const std::vector<std::string> paths = files->getSearchPaths();
    files->setSearchPaths({writablePath()});
    for (const View& view : views()) {
        SCOPED_TRACE(view.name);
        // Nothing is compared in this loop; a view fails by crashing while it is built, animated
        // or removed.
        view.build(scene);
        advance(1.5);
        scene->removeAllChildren();
        runFrames(1);
    }
    // FileUtils is shared with the other tests, which need the shipped resources again. The misses
    // recorded here were expected and are dropped.
    files->setSearchPaths(paths);
    WidgetLookup::clearMisses();
}

}  // namespace
