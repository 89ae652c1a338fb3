/*
 * Sends touches to widgets, by name or by point, and checks whose handlers hear them. button()
 * writes what its listeners get into the shared events list as "name:type" or "name:click", where
 * the type is 0 for began, 1 for moved, 2 for ended and 3 for cancelled. The return value of
 * pressByName() and tapAt() tells whether the touch got through. Tests that need a drag call the
 * TouchDispatcher directly, with begin, move and end under one touch id.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::pressByName;
using testsupport::tapAt;
using Type = ui::Widget::TouchEventType;

namespace {

class WidgetTouchTest : public SceneFixture {
protected:
    // A button of 100 x 60 at (x, y), recording its events.
    ui::Button* button(const std::string& name, float x, float y, Node* parent = nullptr, int z = 0) {
        auto* b = ui::Button::create("n.png", "p.png", "d.png");
        b->setName(name);
        b->setContentSize(Size(100, 60));
        // The position is the lower left corner: a button at (100, 100) covers 100..200 by
        // 100..160 and has its centre at (150, 130).
        b->setPosition(Vec2(x, y));
        // The name is captured as a copy, because the reference parameter is no longer valid when
        // events arrive.
        b->addTouchEventListener([this, name](Ref*, Type type) { events.push_back(name + ":" + std::to_string(int(type))); });
        b->addClickEventListener([this, name](Ref*) { events.push_back(name + ":click"); });
        (parent ? parent : scene)->addChild(b, z);
        return b;
    }
    std::vector<std::string> events;
};

TEST_F(WidgetTouchTest, PressByNameReachesTheButtonsEndedHandler) {
    button("btn_ok", 100, 100);
    EXPECT_TRUE(pressByName("btn_ok"));
    // The click follows the ended event. No 1 appears, since a press begins and ends without
    // moving.
    EXPECT_EQ(events, (std::vector<std::string>{"btn_ok:0", "btn_ok:2", "btn_ok:click"}));
}

TEST_F(WidgetTouchTest, DisabledHiddenAndCoveredButtonsAreNotReached) {
    struct Case {
        const char* what;
        std::function<void(ui::Button*)> arrange;
    } cases[] = {
        {"disabled", [](ui::Button* b) { b->setEnabled(false); }},
        {"touch disabled", [](ui::Button* b) { b->setTouchEnabled(false); }},
        {"hidden", [](ui::Button* b) { b->setVisible(false); }},
        {"parent hidden", [](ui::Button* b) { b->getParent()->setVisible(false); }},
        {"under a modal layer",
         [this](ui::Button*) {
             auto* modal = Layer::create();
             modal->addChild(TouchListener::createSwallowingAll(), -1000);
             scene->addChild(modal, 50);
         }},
        {"under a touch-enabled panel",
         [this](ui::Button*) {
             // The panel has no handler at all; being in front and touch-enabled is enough to keep
             // the touch from the button.
             auto* panel = ui::Layout::create();
             panel->setContentSize(Size(1280, 720));
             panel->setTouchEnabled(true);
             scene->addChild(panel, 50);
         }},
        {"outside a clipping parent", [](ui::Button* b) {
             // The cast holds because the loop below makes the parent a ui::Layout. Cut down to 50
             // x 50 and clipping, it leaves no part of a button at (300, 300) within reach.
             auto* clip = static_cast<ui::Layout*>(b->getParent());
             clip->setClippingEnabled(true);
             clip->setContentSize(Size(50, 50));
         }},
    };
    for (const auto& c : cases) {
        // The modal layer and the panel are added to the scene itself, so without this they would
        // still cover the button of the next case.
        scene->removeAllChildren();
        events.clear();
        auto* holder = ui::Layout::create();
        holder->setContentSize(Size(1280, 720));
        scene->addChild(holder);
        ui::Button* b = button("btn_target", 300, 300, holder);
        c.arrange(b);
        EXPECT_FALSE(pressByName("btn_target")) << c.what;
        EXPECT_TRUE(events.empty()) << c.what;
    }
}

TEST_F(WidgetTouchTest, ModalLayerKeepsItsOwnButtonsAndHidingItLetsTouchesThrough) {
    button("btn_under", 300, 300);
    auto* modal = Layer::create();
    // At -1000 the swallowing listener lies behind the layer's own buttons, so btn_modal is asked
    // first. The layer's order of 50 puts both in front of btn_under.
    modal->addChild(TouchListener::createSwallowingAll(), -1000);
    button("btn_modal", 500, 300, modal);
    scene->addChild(modal, 50);

    EXPECT_TRUE(pressByName("btn_modal"));
    EXPECT_FALSE(pressByName("btn_under"));
    modal->setVisible(false);
    EXPECT_TRUE(pressByName("btn_under"));
    EXPECT_EQ(events, (std::vector<std::string>{"btn_modal:0", "btn_modal:2", "btn_modal:click", "btn_under:0",
                                                "btn_under:2", "btn_under:click"}));
}

TEST_F(WidgetTouchTest, TopMostWidgetTakesTheTouchAndADisabledOneLetsItThrough) {
    button("btn_back", 100, 100, nullptr, 0);
    ui::Button* front = button("btn_front", 120, 110, nullptr, 5);
    button("btn_later", 130, 120, nullptr, 0);  // later sibling, but behind z 5

    // The point lies in all three buttons: btn_back covers 100..200 by 100..160, btn_front
    // 120..220 by 110..170 and btn_later 130..230 by 120..180. The highest z wins.
    EXPECT_TRUE(tapAt(Vec2(150, 140)));
    EXPECT_EQ(events, (std::vector<std::string>{"btn_front:0", "btn_front:2", "btn_front:click"}));

    events.clear();
    // A disabled button is passed over and does not block. The two left share z 0, where the one
    // added later is in front.
    front->setEnabled(false);
    tapAt(Vec2(150, 140));
    EXPECT_EQ(events, (std::vector<std::string>{"btn_later:0", "btn_later:2", "btn_later:click"}));
}

TEST_F(WidgetTouchTest, ReleasingOutsideCancelsWithoutAClick) {
    button("btn_ok", 100, 100);
    auto* dispatcher = TouchDispatcher::getInstance();
    dispatcher->touchBegan(3, Vec2(150, 130));
    // (400, 400) is outside the button, yet the move is still reported to it: the button that took
    // the beginning of a touch keeps it to the end. Ending outside gives 3, not 2, and no click.
    dispatcher->touchMoved(3, Vec2(400, 400));
    dispatcher->touchEnded(3, Vec2(400, 400));
    EXPECT_EQ(events, (std::vector<std::string>{"btn_ok:0", "btn_ok:1", "btn_ok:3"}));
    EXPECT_FALSE(dispatcher->isTouchActive(3));
}

TEST_F(WidgetTouchTest, PicturesFollowTheButtonsState) {
    ui::Button* b = button("btn_ok", 100, 100);
    EXPECT_EQ(b->getCurrentTextureName(), "n.png");
    auto* dispatcher = TouchDispatcher::getInstance();
    dispatcher->touchBegan(0, Vec2(150, 130));
    EXPECT_EQ(b->getCurrentTextureName(), "p.png");
    // Leaving the button brings back the normal picture at once, before the touch ends.
    dispatcher->touchMoved(0, Vec2(10, 10));
    EXPECT_EQ(b->getCurrentTextureName(), "n.png");
    dispatcher->touchEnded(0, Vec2(10, 10));

    b->setEnabled(false);
    EXPECT_EQ(b->getCurrentTextureName(), "d.png");
    b->loadTextureDisabled("");  // cleared: a disabled button shows its normal picture
    EXPECT_EQ(b->getCurrentTextureName(), "n.png");
    EXPECT_EQ(b->getDisabledTextureName(), "");
}

TEST_F(WidgetTouchTest, AHandlerMayRemoveItsButton) {
    ui::Button* b = button("btn_close", 100, 100);
    // Takes the place of the recording touch listener set by button(). The click listener stays,
    // so the click is the only event recorded.
    b->addTouchEventListener([](Ref* sender, Type type) {
        if (type == Type::ENDED) static_cast<Node*>(sender)->removeFromParent();
    });
    EXPECT_TRUE(pressByName("btn_close"));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The click arrives after the ended handler has removed the button, so the button has to
    // outlive its removal until the press is over.
    EXPECT_EQ(events, (std::vector<std::string>{"btn_close:click"}));
}

TEST_F(WidgetTouchTest, NonSwallowingListenerHearsTouchesAndPassesThemOn) {
    button("btn_ok", 100, 100);
    std::vector<std::string> heard;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* t) {
        heard.push_back("began " + std::to_string(int(t->getLocation().x)));
        return true;
    };
    listener->onTouchEnded = [&](Touch*) { heard.push_back("ended"); };
    // At 100 the listener is in front of the button but does not swallow, so one press gives two
    // entries in heard and the usual three in events.
    scene->addChild(listener, 100);
    EXPECT_TRUE(pressByName("btn_ok"));
    EXPECT_EQ(heard, (std::vector<std::string>{"began 150", "ended"}));
    EXPECT_EQ(events.size(), 3u);

    // Outside every widget only the listener hears it.
    heard.clear();
    EXPECT_TRUE(tapAt(Vec2(900, 600)));
    EXPECT_EQ(heard, (std::vector<std::string>{"began 900", "ended"}));
}

TEST_F(WidgetTouchTest, NestedAndScaledWidgetsAreHitInWorldSpace) {
    auto* panel = ui::Layout::create();
    panel->setPosition(Vec2(200, 100));
    panel->setScale(2);
    panel->setContentSize(Size(300, 300));
    scene->addChild(panel);
    ui::Button* b = button("btn_inner", 10, 10, panel);
    // The button spans (220..420, 120..240) in the world.
    EXPECT_EQ(b->getWorldCenter(), Vec2(320, 180));
    // Just inside the upper right corner. If the scale were ignored, the button would cover
    // 210..310 by 110..170: this point would miss it and (215, 115) below would hit it.
    EXPECT_TRUE(tapAt(Vec2(415, 235)));
    events.clear();
    EXPECT_FALSE(tapAt(Vec2(215, 115)));
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTouchTest, TextFieldAttachesOnTapAndReportsTyping) {
    auto* field = ui::TextField::create("placeholder", "Arial", 20);
    field->setName("textField");
    field->setContentSize(Size(300, 40));
    field->setPosition(Vec2(100, 100));
    scene->addChild(field);
    std::vector<ui::TextField::EventType> seen;
    field->addEventListener([&](Ref* sender, ui::TextField::EventType type) {
        EXPECT_EQ(sender, field);
        seen.push_back(type);
    });
    EXPECT_TRUE(pressByName("textField"));
    EXPECT_TRUE(field->isAttachedWithIME());
    // Two characters inserted in one call count as a single INSERT_TEXT.
    field->insertText("你好");
    field->insertText("a");
    field->deleteBackward();
    // Deletes a whole character, not a byte: the first call took "a", and this one takes all three
    // UTF-8 bytes of the second Chinese character.
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "你");
    field->detachWithIME();
    using E = ui::TextField::EventType;
    EXPECT_EQ(seen, (std::vector<E>{E::ATTACH_WITH_IME, E::INSERT_TEXT, E::INSERT_TEXT, E::DELETE_BACKWARD,
                                    E::DELETE_BACKWARD, E::DETACH_WITH_IME}));
    EXPECT_EQ(field->getPlaceHolder(), "placeholder");
}

}  // namespace
