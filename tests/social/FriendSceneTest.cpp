// The friends scene over a logged-in lobby connection: the scripted server's
// messages go through the real decoders, the player presses real touches and
// every request is checked byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FriendApplyCellNode.h"
#include "FriendCellNode.h"
#include "FriendInfoModel.h"
#include "FriendOrder.h"
#include "FriendScene.h"
#include "NotificationNames.h"
#include "RQSocketUtil.h"
#include "SocialViewTest.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "support/TouchHelper.h"

using namespace engine;
using testsupport::LobbyScript;
using testsupport::pressByName;
using testsupport::WireFields;

namespace {

LobbyScript::Player player(const std::string& id, const std::string& name) { return {id, name, "nopic", 3}; }

class FriendSceneTest : public socialtest::NamesChecked<socialtest::SocialViewTest> {
protected:
    // Logs in with `account`, then pushes the friends scene and takes its
    // first request.
    void open(const LobbyScript::Account& account) {
        ASSERT_TRUE(logIn(account));
        friends = FriendScene::create();
        ASSERT_NE(friends, nullptr);
        Director::getInstance()->pushScene(friends);
        runFrames(1);
        ASSERT_EQ(Director::getInstance()->getRunningScene(), friends);
        ASSERT_TRUE(lobby.expect(0, {"<#FRIEND_ONLINE#>"}));
    }
    // Sends `message`, then a diamond count as a marker, and runs frames until
    // the marker is stored and the redraws the message queued have run.
    void sendThenSettle(const WireFields& message) {
        static int marker = 1000;
        const int expected = ++marker;
        lobby.send(0, testsupport::concat({message, {"<#REF_MONEY#>", expected}}));
        ASSERT_TRUE(runUntil([&] { return UserData::money == expected; }));
        runFrames(2);
    }
    ui::ListView* list(const char* name) { return WidgetLookup::findAs<ui::ListView>(friends, name); }
    std::vector<std::string> friendRows() {
        std::vector<std::string> out;
        for (ui::Widget* row : list("lv_myFriends")->getItems()) {
            auto* cell = static_cast<FriendCellNode*>(row);
            out.push_back(cell->getFriendId() + ":" +
                          WidgetLookup::findAs<ui::Text>(cell, "txt_state")->getString());
        }
        return out;
    }
    std::vector<std::string> requestRows() {
        std::vector<std::string> out;
        for (ui::Widget* row : list("lv_applyList")->getItems()) {
            auto* cell = static_cast<FriendApplyCellNode*>(row);
            auto* sign = WidgetLookup::findAs<ui::Text>(cell, "txt_doResultSign");
            const bool buttons = WidgetLookup::find(cell, "btn_agree")->isVisible();
            out.push_back(cell->getFriendId() + ":" + (buttons ? std::string("?") : sign->getString()));
        }
        return out;
    }
    FriendApplyCellNode* requestRow(size_t i) {
        return static_cast<FriendApplyCellNode*>(list("lv_applyList")->getItem(static_cast<ssize_t>(i)));
    }
    size_t toasts(const std::string& picture) {
        size_t count = 0;
        for (Node* child : friends->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && sprite->getTextureName() == picture) ++count;
        }
        return count;
    }

    FriendScene* friends = nullptr;
};

TEST_F(FriendSceneTest, OneOnlineAskAtBuildThenEveryFiveSecondsOnlyWithFriendsAndNoneAfterBack) {
    open({});  // no friends
    advance(10.5);
    EXPECT_TRUE(lobby.expectNothingMore(0));

    sendThenSettle({"<#TEAM_FRIEND#>", 1, "1000001", "甲", "nopic", 2});
    advance(5.0);
    EXPECT_TRUE(lobby.expect(0, {"<#FRIEND_ONLINE#>"}));
    advance(5.0);
    EXPECT_TRUE(lobby.expect(0, {"<#FRIEND_ONLINE#>"}));

    ASSERT_TRUE(pressByName("btn_back", friends));
    runFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    advance(11.0);
    EXPECT_TRUE(lobby.expectNothingMore(0));
}

TEST_F(FriendSceneTest, FriendsListInStateOrderAndRedrawOnlyWhenAStateChanged) {
    LobbyScript::Account account;
    account.friends = {player("1000001", "a"), player("1000002", "b"), player("1000003", "c"),
                       player("1000004", "d"), player("1000005", "e")};
    open(account);
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"1000001:离线", "1000002:离线", "1000003:离线",
                                                      "1000004:离线", "1000005:离线"}));
    // States 3, 0, 1, 2 (and 1 again): online, in a team, in a game, offline;
    // equal states keep their id order.
    sendThenSettle({"<#IS_ONLINE#>", 5, "1000001", 3, "1000002", 0, "1000003", 1, "1000004", 2, "1000005", 1});
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"1000003:在线", "1000005:在线", "1000004:组队中",
                                                      "1000001:游戏中", "1000002:离线"}));
    auto* state = WidgetLookup::findAs<ui::Text>(list("lv_myFriends")->getItem(0), "txt_state");
    EXPECT_EQ(state->getTextColor(), Color4B(80, 239, 0, 255));

    // Unknown ids and unchanged states: nothing posted, nothing redrawn.
    LogSink::clear();
    sendThenSettle({"<#IS_ONLINE#>", 2, "9999999", 1, "1000003", 1});
    EXPECT_FALSE(LogSink::contains("接收到 刷新好友列表通知"));
    // A state outside 0 to 3 keeps the text the row showed.
    sendThenSettle({"<#IS_ONLINE#>", 1, "1000002", 7});
    EXPECT_EQ(friendRows().back(), "1000002:离线");
}

TEST_F(FriendSceneTest, RowsFollowTheFriendsBothWaysAndKeepNoRecord) {
    LobbyScript::Account account;
    account.friends = {player("1000001", "a"), player("1000002", "b")};
    open(account);
    ASSERT_EQ(list("lv_myFriends")->getItems().size(), 2u);
    FriendCellNode* first = static_cast<FriendCellNode*>(list("lv_myFriends")->getItem(0));

    // A friendship made without a request of ours adds the friend only.
    sendThenSettle({"<#AGREE_FRIEND#>", "1000003", "c", "nopic", 4, 1});
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"1000003:在线", "1000001:离线", "1000002:离线"}));
    EXPECT_EQ(list("lv_myFriends")->getItem(0), first);  // rows are refilled by place, not made anew
    EXPECT_TRUE(list("lv_applyList")->getItems().empty());

    // Another login replaces the records: the rows copied what they showed,
    // so freeing the old records under them is safe, and the surplus goes.
    UserData::resetAll();
    LobbyScript::Account again;
    again.userId = account.userId;
    again.friends = {player("1000009", "z")};
    sendThenSettle(LobbyScript::accountData(again));
    NotificationCenter::getInstance()->postNotification(NotificationNames::kRefreshFriendsList);
    runFrames(1);
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"1000009:离线"}));
    EXPECT_EQ(WidgetLookup::findAs<ui::Text>(list("lv_myFriends")->getItem(0), "txt_name")->getString(), "z");
}

TEST_F(FriendSceneTest, RequestsNewestFirstRefusedAtOnceAgreedOnlyWhenTheServerSays) {
    LobbyScript::Account account;
    account.requests = {{player("2000001", "old"), 1}, {player("2000002", "new"), 1}};
    open(account);
    ASSERT_TRUE(pressByName("btn_apply", friends));
    EXPECT_TRUE(list("lv_applyList")->isVisible());
    EXPECT_FALSE(list("lv_myFriends")->isVisible());
    EXPECT_EQ(requestRows(), (std::vector<std::string>{"2000002:?", "2000001:?"}));

    // Refuse the newest: the answer's bytes, and "拒绝" on the next frame.
    ASSERT_TRUE(pressByName("btn_refuse", requestRow(0)));
    EXPECT_TRUE(lobby.expect(0, {"<#IS_AGREE#>", "2000002", 0}));
    runFrames(1);
    EXPECT_EQ(requestRows(), (std::vector<std::string>{"2000002:拒绝", "2000001:?"}));

    // Agree to the older one: the bytes, then nothing until the server confirms.
    ASSERT_TRUE(pressByName("btn_agree", requestRow(1)));
    EXPECT_TRUE(lobby.expect(0, {"<#IS_AGREE#>", "2000001", 2}));
    runFrames(3);
    EXPECT_EQ(requestRows(), (std::vector<std::string>{"2000002:拒绝", "2000001:?"}));
    EXPECT_TRUE(list("lv_myFriends")->getItems().empty());
    sendThenSettle({"<#AGREE_FRIEND#>", "2000001", "old", "nopic", 3, 1});
    EXPECT_EQ(requestRows(), (std::vector<std::string>{"2000002:拒绝", "2000001:同意"}));
    EXPECT_EQ(friendRows(), (std::vector<std::string>{"2000001:在线"}));

    // The refused player asks again: the same row shows its buttons again.
    FriendApplyCellNode* refusedRow = requestRow(0);
    sendThenSettle({"<#ADD_FRIEND#>", "2000002", "new", "nopic", 3});
    EXPECT_EQ(requestRows(), (std::vector<std::string>{"2000002:?", "2000001:同意"}));
    EXPECT_EQ(requestRow(0), refusedRow);
    // A new player's request goes on top.
    sendThenSettle({"<#ADD_FRIEND#>", "2000003", "third", "nopic", 1});
    EXPECT_EQ(requestRows().front(), "2000003:?");
    EXPECT_EQ(requestRows().size(), 3u);
    EXPECT_EQ(effects().size(), 2u);  // the two answers clicked
}

TEST_F(FriendSceneTest, TheAddFriendDialogSendsOnlyRealIdsOfOthersAndToastsOnlyWhatWasWritten) {
    open({});
    auto* field = WidgetLookup::findAs<ui::TextField>(friends, "txt_friendid");
    Node* dialog = WidgetLookup::find(friends, "AddFriendLayer");
    struct Case {
        const char* id;
        bool sent;
    };
    const Case cases[] = {{"123456", false}, {"1234567", true}, {"u7", false}, {"狼人", false}, {"狼人杀", true}};
    for (const Case& c : cases) {
        field->setString("stale");
        ASSERT_TRUE(pressByName("btn_addFriend", friends));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(field->getString(), "");
        field->setString(c.id);
        const size_t before = toasts("commonImage/toast_sendSuccess.png");
        ASSERT_TRUE(pressByName("btn_apply", dialog));
        EXPECT_FALSE(dialog->isVisible()) << c.id;
        EXPECT_EQ(toasts("commonImage/toast_sendSuccess.png"), before + (c.sent ? 1 : 0)) << c.id;
        if (c.sent) {
            EXPECT_TRUE(lobby.expect(0, {"<#ADD_FRIEND#>", c.id}));
        }
    }
    EXPECT_TRUE(lobby.expectNothingMore(0));

    // The own id, long enough, is never sent.
    UserData::userID = "7654321";
    ASSERT_TRUE(pressByName("btn_addFriend", friends));
    field->setString("7654321");
    ASSERT_TRUE(pressByName("btn_apply", dialog));
    EXPECT_TRUE(lobby.expectNothingMore(0));

    // With the lobby down nothing is written, so nothing is toasted.
    RQSocketUtil::isCanConnect = false;
    RQSocketUtil::closeConnect();
    const size_t before = toasts("commonImage/toast_sendSuccess.png");
    ASSERT_TRUE(pressByName("btn_addFriend", friends));
    field->setString("1234567");
    ASSERT_TRUE(pressByName("btn_apply", dialog));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(toasts("commonImage/toast_sendSuccess.png"), before);

    // The close button only closes.
    ASSERT_TRUE(pressByName("btn_addFriend", friends));
    ASSERT_TRUE(pressByName("btn_close", dialog));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FriendSceneTest, ASceneGoneBeforeItsQueuedRedrawIsNeverTouched) {
    LobbyScript::Account account;
    account.friends = {player("1000001", "a")};
    open(account);
    // The notification arrives in the same frame as the pop takes effect: the
    // redraw it queues runs a frame later, after the scene was freed.
    Director::getInstance()->getScheduler()->performFunctionInMainThread([] {
        NotificationCenter::getInstance()->postNotification(NotificationNames::kRefreshFriendsList);
        NotificationCenter::getInstance()->postNotification(NotificationNames::kAddFriendApply);
    });
    ASSERT_TRUE(pressByName("btn_back", friends));
    friends = nullptr;
    LogSink::clear();
    runFrames(3);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    EXPECT_FALSE(LogSink::contains("接收到 刷新好友列表通知"));
}

TEST(FriendOrderTest, StatesOrderOnlineTeamGameThenOfflineAndTiesKeepTheirIds) {
    std::map<std::string, FriendInfoModel*> friends;
    std::vector<std::unique_ptr<FriendInfoModel>> records;
    const std::vector<std::pair<std::string, int>> input = {{"a", 0}, {"b", 3}, {"c", 1}, {"d", 0}, {"e", 2},
                                                            {"f", 1}, {"g", -1}, {"h", 3}};
    for (const auto& entry : input) {
        records.push_back(std::make_unique<FriendInfoModel>());
        records.back()->userId = entry.first;
        records.back()->state = entry.second;
        friends[entry.first] = records.back().get();
    }
    std::string order;
    for (FriendInfoModel* f : FriendOrder::sorted(friends)) order += f->userId;
    EXPECT_EQ(order, "gcfebhad");
}

}  // namespace
