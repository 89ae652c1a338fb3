// The mailbox against the lobby server: lists decoded by the lobby
// connection, drawn by the layer's poll, the receive button's request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmailInfoModel.h"
#include "GameEmailCellNode.h"
#include "GameEmailLayer.h"
#include "SocialViewTest.h"
#include "UserData.h"
#include "engine/ui/UI.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::WireFields;

namespace {

// One mail as a test describes it. The defaults let a test name only an id and a state when the
// item does not matter. State 0 gives a row that offers the receive button, 1 a row marked as
// received, and 2 serves as a state that is neither.
struct Mail {
    int id;
    int state;
    int itemType = 1;
    int count = 1;
};

// "<#GET_ALL_MAIL#>" with each mail's sender "s<id>".
WireFields mailList(const std::vector<Mail>& mails) {
    // The count goes ahead of the mails and comes from the same list, so the two agree: two mails
    // make 2 + 2 * 8 = 18 fields. A test that needs a wrong count has to build its message by
    // hand.
    WireFields fields = {"<#GET_ALL_MAIL#>", static_cast<int>(mails.size())};
    for (const Mail& m : mails) {
        const std::string id = std::to_string(m.id);
        // The eight fields are positional, with the state last. The fixed 4 is the level that a
        // row shows as "LV.4", and a count of 20 shows as "x20".
        WireFields one = {m.id, "s" + id, "寄件人" + id, "nopic", 4, m.itemType, m.count, m.state};
        fields.insert(fields.end(), one.begin(), one.end());
    }
    return fields;
}

class GameEmailLayerTest : public socialtest::SocialViewTest {
protected:
    // The log-in comes first because the lists arrive over the lobby connection. The layer starts
    // hidden, so each test decides when the first drawing happens.
    void SetUp() override {
        SocialViewTest::SetUp();
        ASSERT_TRUE(logIn());
        layer = addHidden(GameEmailLayer::create());
    }

    // The lobby stores the list and raises the flag; nothing is drawn yet.
    void deliver(const std::vector<Mail>& mails) {
        // The flag is lowered before sending. Left raised by an earlier list, it would end the
        // wait at once and the test would go on before the new list was decoded.
        UserData::isUpdateEmail = false;
        ASSERT_TRUE(sendAndWait(mailList(mails), [] { return UserData::isUpdateEmail; }));
    }

    // Reads the ids in row order, so one comparison checks both which mails are drawn and how they
    // are sorted.
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        for (GameEmailCellNode* row : layer->getRows()) ids.push_back(row->getEmailId());
        return ids;
    }
    ui::ListView* listView() const { return layer->findChild<ui::ListView*>("listView"); }
    bool noEmailShown() const { return layer->findChildByName("s_noEmail")->isVisible(); }
    // A schedule is looked up by its key together with its target, so the answer concerns this
    // layer's poll and no other.
    bool polling() const {
        return Director::getInstance()->getScheduler()->isScheduled(GameEmailLayer::kUpdateScheduleKey, layer);
    }
    // Both nodes are checked because a row swaps them. A row showing both or neither counts as
    // neither offering nor received, and fails whichever helper is asked.
    static bool offersReceive(GameEmailCellNode* row) {
        return row->findChildByName("btn_receive")->isVisible() && !row->findChildByName("s_received")->isVisible();
    }
    static bool showsReceived(GameEmailCellNode* row) {
        return !row->findChildByName("btn_receive")->isVisible() && row->findChildByName("s_received")->isVisible();
    }

    GameEmailLayer* layer = nullptr;
};

TEST_F(GameEmailLayerTest, ShowingDrawsUnreceivedMailsFirstNewestFirstBeforeTheFirstTick) {
    // The ids are sent out of order so that the result cannot come from the sending order. Mails 9
    // and 7 are unreceived and lead by descending id; 5 is received and goes last, giving 9, 7, 5.
    deliver({{5, 1, 2, 3}, {9, 0, 1, 20}, {7, 0}});
    EXPECT_EQ(UserData::unreadEmailCount, 2);
    EXPECT_TRUE(rowIds().empty()) << "a hidden mailbox draws nothing";

    layer->setVisible(true);
    EXPECT_EQ(rowIds(), (std::vector<int>{9, 7, 5}));
    // No time has been advanced since the layer was shown, so the drawing and the lowering of the
    // flag both happened inside setVisible, not in a poll.
    EXPECT_FALSE(UserData::isUpdateEmail);
    EXPECT_FALSE(noEmailShown());
    ASSERT_EQ(listView()->getItems().size(), 3u);
    EXPECT_EQ(listView()->getItem(0), layer->getRows().at(0));

    GameEmailCellNode* first = layer->getRows().at(0);
    EXPECT_EQ(first->getSenderId(), "s9");
    EXPECT_EQ(first->findChild<ui::Text*>("txt_name")->getString(), "寄件人9");
    EXPECT_EQ(first->findChild<ui::Text*>("txt_level")->getString(), "LV.4");
    EXPECT_EQ(first->findChild<ui::Text*>("txt_num")->getString(), "x20");
    EXPECT_EQ(first->findChild<Sprite*>("s_itemIcon")->getTextureName(), "GameEmailLayer/gecn_item_1.png");
    EXPECT_TRUE(offersReceive(first));
    GameEmailCellNode* last = layer->getRows().at(2);
    EXPECT_EQ(last->findChild<Sprite*>("s_itemIcon")->getTextureName(), "GameEmailLayer/gecn_item_2.png");
    EXPECT_TRUE(showsReceived(last));
    EXPECT_EQ(last->getContentSize().width, 1100);
}

TEST_F(GameEmailLayerTest, AnEmptyBoxShowsItsSignUntilAListArrivesWhileShown) {
    layer->setVisible(true);
    // The flag is raised by hand with no mail stored, which makes the next poll redraw from an
    // empty box.
    UserData::isUpdateEmail = true;  // a list that named no mail
    advance(0.6);
    EXPECT_TRUE(noEmailShown());
    EXPECT_TRUE(listView()->getItems().empty());

    lobby.send(0, mailList({{3, 0}, {4, 0}}));
    // The wait is on the rows, not on the flag, so it covers the decoding and the poll that draws
    // after it.
    ASSERT_TRUE(runUntil([&] { return layer->getRows().size() == 2; }, 5.0, 1.f / 30));
    EXPECT_FALSE(noEmailShown());
    EXPECT_EQ(rowIds(), (std::vector<int>{4, 3}));
}

TEST_F(GameEmailLayerTest, AListArrivingWhileHiddenWaitsForTheNextShowAndNothingPollsMeanwhile) {
    layer->setVisible(true);
    EXPECT_TRUE(polling());
    layer->setVisible(false);
    EXPECT_FALSE(polling());

    deliver({{1, 0}, {2, 0}});
    advance(2.0);
    EXPECT_TRUE(rowIds().empty());
    // The flag is the only memory that a list is waiting. It has to stay raised while the layer is
    // hidden, or the next show would have no reason to draw.
    EXPECT_TRUE(UserData::isUpdateEmail);

    layer->setVisible(true);
    EXPECT_EQ(rowIds(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(polling());
}

TEST_F(GameEmailLayerTest, RowsFollowTheMailCountBothWaysAndKeepTheirPlaces) {
    layer->setVisible(true);
    deliver({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    advance(0.6);
    ASSERT_EQ(rowIds(), (std::vector<int>{5, 4, 3, 2, 1}));
    GameEmailCellNode* firstRow = layer->getRows().at(0);

    // Mails leave the box only with a log-out; the next account has three.
    UserData::resetAll();
    // Three mails replace five, so two rows must go. The unreceived 23 and 21 come first and the
    // received 22 last, although 22 has a higher id than 21.
    deliver({{21, 0}, {22, 1}, {23, 0}});
    advance(0.6);
    EXPECT_EQ(rowIds(), (std::vector<int>{23, 21, 22}));
    EXPECT_EQ(listView()->getItems().size(), 3u);
    EXPECT_EQ(layer->getRows().at(0), firstRow) << "rows are refilled, not rebuilt";

    // There is no reset before this list, so its two mails join the three already stored and the
    // box grows to five rows.
    deliver({{24, 0}, {25, 0}});
    advance(0.6);
    EXPECT_EQ(rowIds(), (std::vector<int>{25, 24, 23, 21, 22}));
    EXPECT_EQ(listView()->getItems().size(), 5u);
}

TEST_F(GameEmailLayerTest, ReceivingAsksTheServerAndTheRowChangesOnlyWithTheNextList) {
    deliver({{12, 0, 1, 2}});
    layer->setVisible(true);
    GameEmailCellNode* row = layer->getRows().at(0);
    ASSERT_NE(row, nullptr);

    ASSERT_TRUE(testsupport::pressByName("btn_receive", row));
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/btnclick.mp3"}));
    // The request carries the id of the row that was pressed. Nothing else is sent until the
    // server answers.
    EXPECT_TRUE(lobby.expect(0, {"<#READ_MAIL#>", 12}));
    advance(0.6);
    // A poll has had time to run, yet the row still offers the button: pressing does not mark the
    // mail as received in advance.
    EXPECT_TRUE(offersReceive(row));

    lobby.send(0, {"<#READ_MAIL_OK#>", 12});
    // The server's OK does not change the row either. It makes the client ask for the list again,
    // and for the two other values below, which a received item may have changed.
    EXPECT_TRUE(expectFromMainThread({"<#GET_ALL_MAIL#>"}));
    EXPECT_TRUE(lobby.expect(0, {"<#EXPBALL_NUM#>"}));
    EXPECT_TRUE(lobby.expect(0, {"<#REF_MONEY#>"}));
    lobby.send(0, mailList({{12, 1, 1, 2}}));
    ASSERT_TRUE(runUntil([&] { return showsReceived(row); }, 5.0, 1.f / 30));
    // The row is the same object as before the press, so the pointer held since the start of the
    // test shows the new state.
    EXPECT_EQ(layer->getRows().at(0), row);
    EXPECT_TRUE(lobby.expectNothingMore(0));
}

TEST_F(GameEmailLayerTest, DeletingOnlyLogs) {
    deliver({{8, 0}});
    layer->setVisible(true);
    ASSERT_TRUE(testsupport::pressByName("btn_delete", layer->getRows().at(0)));
    EXPECT_TRUE(LogSink::contains("删除邮件"));
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/btnclick.mp3"}));
    // The frames give a request the chance to leave before the check that none was sent.
    runFrames(2);
    EXPECT_TRUE(lobby.expectNothingMore(0));
    EXPECT_EQ(rowIds(), (std::vector<int>{8}));
}

TEST_F(GameEmailLayerTest, AStateOtherThanReceivedOrNotKeepsTheRowsLook) {
    deliver({{12, 1}});
    layer->setVisible(true);
    GameEmailCellNode* row = layer->getRows().at(0);
    ASSERT_TRUE(showsReceived(row));

    // Both mails have the same state, so only the id orders them: 13 takes over the existing first
    // row and 12 moves to a new second one. Mail 12 is sent for the second time and is updated
    // under its id, not added again.
    deliver({{12, 2}, {13, 2}});
    advance(0.6);
    ASSERT_EQ(rowIds(), (std::vector<int>{13, 12}));
    EXPECT_EQ(layer->getRows().at(1)->getEmailState(), 2);
    // The refilled first row had shown mail 12 as received; a new row starts
    // as the designer file has it.
    EXPECT_TRUE(showsReceived(layer->getRows().at(0)));
    EXPECT_TRUE(offersReceive(layer->getRows().at(1)));
}

TEST_F(GameEmailLayerTest, AListCountOverTheBoundClosesTheLobbyAndTheShownMailsStay) {
    deliver({{1, 0}, {2, 1}});
    layer->setVisible(true);
    ASSERT_EQ(rowIds(), (std::vector<int>{1, 2}));

    // The message announces 5000 mails and carries none. The count alone is enough for the client
    // to drop the message and close the connection, before any stored mail is touched.
    lobby.send(0, {"<#GET_ALL_MAIL#>", 5000});
    ASSERT_TRUE(lobby.waitForClientClose(0));
    // Time for a poll passes first, so a wrongly raised flag would show up as changed rows.
    advance(0.6);
    EXPECT_TRUE(LogSink::contains("<#GET_ALL_MAIL#>")) << "the dropped message is named in the log";
    EXPECT_EQ(rowIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(UserData::gameEmailMap.size(), 2u);
    EXPECT_EQ(UserData::unreadEmailCount, 1);
}

TEST_F(GameEmailLayerTest, BackHidesTheBoxWithoutAClick) {
    layer->setVisible(true);
    // The back button goes the same way as any other hiding, so the poll stops with it. Unlike the
    // receive and delete buttons, it plays no sound.
    ASSERT_TRUE(testsupport::pressByName("btn_back", layer));
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(polling());
    EXPECT_TRUE(effects().empty());
}

}  // namespace
