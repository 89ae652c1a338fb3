#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

const char* const kAlertLayout = R"({
  "root": {
    "type": "Node", "name": "root", "size": [1280, 720],
    "children": [
      {"type": "Layout", "name": "s_box", "position": [340, 160], "size": [600, 400], "tag": 5,
       "backgroundColor": [0, 0, 0, 160], "touchEnabled": true,
       "children": [
         {"type": "Text", "name": "txt_number", "text": "1万", "fontSize": 32, "textColor": [255, 220, 0],
          "position": [300, 250], "anchor": [0.5, 0.5], "size": [200, 40], "areaSize": [200, 40]},
         {"type": "Button", "name": "btn_close", "tag": 1301, "position": [560, 360], "size": [60, 60],
          "normal": "common/close.png", "pressed": "common/close_down.png", "disabled": "common/close_off.png"},
         {"type": "ImageView", "name": "i_head", "picture": "commonImage/definedHead_100.png",
          "size": [100, 100], "visible": false},
         {"type": "TextField", "name": "textField", "placeholder": "说点什么", "placeholderColor": [188, 188, 188],
          "textColor": [0, 0, 0], "size": [300, 40]},
         {"type": "Sprite", "name": "s_star", "picture": "common/star.png", "opacity": 128, "scale": [2, 3],
          "zOrder": 3, "color": [10, 20, 30]}
       ]},
      {"type": "ScrollView", "name": "ScrollView_1", "size": [600, 500], "innerSize": [600, 900],
       "clipping": false, "children": [{"type": "Node", "name": "voterJD", "position": [100, 840]}]},
      {"type": "ListView", "name": "lv_friend", "size": [300, 200], "itemsMargin": 4,
       "children": [{"type": "Widget", "name": "cell_1", "size": [300, 50]},
                    {"type": "Widget", "name": "cell_2", "size": [300, 50]}]},
      {"type": "PageView", "name": "pageView", "size": [400, 300],
       "children": [{"type": "Layout", "name": "page_1", "size": [400, 300],
                     "children": [{"type": "Button", "name": "btn_item_1", "size": [80, 80]}]},
                    {"type": "Layout", "name": "page_2", "size": [400, 300],
                     "children": [{"type": "Button", "name": "btn_item_1", "size": [80, 80]}]}]}
    ]
  },
  "animations": [
    {"name": "showAnimation", "duration": 0.5},
    {"name": "repeatAnimation", "duration": 1.0, "loop": true}
  ]
})";

class LayoutLoaderTest : public SceneFixture {};

TEST_F(LayoutLoaderTest, BuildsTheNodeTreeWithNestedNamesAndProperties) {
    std::string file = writeFile("AwardAlertLayer/AwardAlertLayer.csb", kAlertLayout);
    Node* root = LayoutLoader::createNode(file);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(1280, 720));

    auto* box = dynamic_cast<ui::Layout*>(root->getChildByName("s_box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTag(), 5);
    EXPECT_EQ(box->getPosition(), Vec2(340, 160));
    EXPECT_TRUE(box->isTouchEnabled());
    EXPECT_EQ(box->getBackGroundColorOpacity(), 160);

    auto* number = dynamic_cast<ui::Text*>(box->getChildByName("txt_number"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "1万");
    EXPECT_EQ(number->getFontSize(), 32);
    EXPECT_EQ(number->getTextColor(), Color4B(255, 220, 0, 255));
    EXPECT_EQ(number->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(number->getTextAreaSize(), Size(200, 40));

    auto* close = root->findChild<ui::Button*>("btn_close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), 1301);
    EXPECT_EQ(close->getParent(), box);
    EXPECT_EQ(close->getNormalTextureName(), "common/close.png");
    EXPECT_EQ(close->getPressedTextureName(), "common/close_down.png");
    EXPECT_EQ(close->getDisabledTextureName(), "common/close_off.png");
    EXPECT_TRUE(close->isTouchEnabled());

    auto* head = root->findChild<ui::ImageView*>("i_head");
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(head->isVisible());
    EXPECT_EQ(head->getTextureName(), "commonImage/definedHead_100.png");

    auto* field = root->findChild<ui::TextField*>("textField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceHolder(), "说点什么");
    EXPECT_EQ(field->getPlaceHolderColor(), Color4B(188, 188, 188, 255));
    EXPECT_EQ(field->getTextColor(), Color4B(0, 0, 0, 255));

    auto* star = root->findChild<Sprite*>("s_star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getTextureName(), "common/star.png");
    EXPECT_EQ(star->getOpacity(), 128);
    EXPECT_EQ(star->getScaleX(), 2);
    EXPECT_EQ(star->getScaleY(), 3);
    EXPECT_EQ(star->getLocalZOrder(), 3);
    EXPECT_EQ(star->getColor(), Color3B(10, 20, 30));
    // A sprite keeps its own default anchor when the file gives none.
    EXPECT_EQ(star->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // Children of a scroll view live in its inner container and are still found by name.
    auto* scroll = root->findChild<ui::ScrollView*>("ScrollView_1");
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->isClippingEnabled());
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(600, 900));
    Node* voter = scroll->findChildByName("voterJD");
    ASSERT_NE(voter, nullptr);
    EXPECT_EQ(voter->getParent(), scroll->getInnerContainer());
    EXPECT_EQ(scroll->getChildByName("voterJD"), voter);

    auto* list = root->findChild<ui::ListView*>("lv_friend");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "cell_2");
    EXPECT_EQ(list->getItemsMargin(), 4);

    auto* pages = root->findChild<ui::PageView*>("pageView");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->getPages().size(), 2u);
    Node* page2 = pages->findChildByName("page_2");
    ASSERT_NE(page2, nullptr);
    EXPECT_NE(page2->findChildByName("btn_item_1"), nullptr);
    EXPECT_NE(page2->findChildByName("btn_item_1"), pages->findChildByName("page_1")->findChildByName("btn_item_1"));
}

TEST_F(LayoutLoaderTest, TimelinePlaysOnceAndCallsTheLastFrameOnce) {
    std::string file = writeFile("AwardAlertLayer/AwardAlertLayer.csb", kAlertLayout);
    Node* root = LayoutLoader::createNode(file);
    Timeline* timeline = LayoutLoader::createTimeline(file);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->hasAnimation("showAnimation"));
    EXPECT_TRUE(timeline->getAnimationInfo("repeatAnimation")->loop);
    scene->addChild(root);
    root->runAction(timeline);

    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    advance(1.0);
    EXPECT_FALSE(timeline->isPlaying());  // nothing plays until asked
    EXPECT_EQ(lastFrames, 0);

    ASSERT_TRUE(timeline->play("showAnimation", false));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentAnimationName(), "showAnimation");
    advance(0.4);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 0);
    advance(0.2);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 1);
    advance(2.0);
    EXPECT_EQ(lastFrames, 1);
}

TEST_F(LayoutLoaderTest, TimelineLoopsPausesAndResumes) {
    std::string file = writeFile("V/V.csb", kAlertLayout);
    Node* root = LayoutLoader::createNode(file);
    Timeline* timeline = LayoutLoader::createTimeline(file);
    scene->addChild(root);
    root->runAction(timeline);
    int laps = 0;
    timeline->setLastFrameCallFunc([&] { ++laps; });

    ASSERT_TRUE(timeline->play("repeatAnimation"));  // the file's loop flag
    advance(2.1);
    EXPECT_EQ(laps, 2);
    EXPECT_TRUE(timeline->isPlaying());
    timeline->pause();
    advance(3.0);
    EXPECT_EQ(laps, 2);
    EXPECT_FALSE(timeline->isPlaying());
    timeline->resume();
    advance(1.0);
    EXPECT_EQ(laps, 3);

    // An unknown name is logged and leaves the running animation alone.
    EXPECT_FALSE(timeline->play("noSuchAnimation", true));
    EXPECT_TRUE(LogSink::contains("no animation named noSuchAnimation"));
    EXPECT_EQ(timeline->getCurrentAnimationName(), "repeatAnimation");
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(LayoutLoaderTest, LastFrameCallbackMayRemoveTheNodeThatRunsTheTimeline) {
    std::string file = writeFile("V/V.csb", kAlertLayout);
    Node* root = LayoutLoader::createNode(file);
    Timeline* timeline = LayoutLoader::createTimeline(file);
    scene->addChild(root);
    root->runAction(timeline);
    timeline->setLastFrameCallFunc([root] { root->removeFromParent(); });
    timeline->play("showAnimation", false);
    advance(1.0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(LayoutLoaderTest, BadFilesAreLoggedAndYieldNull) {
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {"{\"root\": {\"type\": \"Node\"", "malformed JSON"},
        {"[]", "no root node"},
        {R"({"root": {"name": "x"}})", "a node has no type"},
        {R"({"root": {"type": "Node", "children": [{"type": "Spinner", "name": "s_wait"}]}})",
         "/s_wait: unknown type Spinner"},
        {R"({"root": {"type": "Node", "children": [{"type": "Button", "name": "btn_ok", "position": [1]}]}})",
         "/btn_ok: position needs 2 numbers"},
        {R"({"root": {"type": "Text", "name": "t", "textColor": [300, 0, 0]}})", "values run from 0 to 255"},
        {R"({"root": {"type": "ImageView", "name": "i", "pictureType": "web"}})", "pictureType is local or plist"},
        {R"({"root": {"type": "ScrollView", "name": "sv", "direction": "diagonal"}})", "direction is none"},
        {R"({"root": {"type": "Node", "tag": "7"}})", "tag is not an integer"},
    };
    int i = 0;
    for (const auto& c : cases) {
        LogSink::clear();
        std::string file = writeFile("bad_" + std::to_string(i++) + ".csb", c.text);
        EXPECT_EQ(LayoutLoader::createNode(file), nullptr) << c.text;
        EXPECT_TRUE(LogSink::contains(c.logged)) << c.text;
    }

    LogSink::clear();
    EXPECT_EQ(LayoutLoader::createNode("NoSuchView/NoSuchView.csb"), nullptr);
    EXPECT_EQ(LayoutLoader::createTimeline("NoSuchView/NoSuchView.csb"), nullptr);
    EXPECT_EQ(LogSink::count("layout not found: NoSuchView/NoSuchView.csb"), 2u);

    std::string badAnimations =
        writeFile("anim.csb", R"({"root": {"type": "Node"}, "animations": [{"name": "a", "duration": -1}]})");
    EXPECT_EQ(LayoutLoader::createTimeline(badAnimations), nullptr);
    std::string none = writeFile("none.csb", R"({"root": {"type": "Node"}})");
    Timeline* empty = LayoutLoader::createTimeline(none);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getAnimationInfos().empty());
}

TEST_F(LayoutLoaderTest, FindNodeLogsMissingNamesAndWrongClasses) {
    std::string file = writeFile("V/V.csb", kAlertLayout);
    Node* root = LayoutLoader::createNode(file);
    EXPECT_NE(findNode<ui::Button>(root, "btn_close"), nullptr);
    EXPECT_EQ(findNode<Node>(root, "root"), root);
    LogSink::clear();
    EXPECT_EQ(findNode<ui::Button>(root, "btn_missing"), nullptr);
    EXPECT_TRUE(LogSink::contains("no node named btn_missing under root"));
    EXPECT_EQ(findNode<ui::Button>(root, "txt_number"), nullptr);
    EXPECT_TRUE(LogSink::contains("txt_number is not of the expected class"));
    EXPECT_EQ(findNode<Node>(nullptr, "x"), nullptr);
}

TEST_F(LayoutLoaderTest, LoadingBarsKeepTheirPictureAndAPercentInsideZeroToHundred) {
    std::string file = writeFile("bar.csb", R"({"root": {"type": "Node", "children": [
        {"type": "LoadingBar", "name": "lb_full", "picture": "bar.png"},
        {"type": "LoadingBar", "name": "lb_half", "percent": 50}]}})");
    Node* root = LayoutLoader::createNode(file);
    ASSERT_NE(root, nullptr);
    auto* full = findNode<ui::LoadingBar>(root, "lb_full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getTextureName(), "bar.png");
    EXPECT_EQ(full->getPercent(), 100);
    EXPECT_EQ(findNode<ui::LoadingBar>(root, "lb_half")->getPercent(), 50);
    for (float asked : {-5.f, 250.f}) {
        full->setPercent(asked);
        EXPECT_EQ(full->getPercent(), asked < 0 ? 0 : 100);
    }
    EXPECT_EQ(LayoutLoader::createNode(writeFile("bad_bar.csb",
                                                 R"({"root": {"type": "LoadingBar", "percent": 101}})")),
              nullptr);
}

class Badge : public ui::Widget {
public:
    ENGINE_CREATE_FUNC(Badge)
};

TEST_F(LayoutLoaderTest, RegisteredTypesBuildSubclasses) {
    LayoutLoader::registerType("TestBadge", [] { return static_cast<Node*>(Badge::create()); });
    std::string file = writeFile("badge.csb", R"({"root": {"type": "TestBadge", "name": "b", "touchEnabled": true}})");
    Node* node = LayoutLoader::createNode(file);
    auto* badge = dynamic_cast<Badge*>(node);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isTouchEnabled());
}

}  // namespace
