// The chat panels over the real chat connection: records from a scripted chat
// server reach the bar and the list, sending writes the JSON text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameChatLayer.h"
#include "GameChatMsgCell.h"
#include "GameMinChatLayer.h"
#include "KZGameMsgModel.h"
#include "RQSocketUtilOfChat.h"
#include "SocialViewTest.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchInjector.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::ChatScript;
using testsupport::ServerWire;

namespace {

// Puts a chat panel into the running scene and feeds it from a scripted chat server. Records go
// from the connection into `UserData`, and the panel picks them up in a check driven by the clock.
// A test therefore delivers first, then advances the clock, then looks at the bar and the rows.
class GameChatLayerTest : public socialtest::NamesChecked<socialtest::SocialViewTest> {
protected:
    void SetUp() override {
        NamesChecked::SetUp();
        // The name the panel sends with each message; the sending test expects it in the JSON.
        UserData::userName = "小明";
        panel = GameChatLayer::create();
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel, 1);
        list = WidgetLookup::findAs<ui::ListView>(panel, "listView");
        field = WidgetLookup::findAs<ui::TextField>(panel, "textField");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(field, nullptr);
    }
    void TearDown() override {
        // A test that stops between hold and release would leave the touch down for the next one.
        // It is let go while the panel still exists.
        TouchInjector::releaseHeld();
        NamesChecked::TearDown();
    }
    // Sends the texts as chat messages and waits, with the clock standing,
    // until the chat counter reaches `tag`.
    void deliver(const std::vector<std::string>& texts, int tag) {
        // The first delivery opens the connection and later ones reuse it, so the server's
        // connection 0 stays the right one.
        if (!NetContralOfChat::isConnect()) {
            ASSERT_TRUE(NetContralOfChat::connectServer());
            ASSERT_TRUE(chat.waitForConnections(1));
        }
        // All texts go out in a single write, so the receiver has to split them into records
        // itself.
        std::string bytes;
        for (const std::string& text : texts) bytes += ServerWire::text(text);
        chat.sendRaw(0, bytes);
        // `tag` is the total the counter must reach, not the number of texts sent. Nothing here
        // advances the clock, so the panel has not drawn the records yet.
        ASSERT_TRUE(runUntil([&] { return UserData::gameMsgTag == tag; }));
    }
    // Names the senders by number, so a row tells which record it shows: from 50 with count 1
    // sends just "p50". The tag to wait for is the present counter plus `count`.
    void deliverNumbered(int from, int count) {
        std::vector<std::string> texts;
        for (int i = from; i < from + count; ++i) texts.push_back(ChatScript::record("p" + std::to_string(i), "m"));
        deliver(texts, UserData::gameMsgTag + count);
    }
    std::string text(const char* name) { return WidgetLookup::findAs<ui::Text>(panel, name)->getString(); }
    std::string rowName(size_t i) {
        return WidgetLookup::findAs<ui::Text>(list->getItem(static_cast<ssize_t>(i)), "txt_name")->getString();
    }
    bool atBottom() const { return list->getScrolledPercentVertical() == 100; }

    GameChatLayer* panel = nullptr;
    ui::ListView* list = nullptr;
    ui::TextField* field = nullptr;
};

TEST_F(GameChatLayerTest, ARecordShowsInTheBarAndTheListWithinASecond) {
    deliver({ChatScript::record("Ann", "hi")}, 1);
    // The record is already in `UserData` here, but the clock has not moved.
    EXPECT_EQ(text("txt_name"), "");  // not before the panel's next check
    advance(1.0);
    EXPECT_EQ(text("txt_name"), "Ann:");
    EXPECT_EQ(text("txt_msg"), "hi");
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(rowName(0), "Ann:");
    // The bar's message starts 10 after the name and ends at the panel's limit.
    auto* barMessage = WidgetLookup::findAs<ui::Text>(panel, "txt_msg");
    const float nameWidth = WidgetLookup::findAs<ui::Text>(panel, "txt_name")->getVirtualRendererSize().width;
    EXPECT_FLOAT_EQ(barMessage->getPositionX(), nameWidth + 10);
    EXPECT_FLOAT_EQ(barMessage->getTextAreaSize().width, 480 - nameWidth - 10);
}

TEST_F(GameChatLayerTest, TheFiftyFirstRecordLeavesFiftyRowsAndFiftyCachedAndTheListAtItsEnd) {
    deliverNumbered(0, 50);
    advance(1.0);
    ASSERT_EQ(list->getItems().size(), 50u);
    EXPECT_TRUE(atBottom());
    ui::Widget* firstRow = list->getItem(0);
    // The record past the limit pushes out the oldest, "p0", so the fifty rows now run from "p1"
    // to "p50".
    deliverNumbered(50, 1);
    advance(1.0);
    ASSERT_EQ(list->getItems().size(), 50u);
    EXPECT_EQ(panel->cachedRowCount(), 50u);
    EXPECT_EQ(rowName(0), "p1:");
    EXPECT_EQ(rowName(49), "p50:");
    EXPECT_EQ(list->getItem(0), firstRow);  // refilled, not made anew
    EXPECT_TRUE(atBottom());
}

TEST_F(GameChatLayerTest, AHeldTouchKeepsTheScrollAndItsEndFollowsTheBottomAgain) {
    // The list lies in the box, which is closed at first; it has to be open before the list can be
    // touched.
    ASSERT_TRUE(testsupport::pressByName("btn_down", panel));
    deliverNumbered(0, 30);
    advance(1.0);
    ASSERT_TRUE(atBottom());

    ASSERT_TRUE(TouchInjector::hold(list));
    // Holding the list is enough to stop the following, even before the finger moves.
    EXPECT_FALSE(panel->isFollowingBottom());
    TouchInjector::moveHeld(TouchInjector::worldCenterOf(list) + Vec2(0, -200));  // back up the list
    // The container's y is measured at its bottom edge, so it changes when rows are added even if
    // nothing moves on screen. The top edge is what must stay: y plus height was `held` plus 30
    // rows. With 32 rows the height grows by two rows, so y has to drop by the same amount.
    const float held = list->getInnerContainerPosition().y;
    ASSERT_FALSE(atBottom());
    deliverNumbered(30, 2);
    advance(1.0);
    EXPECT_EQ(list->getItems().size(), 32u);
    // The same rows stay where the finger left them.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y + list->getInnerContainerSize().height,
                    held + 30 * GameChatMsgCell::kMinHeight);
    EXPECT_FALSE(atBottom());

    TouchInjector::releaseHeld();
    EXPECT_TRUE(panel->isFollowingBottom());
    EXPECT_TRUE(engine::LogSink::contains("chatListView ENDED"));
    // Letting go only switches the following on again; this next record is what shows the list
    // back at its end.
    deliverNumbered(32, 1);
    advance(1.0);
    EXPECT_TRUE(atBottom());
}

TEST_F(GameChatLayerTest, OpeningAndClosingSwapTheBarAndTheBox) {
    // Reads the widget's own visible flag by name.
    auto shown = [this](const char* name) { return WidgetLookup::find(panel, name)->isVisible(); };
    EXPECT_TRUE(shown("box_min"));
    EXPECT_FALSE(shown("box"));
    EXPECT_FALSE(shown("backgroundBtn"));
    ASSERT_TRUE(testsupport::pressByName("btn_down", panel));
    EXPECT_FALSE(shown("box_min"));
    EXPECT_TRUE(shown("box"));
    EXPECT_TRUE(shown("backgroundBtn"));
    ASSERT_TRUE(testsupport::pressByName("btn_close", panel));
    EXPECT_TRUE(shown("box_min"));
    EXPECT_FALSE(shown("box"));
    ASSERT_TRUE(testsupport::pressByName("btn_down", panel));
    ASSERT_TRUE(testsupport::tapAt(Vec2(1260, 700)));  // outside the box: the background
    EXPECT_FALSE(shown("box"));

    // The positions are those of the bar and of the box, in that order. With sliding down switched
    // off, the arrow is turned by 180 degrees.
    panel->setupChatLayerLayout(Vec2(353, 60), Vec2(352, 550));
    panel->setupIsDownSlide(false);
    EXPECT_EQ(WidgetLookup::find(panel, "box_min")->getPosition(), Vec2(353, 60));
    EXPECT_EQ(WidgetLookup::find(panel, "box")->getPosition(), Vec2(352, 550));
    EXPECT_EQ(WidgetLookup::find(panel, "s_down")->getRotation(), 180);
}

// Sends four texts in turn and compares the whole stream at the end. The expected bytes are built
// from the same record class, and the first message is also compared with JSON written out by
// hand, so a change in the format is noticed.
TEST_F(GameChatLayerTest, SendingWritesTheJsonTextAndAddsNothingLocally) {
    ASSERT_TRUE(testsupport::pressByName("btn_down", panel));
    struct Case {
        const char* typed;
        bool sent;
    };
    // Only the empty text is held back. Three spaces count as text, and the quotes check that the
    // JSON escapes them.
    const Case cases[] = {{"大家好", true}, {"", false}, {"   ", true}, {"say \"hi\"", true}};
    std::string expected;
    for (const Case& c : cases) {
        field->setString(c.typed);
        ASSERT_TRUE(testsupport::pressByName("sendBtn", panel));
        // The field is emptied after an empty text as well, so this check comes before the
        // `continue`.
        EXPECT_EQ(field->getString(), "") << c.typed;
        if (!c.sent) continue;
        KZGameMsgModel* record = KZGameMsgModel::create();
        record->u_name = "小明";
        record->u_message = c.typed;
        std::string json;
        record->getMsgJsonString(json);
        expected += ServerWire::text(json);
    }
    // Waits for the full length before comparing, since the bytes may arrive in pieces. Comparing
    // everything unread also shows a message sent for the empty text.
    ASSERT_TRUE(chat.waitForBytes(0, expected.size()));
    EXPECT_EQ(chat.unread(0), expected);
    const std::string first = R"({"cmd":"msg","u_info":{"u_name":"小明","u_message":"大家好"}})";
    // The 4 added to the length covers the bytes `ServerWire::text` puts in front of the text.
    EXPECT_EQ(expected.substr(0, 4 + first.size()), ServerWire::text(first));
    // Longer than the panel's one-second check, so a record added locally would have become a row
    // by now.
    advance(1.1);
    EXPECT_EQ(UserData::gameMsgVector.size(), 0u);
    EXPECT_EQ(list->getItems().size(), 0u);
}

TEST_F(GameChatLayerTest, TextThatCouldNotBeSentStaysInTheField) {
    {
        // Borrows a port from a server that is destroyed at the end of this block. Nothing listens
        // there afterwards, so the connection attempt made by sending fails.
        testsupport::ScriptedServer gone;
        NetContralOfChat::chatPort = gone.port();
    }
    field->setString("hello");
    ASSERT_TRUE(testsupport::pressByName("btn_down", panel));
    ASSERT_TRUE(testsupport::pressByName("sendBtn", panel));
    // The player can try again without retyping, which is why the field is emptied only when the
    // text was sent.
    EXPECT_EQ(field->getString(), "hello");
}

TEST_F(GameChatLayerTest, ABrokenRecordIsLoggedAndDroppedAndTheFiftyShownStay) {
    // Starts with a full list, so a broken record that was counted would push out "p0" and show in
    // the first row.
    deliverNumbered(0, 50);
    advance(1.0);
    const std::vector<std::string> broken = {
        "{\"cmd\":\"msg\",\"u_info\":{\"u_name\":\"a\"",                 // cut short
        R"({"cmd":"msg","u_info":{"u_name":"a"}})",                       // no message
        ChatScript::record("a\xc3", "b"),                                 // no UTF-8
    };
    for (const std::string& text : broken) {
        // Each round waits for the same log text, so the line of the round before has to be
        // cleared or the wait would end too early.
        engine::LogSink::clear();
        // Sent raw because `deliver` waits for the counter to move, and a dropped record does not
        // move it.
        chat.sendRaw(0, ServerWire::text(text));
        ASSERT_TRUE(runUntil([] { return engine::LogSink::contains("接收msgJson"); }));
        advance(1.0);
        EXPECT_EQ(UserData::gameMsgTag, 50) << text;
        EXPECT_EQ(UserData::gameMsgVector.size(), 50u);
        EXPECT_EQ(list->getItems().size(), 50u);
        EXPECT_EQ(rowName(0), "p0:");
        EXPECT_TRUE(NetContralOfChat::isConnect());
    }
    // The link still carries the next record.
    deliver({ChatScript::record("next", "ok")}, 51);
    advance(1.0);
    EXPECT_EQ(rowName(49), "next:");
}

// Row math of both panels: the message starts 10 after "name:", wraps at
// (row width - 55 - name width), and the row is 7 higher than the message,
// at least 30.
TEST_F(GameChatLayerTest, RowsPlaceWrapAndSizeTheirMessage) {
    struct Case {
        float width;
        std::string name;
        std::string message;
        float areaWidth;  // where the message wraps
        float height;     // of the row
    };
    const std::string longName(120, 'n');  // "nnn...:" is 605 wide: wider than either row
    const std::vector<Case> cases = {
        // "Ann:" is 40 wide.
        {520, "Ann", "hi", 520 - 55 - 40, 30},
        {460, "Ann", "hi", 460 - 55 - 40, 30},
        // 80 characters of 10: 42 a line in 425, 36 in 365.
        {520, "Ann", std::string(80, 'x'), 520 - 55 - 40, 2 * 23 + 7},
        {460, "Ann", std::string(80, 'x'), 460 - 55 - 40, 3 * 23 + 7},
        {520, "狼人", "天黑", 520 - 55 - 50, 30},
        // A name wider than the row: no room, the message runs on one line.
        {520, longName, "hello there", 0, 30},
        {460, longName, "hello there", 0, 30},
    };
    for (const Case& c : cases) {
        // The row is built directly from a record, with no connection or panel involved.
        KZGameMsgModel* record = KZGameMsgModel::create();
        record->u_name = c.name;
        record->u_message = c.message;
        GameChatMsgCell* row = GameChatMsgCell::createWithWidth(c.width, record);
        ASSERT_NE(row, nullptr);
        auto* name = WidgetLookup::findAs<ui::Text>(row, "txt_name");
        auto* message = WidgetLookup::findAs<ui::Text>(row, "txt_msg");
        const float nameWidth = name->getVirtualRendererSize().width;
        EXPECT_FLOAT_EQ(message->getPositionX(), nameWidth + 10) << c.name;
        // An `areaWidth` of 0 stands for no wrapping, and one line is expected then. Otherwise the
        // rendered line count is used: 80 characters at 36 a line give 36 + 36 + 8, so 3 lines, a
        // message 69 high, a row of 76 and the sign at 62.
        const float lines = c.areaWidth > 0 ? static_cast<float>(message->getRenderedLineCount()) : 1.f;
        EXPECT_FLOAT_EQ(row->getContentSize().height, c.height) << c.width << " " << c.message;
        EXPECT_EQ(row->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(message->getTextAreaSize().height, lines * 23);
        if (c.areaWidth > 0) {
            // The wrap width is an upper limit; the text area may be narrower than that.
            EXPECT_LE(message->getTextAreaSize().width, c.areaWidth);
        }
        EXPECT_FLOAT_EQ(WidgetLookup::find(row, "s_laba")->getPositionY(), lines * 23 - 7);
    }
    // The panels' own factories.
    KZGameMsgModel* record = KZGameMsgModel::create();
    record->u_name = "a";
    record->u_message = "b";
    // The two factories differ in the row width they pass: 520 for the wide panel and 460 for the
    // narrow one.
    EXPECT_EQ(GameChatMsgCell::createWithModel(record)->getContentSize().width, 520);
    EXPECT_EQ(GameChatMsgCell::createMinCellWithModel(record)->getContentSize().width, 460);
}

TEST_F(GameChatLayerTest, TheNarrowPanelUsesItsOwnFileLimitAndRows) {
    auto* narrow = GameMinChatLayer::create();
    ASSERT_NE(narrow, nullptr);
    scene->addChild(narrow, 2);
    // The fixture's wide panel is in the scene as well, so both panels draw this record from the
    // same shared list.
    deliver({ChatScript::record("Ann", "hi")}, 1);
    advance(1.0);
    auto* rows = WidgetLookup::findAs<ui::ListView>(narrow, "listView");
    ASSERT_EQ(rows->getItems().size(), 1u);
    EXPECT_EQ(rows->getItem(0)->getContentSize().width, 460);
    auto* barMessage = WidgetLookup::findAs<ui::Text>(narrow, "txt_msg");
    const float nameWidth = WidgetLookup::findAs<ui::Text>(narrow, "txt_name")->getVirtualRendererSize().width;
    // The bar follows the same rule as the wide panel's, with a limit of 420 where that one has
    // 480.
    EXPECT_FLOAT_EQ(barMessage->getTextAreaSize().width, 420 - nameWidth - 10);
    EXPECT_EQ(narrow->traits().scheduleKey, std::string("schedule_GameMinChatMessage"));
}

TEST_F(GameChatLayerTest, APanelMadeAfterRecordsArrivedShowsThemAtOnce) {
    // Both records are stored before the late panel is created. It is not added to the scene and
    // the clock is not advanced, so its rows must be filled during `create`. The bar shows the
    // newer record, "Bob".
    deliver({ChatScript::record("Ann", "hi"), ChatScript::record("Bob", "yo")}, 2);
    auto* late = GameChatLayer::create();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(WidgetLookup::findAs<ui::ListView>(late, "listView")->getItems().size(), 2u);
    EXPECT_EQ(WidgetLookup::findAs<ui::Text>(late, "txt_name")->getString(), "Bob:");
}

}  // namespace
