/*
 * Builds the tutorial page together with two hidden panels, one for the role introductions and one
 * shared by the three picture topics. The topic handlers play the click and then either show the
 * role panel or go through showCourseInfoWithImage, which refills the shared panel before showing
 * it. Panels are created once in loadSubview and afterwards only shown and hidden. A layout that
 * fails to load leaves its pointer null, and the handlers check for that.
 */
#include "CourseExplainScene.h"

#include <functional>
#include <new>

#include "MiMusic.h"
#include "RoleIntroduceLayer.h"
#include "WidgetLookup.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using engine::ui::Widget;

namespace {
// Higher than the 0 the main page is added with, so an opened panel covers the page.
constexpr int kPanelZOrder = 2;
// Space between the two pictures, and below the second one.
constexpr float kGap = 5;
constexpr float kCentreX = 640;

void playClick() { MiMusic::getInstrins()->showEffic(0); }

// Attaches the handler unfiltered, in spite of the name: each handler passed in checks for ENDED
// itself. A button that is not found under parent is skipped.
void onTouchEnded(engine::Node* parent, const char* name,
                  std::function<void(engine::Ref*, Widget::TouchEventType)> handler) {
    if (auto* button = WidgetLookup::findAs<engine::ui::Button>(parent, name)) {
        button->addTouchEventListener(std::move(handler));
    }
}
}  // namespace

CourseExplainScene* CourseExplainScene::create() {
    return engine::initAndAutorelease(new (std::nothrow) CourseExplainScene());
}

bool CourseExplainScene::init() {
    if (!Scene::init()) return false;
    loadSubview();
    return true;
}

void CourseExplainScene::loadSubview() {
    // The node and the timeline are both created from this one file, since the animation moves the
    // nodes of that layout.
    const char* const file = "CourseExplainLayer/CourseExplainLayer.csb";
    _rootNode = engine::LayoutLoader::createNode(file);
    if (_rootNode) {
        addChild(_rootNode, 0);
        using namespace std::placeholders;
        onTouchEnded(_rootNode, "btn_roleIntroduce", std::bind(&CourseExplainScene::roteIntroduceClicked, this, _1, _2));
        onTouchEnded(_rootNode, "btn_gameFlow", std::bind(&CourseExplainScene::gameFlowClicked, this, _1, _2));
        onTouchEnded(_rootNode, "btn_terminology", std::bind(&CourseExplainScene::gameTermClicked, this, _1, _2));
        onTouchEnded(_rootNode, "btn_playIntroduce", std::bind(&CourseExplainScene::gameAdvancedClicked, this, _1, _2));
        if (auto* back = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_back")) {
            // Leaving pops the scene, so the one that pushed the tutorial comes back as it was.
            back->addClickEventListener([](engine::Ref*) {
                playClick();
                engine::Director::getInstance()->popScene();
            });
        }
    }

    _roleIntroduceLayer = RoleIntroduceLayer::create();
    if (_roleIntroduceLayer) {
        // Hidden until roteIntroduceClicked shows it.
        _roleIntroduceLayer->setVisible(false);
        addChild(_roleIntroduceLayer, kPanelZOrder);
    }

    _infoLayer = engine::LayoutLoader::createNode("CourseExplainLayer/CourseInfoLayer.csb");
    if (_infoLayer) {
        _infoLayer->setVisible(false);
        addChild(_infoLayer, kPanelZOrder);
        if (auto* back = WidgetLookup::findAs<engine::ui::Button>(_infoLayer, "btn_back")) {
            // The handler captures the panel rather than the scene: going back from a topic only
            // hides the panel, and the tutorial page below is still there.
            engine::Node* info = _infoLayer;
            back->addClickEventListener([info](engine::Ref*) {
                playClick();
                info->setVisible(false);
            });
        }
    }

    _timeline = engine::LayoutLoader::createTimeline(file);
    // The timeline needs the root node to run on. If either is missing, the pointer is cleared, so
    // getTimeline returns null instead of a timeline that was never started.
    if (_timeline && _rootNode) {
        _rootNode->runAction(_timeline);
        _timeline->play("showAnimation", false);
    } else {
        _timeline = nullptr;
    }
}

void CourseExplainScene::roteIntroduceClicked(engine::Ref*, Widget::TouchEventType type) {
    // Other touch phases arrive here as well; without this check one tap would play the click
    // several times.
    if (type != Widget::TouchEventType::ENDED) return;
    playClick();
    if (_roleIntroduceLayer) _roleIntroduceLayer->setVisible(true);
}

void CourseExplainScene::gameFlowClicked(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    playClick();
    showCourseInfoWithImage("CourseExplainLayer/cil_courseInfo_flow_1.png", "CourseExplainLayer/cil_courseInfo_flow_2.png",
                            "CourseExplainLayer/cil_txt_backTitle_flow.png");
}

void CourseExplainScene::gameTermClicked(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    playClick();
    showCourseInfoWithImage("CourseExplainLayer/cil_courseInfo_terminology_1.png",
                            "CourseExplainLayer/cil_courseInfo_terminology_2.png",
                            "CourseExplainLayer/cil_txt_backTitle_terminology.png");
}

void CourseExplainScene::gameAdvancedClicked(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    playClick();
    showCourseInfoWithImage("CourseExplainLayer/cil_courseInfo_play_1.png", "CourseExplainLayer/cil_courseInfo_play_2.png",
                            "CourseExplainLayer/cil_txt_backTitle_play.png");
}

// All three picture topics share this panel, so the title and both pictures are replaced on every
// call. Nothing happens if the panel failed to load.
void CourseExplainScene::showCourseInfoWithImage(const std::string& first, const std::string& second,
                                                 const std::string& title) {
    if (!_infoLayer) return;
    WidgetLookup::setTexture(_infoLayer, "s_backTitle", title);
    auto* scroll = WidgetLookup::findAs<engine::ui::ScrollView>(_infoLayer, "scrollview");
    if (scroll) {
        auto* upper = WidgetLookup::findAs<engine::Sprite>(scroll, "s_courseInfo_1");
        auto* lower = WidgetLookup::findAs<engine::Sprite>(scroll, "s_courseInfo_2");
        // Both sprites are needed, because the position of the upper one depends on the height of
        // the lower one. If either is missing, both keep their old picture and place.
        if (upper && lower) {
            upper->setTexture(first);
            lower->setTexture(second);
            // Read only after the new textures are set, so that the layout follows this topic's
            // pictures and not those of the topic shown before.
            const float h1 = upper->getContentSize().height;
            const float h2 = lower->getContentSize().height;
            upper->setPosition(kCentreX, h1 + kGap + h2);
            lower->setPosition(kCentreX, h2 + kGap);
            scroll->setClippingEnabled(true);
            // The width is that of the scroll view itself, which leaves nothing to scroll
            // sideways; the height grows with the pictures.
            scroll->setInnerContainerSize(engine::Size(scroll->getContentSize().width, h1 + h2 + 2 * kGap));
        }
    }
    // Reached even when the scroll view or a sprite is missing; the panel then opens with at least
    // its back button usable if the layout has one.
    _infoLayer->setVisible(true);
}
