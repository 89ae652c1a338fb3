#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.h"
#include "engine/ui/TouchInjector.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::drag;
using testsupport::pressByName;
using Type = ui::Widget::TouchEventType;

namespace {

class ScrollingWidgetsTest : public SceneFixture {
protected:
    ui::ListView* list() {
        auto* l = ui::ListView::create();
        l->setName("lv_friend");
        l->setContentSize(Size(300, 200));
        l->setPosition(Vec2(100, 100));
        scene->addChild(l);
        return l;
    }
    static ui::Widget* cell(const std::string& name, float height = 50) {
        auto* w = ui::Widget::create();
        w->setName(name);
        w->setContentSize(Size(300, height));
        return w;
    }
    static std::vector<std::string> names(ui::ListView* l) {
        std::vector<std::string> out;
        for (ui::Widget* w : l->getItems()) out.push_back(w->getName());
        return out;
    }
};

TEST_F(ScrollingWidgetsTest, ListKeepsItsOrderThroughPushInsertAndRemove) {
    ui::ListView* l = list();
    l->setItemsMargin(10);
    for (const char* n : {"a", "b", "c"}) l->pushBackCustomItem(cell(n));
    l->insertCustomItem(cell("first"), 0);
    l->insertCustomItem(cell("mid"), 2);
    l->insertCustomItem(cell("end"), 99);
    EXPECT_EQ(names(l), (std::vector<std::string>{"first", "a", "mid", "b", "c", "end"}));

    l->removeItem(2);
    l->removeLastItem();
    l->removeItem(-1);
    l->removeItem(10);
    EXPECT_EQ(names(l), (std::vector<std::string>{"first", "a", "b", "c"}));
    EXPECT_EQ(l->getIndex(l->getItem(2)), 2);
    EXPECT_EQ(l->getIndex(cell("stranger")), -1);
    EXPECT_EQ(l->getItem(4), nullptr);

    // Stacked from the top of an inner container that holds them all: 4 x 50 + 3 x 10.
    EXPECT_EQ(l->getInnerContainerSize(), Size(300, 230));
    float previousTop = 231;
    for (ui::Widget* w : l->getItems()) {
        float top = w->getBoundingBox().getMaxY();
        EXPECT_LT(top, previousTop);
        previousTop = w->getBoundingBox().getMinY();
        EXPECT_EQ(w->getParent(), l->getInnerContainer());
    }
    EXPECT_EQ(l->getItem(0)->getBoundingBox().getMaxY(), 230);
    EXPECT_EQ(l->getItem(3)->getBoundingBox().getMinY(), 0);

    l->removeAllItems();
    EXPECT_TRUE(l->getItems().empty());
    EXPECT_EQ(l->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(l->getInnerContainerSize(), Size(300, 200));
}

TEST_F(ScrollingWidgetsTest, ListJumpsToTheBottomAndOnlyVisibleItemsTakeTouches) {
    ui::ListView* l = list();
    std::vector<std::string> clicked;
    for (int i = 0; i < 8; ++i) {
        auto* b = ui::Button::create();
        b->setName("btn_" + std::to_string(i));
        b->setContentSize(Size(300, 50));
        b->addClickEventListener([&clicked, i](Ref*) { clicked.push_back(std::to_string(i)); });
        l->pushBackCustomItem(b);
    }
    EXPECT_EQ(l->getScrolledPercentVertical(), 0);
    EXPECT_TRUE(pressByName("btn_0"));
    EXPECT_FALSE(pressByName("btn_7"));  // below the visible window
    l->jumpToBottom();
    EXPECT_EQ(l->getScrolledPercentVertical(), 100);
    EXPECT_TRUE(pressByName("btn_7"));
    EXPECT_FALSE(pressByName("btn_0"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"0", "7"}));
}

TEST_F(ScrollingWidgetsTest, DraggingScrollsCancelsThePressedItemAndReachesTheListsListener) {
    ui::ListView* l = list();
    std::vector<std::string> listEvents, itemEvents;
    l->addTouchEventListener([&](Ref*, Type t) { listEvents.push_back(std::to_string(int(t))); });
    for (int i = 0; i < 8; ++i) {
        auto* b = ui::Button::create();
        b->setContentSize(Size(300, 50));
        b->addTouchEventListener([&](Ref*, Type t) { itemEvents.push_back(std::to_string(int(t))); });
        l->pushBackCustomItem(b);
    }
    // Drag up by 100 from inside the first visible item: the content follows the finger.
    drag(Vec2(250, 280), Vec2(250, 380), 10);
    EXPECT_NEAR(l->getInnerContainerPosition().y, -200 + 100 - 10, 0.01);  // 10 points before scrolling starts
    EXPECT_EQ(itemEvents.front(), "0");
    EXPECT_EQ(itemEvents.back(), "3");  // cancelled once the list took over
    EXPECT_EQ(listEvents.front(), "0");
    EXPECT_EQ(listEvents.back(), "2");
    EXPECT_GT(std::count(listEvents.begin(), listEvents.end(), "1"), 0);

    // A drag far past the end stops at the bottom.
    drag(Vec2(250, 150), Vec2(250, 700), 5);
    EXPECT_EQ(l->getScrolledPercentVertical(), 100);
}

TEST_F(ScrollingWidgetsTest, ScrollViewSizesPercentagesAndTimedScrolls) {
    auto* sv = ui::ScrollView::create();
    sv->setContentSize(Size(600, 500));
    scene->addChild(sv);
    sv->setInnerContainerSize(Size(100, 100));  // never smaller than the view
    EXPECT_EQ(sv->getInnerContainerSize(), Size(600, 500));
    sv->setInnerContainerSize(Size(620, 580));
    EXPECT_EQ(sv->getInnerContainerPosition(), Vec2(0, -80));  // top in view
    EXPECT_EQ(sv->getScrolledPercentVertical(), 0);
    sv->jumpToPercentVertical(50);
    EXPECT_EQ(sv->getInnerContainerPosition().y, -40);
    EXPECT_EQ(sv->getScrolledPercentVertical(), 50);

    sv->scrollToPercentVertical(100, 0.3f, true);
    runFrames(1);
    EXPECT_LT(sv->getScrolledPercentVertical(), 100);
    advance(0.4);
    EXPECT_EQ(sv->getScrolledPercentVertical(), 100);
    sv->scrollToTop(0, false);
    EXPECT_EQ(sv->getScrolledPercentVertical(), 0);

    sv->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    sv->jumpToRight();
    EXPECT_EQ(sv->getInnerContainerPosition().x, -20);
    EXPECT_EQ(sv->getScrolledPercentHorizontal(), 100);

    auto* node = Node::create();
    node->setName("voteeJD");
    sv->addChild(node);
    EXPECT_EQ(sv->getChildByName("voteeJD"), node);
    EXPECT_EQ(sv->getChildrenCount(), 1u);
    sv->removeChild(node);
    EXPECT_EQ(sv->getChildrenCount(), 0u);
    // Stripping the view through Node keeps its inner container usable.
    static_cast<Node*>(sv)->removeAllChildrenWithCleanup(true);
    sv->addChild(Node::create());
    EXPECT_EQ(sv->getInnerContainer()->getParent(), sv);
    EXPECT_EQ(sv->getChildrenCount(), 1u);
    sv->setScrollBarOpacity(0);
    EXPECT_EQ(sv->getScrollBarOpacity(), 0);
}

TEST_F(ScrollingWidgetsTest, PageViewTurnsBySwipeAndRaisesTurning) {
    auto* pv = ui::PageView::create();
    pv->setName("pageView");
    pv->setContentSize(Size(400, 300));
    pv->setPosition(Vec2(100, 100));
    scene->addChild(pv);
    std::vector<std::string> pressed;
    for (int p = 1; p <= 3; ++p) {
        auto* page = ui::Layout::create();
        page->setName("page_" + std::to_string(p));
        page->setContentSize(Size(400, 300));
        auto* b = ui::Button::create();
        b->setName("btn_item_" + std::to_string(p));
        b->setContentSize(Size(100, 100));
        b->setPosition(Vec2(150, 100));
        b->addClickEventListener([&pressed, p](Ref*) { pressed.push_back(std::to_string(p)); });
        page->addChild(b);
        pv->addPage(page);
    }
    std::vector<ssize_t> turned;
    pv->addEventListener([&](Ref*, ui::PageView::EventType) { turned.push_back(pv->getCurrentPageIndex()); });

    EXPECT_EQ(pv->getCurrentPageIndex(), 0);
    EXPECT_TRUE(pressByName("btn_item_1"));
    EXPECT_FALSE(pressByName("btn_item_2"));  // off the view until its page turns in

    drag(Vec2(450, 250), Vec2(250, 250));  // a swipe to the left, starting on no button
    EXPECT_EQ(pv->getCurrentPageIndex(), 1);
    EXPECT_TRUE(pressByName("btn_item_2"));

    drag(Vec2(250, 250), Vec2(270, 250));  // too short to turn, and it began on the button
    EXPECT_EQ(pv->getCurrentPageIndex(), 1);

    pv->scrollToPage(2);
    pv->scrollToPage(2);  // no change, no event
    pv->setCurrentPageIndex(0);  // silent
    drag(Vec2(250, 250), Vec2(450, 250));  // to the right: nothing before page 0
    EXPECT_EQ(pv->getCurrentPageIndex(), 0);
    EXPECT_EQ(turned, (std::vector<ssize_t>{1, 2}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"1", "2"}));

    pv->removePageAtIndex(0);
    EXPECT_EQ(pv->getPages().size(), 2u);
    EXPECT_EQ(pv->getPage(0)->getName(), "page_2");
}

}  // namespace

namespace {

TEST_F(ScrollingWidgetsTest, AHeldTouchStaysDownAcrossFramesUntilReleasedOrCancelled) {
    ui::ListView* l = list();
    std::vector<std::string> events;
    l->addTouchEventListener([&](Ref*, Type t) { events.push_back(std::to_string(int(t))); });
    for (int i = 0; i < 8; ++i) l->pushBackCustomItem(cell("c" + std::to_string(i)));

    ASSERT_TRUE(TouchInjector::hold(l));
    runFrames(3);
    EXPECT_TRUE(TouchInjector::isHolding());
    EXPECT_EQ(events, (std::vector<std::string>{"0"}));
    // A tap elsewhere meanwhile is another finger: the held one stays down.
    testsupport::tapAt(Vec2(1000, 600));
    EXPECT_TRUE(TouchInjector::isHolding());
    TouchInjector::moveHeld(TouchInjector::worldCenterOf(l) + Vec2(0, 60));
    EXPECT_EQ(events.back(), "1");
    TouchInjector::releaseHeld();
    EXPECT_FALSE(TouchInjector::isHolding());
    EXPECT_EQ(events.back(), "2");

    ASSERT_TRUE(TouchInjector::hold(l));
    TouchInjector::cancelHeld();
    EXPECT_EQ(events.back(), "3");
    EXPECT_FALSE(TouchInjector::isHolding());
    TouchInjector::releaseHeld();  // nothing held: nothing sent
    EXPECT_EQ(events.back(), "3");
}

TEST_F(ScrollingWidgetsTest, TextIsLaidOutWithTheDocumentedMetric) {
    struct Case {
        const char* text;
        float fontSize;
        float areaWidth;
        Size rendered;
        int lines;
    };
    const std::vector<Case> cases = {
        {"", 20, 0, Size(0, 0), 0},
        {"abcd", 20, 0, Size(40, 23), 1},                   // ASCII: half the font size each
        {"你好", 20, 0, Size(40, 23), 1},                   // wide: the whole font size
        {"a你", 30, 0, Size(45, 33), 1},                    // mixed, another size
        {"abcdefghij", 20, 45, Size(40, 69), 3},            // wraps at any character
        {"abcdefghij", 20, 50, Size(50, 46), 2},            // exactly the width fits
        {"你好你好", 20, 10, Size(20, 92), 4},              // wider than the area: one per line
        {"ab\ncde", 20, 0, Size(30, 46), 2},                // a line break
        {"aaaa", 20, -5, Size(40, 23), 1},                  // no width: one line
    };
    for (const Case& c : cases) {
        auto* text = ui::Text::create(c.text, "", c.fontSize);
        text->setTextAreaSize(Size(c.areaWidth, 0));
        EXPECT_EQ(text->getVirtualRendererSize(), c.rendered) << c.text << " at " << c.areaWidth;
        EXPECT_EQ(text->getRenderedLineCount(), c.lines) << c.text;
        EXPECT_EQ(text->getContentSize(), Size(0, 0)) << "as set until the view chooses: " << c.text;
        text->ignoreContentAdaptWithSize(true);
        EXPECT_EQ(text->getContentSize(), c.rendered) << c.text;
    }
}

TEST_F(ScrollingWidgetsTest, TextThatStopsAdaptingKeepsItsAreaAsItsSizeAndStillWraps) {
    auto* text = ui::Text::create("short", "", 20);
    text->setContentSize(Size(200, 40));  // as a designer file gives it
    text->setString("shorter");
    EXPECT_EQ(text->getContentSize(), Size(200, 40));
    text->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(text->getContentSize(), Size(70, 23));
    text->ignoreContentAdaptWithSize(false);
    text->setTextAreaSize(Size(60, 0));
    EXPECT_EQ(text->getContentSize(), Size(60, 0));
    text->setString("a longer message");  // 16 characters: 6 + 6 + 4
    EXPECT_EQ(text->getContentSize(), Size(60, 0));
    EXPECT_EQ(text->getVirtualRendererSize(), Size(60, 69));
    text->setTextAreaSize(text->getVirtualRendererSize());  // the same lines at their own width
    EXPECT_EQ(text->getVirtualRendererSize(), Size(60, 69));
    text->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(text->getContentSize(), Size(60, 69));
}

}  // namespace
