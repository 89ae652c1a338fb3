// The lobby messages on a logged-in connection to the scripted lobby server:
// what each tag stores, what it posts and what it sends back, in order.
#include <gtest/gtest.h>

#include <functional>

#include "EmailInfoModel.h"
#include "engine/Engine.h"
#include "ExchangeRecordModel.h"
#include "FriendApplyInfoModel.h"
#include "FriendInfoModel.h"
#include "KZWeChatPayDataModel.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "RQSocketUtilBear.h"
#include "RQSocketUtilMain.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "support/LobbyScript.h"

using testsupport::LobbyScript;
using testsupport::ServerWire;
using testsupport::WireFields;

namespace {

// The notifications the log listens to. Posts are compared for equality with what a row expects,
// so a name that no row expects, such as NND_AliPayOrderInfoFail, still does its work: a stray
// post of it fails the row. A post whose name is missing here goes unnoticed, so a new
// notification has to be added to this list.
const std::vector<std::string> kNotifications = {
    "NND_RefreshUserInfo",
    "NND_RefreshZuanShiNumber",
    "NND_RefreshExperienceOrbNumber",
    "NND_getUserBuyExperienceOrbSuccess",
    "NND_getUserBuyExperienceOrbFail",
    "NND_RefreshUserExperience",
    "NND_RefreshUserShareSignInInfo",
    "NND_RefreshUserShareSignInSuccess",
    "NND_RefreshUserStageLevelInfo",
    "NND_RefreshTolvaBiNumberAndAlipayAccount",
    "NND_RefreshTolvaBiExchangeRecordList",
    "NND_RefreshUserGameEmail",
    "NND_RefreshReadUserEmailSuccess",
    "NND_RefreshReadUserEmailFail",
    "NND_SendEmailOfPresentExpBallSuccess",
    "NND_SendEmailOfPresentExpBallFail",
    "NND_RefreshBuyZuanShiNumber",
    "NND_WeChatPayOrderInfoSuccess",
    "NND_WeChatPayOrderInfoFail",
    "NND_AliPayOrderInfoSuccess",
    "NND_AliPayOrderInfoFail",
    "NND_PayConfirmSuccess",
    "NND_PayConfirmFail",
    "NND_AddFriendApply",
    "NND_RefreshFriendsList",
    "teamFriend",
    "NND_RefreshRankingList",
    "NND_RefreshFriendsRankingList",
    "NND_RefreshAchievementList",
    "NND_ApplyFromTeamAlert",
    "NND_AgreeApplyOfTeamAndGOTO",
    "NND_RefreshPlayerInfosOfTeam",
    "NND_TeamStartPiPei",
    "NND_TeamCancelPiPei",
    "NND_OutTeamFromTeam",
    "NND_GAMG_PerphetCheckUpResultInfo",
};

using Strings = std::vector<std::string>;

// One step of the long test below. The steps share one connection and the same UserData, which is
// not reset between them, so a row may build on what earlier rows stored. The two functions may be
// left out or null, and are then skipped.
struct Row {
    const char* name;
    std::vector<WireFields> messages;       // sent by the server, in order
    Strings posted;                         // "name" or "name:text"
    std::vector<WireFields> requests;       // what the client sends back, in order
    std::function<void()> before = nullptr; // main-thread state before the messages
    std::function<void(testsupport::NotificationLog&)> check = nullptr;
};

// Makes an entry that is already in a list when the message arrives. Its four fields are filled
// in, so that anything surviving from it would show up in the row's check.
UserInfoModel* player(const char* id, const char* name, int level) {
    auto* record = new UserInfoModel();
    record->userId = id;
    record->name = name;
    record->head = "nopic";
    record->level = level;
    return record;
}

// Makes a friend with a known state, which lets a row decide whether the state in the message
// counts as a change.
FriendInfoModel* buddy(const char* id, const char* name, int state) {
    auto* record = new FriendInfoModel();
    record->userId = id;
    record->name = name;
    record->state = state;
    return record;
}

// The order of the rows matters. The empty mail list counts the mails of the row before it, the
// friend rows follow "r9" from request to friend, and TEAM_MATCH_START depends on the room before
// it having lost its owner. Insert or move rows with that in mind.
std::vector<Row> rows() {
    // A full room message: the tag, twelve slots of four fields (id, name, head, level) and the
    // owner's slot, 1 + 48 + 1 = 50 fields. Slots 0 to 2 hold "t0" to "t2" with levels 10 to 12.
    const WireFields players12 = [] {
        WireFields f{"<#ROOM_INFO#>"};
        for (int i = 0; i < 12; ++i) {
            if (i < 3) {
                LobbyScript::appendPlayer(f, {"t" + std::to_string(i), "队员" + std::to_string(i), "nopic", 10 + i});
            } else {
                // An id of "no" marks a free slot. Its four fields are still sent, so the fields
                // after it keep their positions.
                LobbyScript::appendPlayer(f, {"no", "", "", 0});
            }
        }
        // The owner is given as a slot number, here the slot of "t2".
        f.emplace_back(2);
        return f;
    }();
    // A copy of the room above with two fields changed, to be applied after it.
    WireFields roomWithSlot1Free = players12;
    // Field 0 is the tag and slot 0 takes fields 1 to 4, so slot 1 begins at 5. Its name and level
    // stay on the wire, which shows that the id alone decides whether a slot is free.
    roomWithSlot1Free[1 + 4] = "no";  // slot 1's id
    roomWithSlot1Free.back() = testsupport::WireField(15);  // an owner outside the team

    // A row lists its name, messages, posts, requests, before and check; empty braces mean that
    // nothing may be posted or sent. Two rows have no check because the posts say enough.
    // IAP_BUY_OK sends 0 and then 60 and expects one post, so a zero amount is not announced.
    // INVIT_INFO has "&" inside its values, which must turn into spaces because the posted text
    // itself is joined with "&".
    return {
        // ---- Account ----
        {"NEW_USER", {{"<#NEW_USER#>"}}, {}, {}, nullptr, [](auto&) { EXPECT_TRUE(UserData::isNewUser); }},
        {"REGIN_OK", {{"<#REGIN_OK#>"}}, {}, {}, nullptr, [](auto&) { EXPECT_EQ(UserData::isReginOK, 1); }},
        {"REGIN_FALSE", {{"<#REGIN_FALSE#>"}}, {}, {}, nullptr, [](auto&) { EXPECT_EQ(UserData::isReginOK, 2); }},
        {"GONGGAO", {{"<#GONGGAO#>", 3, "http://notice.example/1.png"}}, {}, {}, nullptr,
         [](auto&) {
             EXPECT_TRUE(PlayerData::isAutoShowNotice);
             EXPECT_EQ(PlayerData::gameNoticeImageUrl, "http://notice.example/1.png");
         }},
        {"REWARD", {{"<#REWARD#>", 30}}, {}, {}, nullptr,
         [](auto&) { EXPECT_EQ(PlayerData::presentZuanShiNumber, 30); }},
        {"OK", {{"<#OK#>"}}, {}, {}, nullptr, [](auto&) { EXPECT_TRUE(engine::LogSink::contains("connecting!!!!!")); }},
        {"GAME_OK", {{"<#GAME_OK#>"}}, {}, {{"<#P_NAME#>", "u7"}}},
        {"keep-alive and unknown tags", {{"<#!#>"}, {"<#NO_SUCH_TAG#>"}}, {}, {}},
        // ---- Diamonds, experience, sharing and stage ----
        {"REF_MONEY", {{"<#REF_MONEY#>", 120}}, {"NND_RefreshZuanShiNumber"}, {}, nullptr,
         [](auto&) { EXPECT_EQ(UserData::money, 120); }},
        {"EXPBALL_NUM", {{"<#EXPBALL_NUM#>", 4}}, {"NND_RefreshExperienceOrbNumber"}, {}, nullptr,
         [](auto&) { EXPECT_EQ(UserData::experienceOrbNumber, 4); }},
        {"BUY_EXPBALL_OK", {{"<#BUY_EXPBALL_OK#>"}}, {"NND_getUserBuyExperienceOrbSuccess"},
         {{"<#EXPBALL_NUM#>"}, {"<#REF_MONEY#>"}}},
        {"BUY_EXPBALL_FALSE", {{"<#BUY_EXPBALL_FALSE#>"}}, {"NND_getUserBuyExperienceOrbFail"}, {}},
        {"USE_BALL_OK", {{"<#USE_BALL_OK#>"}}, {}, {{"<#EXPBALL_NUM#>"}, {"<#GET_EXP#>"}}},
        {"USE_BALL_FALSE", {{"<#USE_BALL_FALSE#>"}}, {}, {}},
        {"GET_EXP up", {{"<#GET_EXP#>", 500, 6}}, {"NND_RefreshUserExperience"}, {},
         [] { UserData::level = 5; },
         [](auto&) {
             EXPECT_EQ(UserData::exp, 500);
             EXPECT_EQ(UserData::level, 6);
             // The three outcomes of GET_EXP start here: a level above the stored one, 6 after 5,
             // raises the flag. The same level leaves the flag as it was, so a level-up not yet
             // shown is not lost, and a lower level clears it.
             EXPECT_TRUE(UserData::isUpLevel);
             EXPECT_TRUE(engine::LogSink::contains("获取经验和等级  500 , 6"));
         }},
        {"GET_EXP same level", {{"<#GET_EXP#>", 510, 6}}, {"NND_RefreshUserExperience"}, {},
         [] { UserData::level = 6; UserData::isUpLevel = false; },
         [](auto&) { EXPECT_FALSE(UserData::isUpLevel); }},
        {"GET_EXP same level keeps an unreported level-up", {{"<#GET_EXP#>", 520, 6}}, {"NND_RefreshUserExperience"},
         {}, [] { UserData::level = 6; UserData::isUpLevel = true; },
         [](auto&) { EXPECT_TRUE(UserData::isUpLevel); }},
        {"GET_EXP lower level", {{"<#GET_EXP#>", 10, 3}}, {"NND_RefreshUserExperience"}, {},
         [] { UserData::isUpLevel = true; },
         [](auto&) {
             // The stored level is still 6 from the rows before and the message says 3, so the
             // flag set beforehand is taken back.
             EXPECT_FALSE(UserData::isUpLevel);
             // The server's level is taken over even when it is lower.
             EXPECT_EQ(UserData::level, 3);
         }},
        {"GET_SHARE_DAY", {{"<#GET_SHARE_DAY#>", 3, 1}}, {"NND_RefreshUserShareSignInInfo"}, {}, nullptr,
         [](auto&) {
             EXPECT_EQ(UserData::shareDay, 3);
             // The 1 after the day count is read as true.
             EXPECT_TRUE(UserData::isShareToday);
         }},
        {"SHARE_SUCCESS", {{"<#SHARE_SUCCESS#>", 20}}, {"NND_RefreshUserShareSignInSuccess:20"},
         {{"<#GET_SHARE_DAY#>"}, {"<#REF_MONEY#>"}}},
        {"GET_PJ above the ordinary stages", {{"<#GET_PJ#>", 10, 2, 25}}, {"NND_RefreshUserStageLevelInfo"}, {},
         nullptr,
         [](auto&) {
             EXPECT_EQ(UserData::stageLv, 10);
             EXPECT_EQ(UserData::stageStar, 2);
             // The highest stage arrives as one number. 25 is above the ordinary stages and is
             // stored as stage 22 with 4 stars, which fits 25 - 21, while the current stage 10 and
             // its stars are stored as sent.
             EXPECT_EQ(UserData::stageLvMax, 22);
             EXPECT_EQ(UserData::stageStarMax, 4);
         }},
        {"GET_PJ within them", {{"<#GET_PJ#>", 11, 0, 21}}, {"NND_RefreshUserStageLevelInfo"}, {},
         [] { UserData::stageStarMax = 7; },
         [](auto&) {
             EXPECT_EQ(UserData::stageLvMax, 21);
             // 21 still counts as an ordinary stage: it is stored unchanged and the star value set
             // beforehand is left alone, not reset to 0.
             EXPECT_EQ(UserData::stageStarMax, 7);
         }},
        {"GET_TOLVABI", {{"<#GET_TOLVABI#>", "ali@example.com", 900}}, {"NND_RefreshTolvaBiNumberAndAlipayAccount"},
         {}, nullptr,
         [](auto&) {
             EXPECT_EQ(UserData::tradingAliAccount, "ali@example.com");
             EXPECT_EQ(UserData::tolvaBiCount, 900);
         }},
        {"TIXIAN_CHA replaces the records", {{"<#TIXIAN_CHA#>", 2, 41, "2024-05-01", 50, 1, 42, "2024-05-02", 100, 0}},
         {"NND_RefreshTolvaBiExchangeRecordList"}, {},
         [] {
             // Three old records against two new ones: appending would leave five, and overwriting
             // from the front would leave three.
             for (int i = 0; i < 3; ++i) UserData::exchangeRecordVector.pushBack(ExchangeRecordModel::create());
         },
         [](auto&) {
             ASSERT_EQ(UserData::exchangeRecordVector.size(), 2u);
             const ExchangeRecordModel* second = UserData::exchangeRecordVector.at(1);
             // The second record is the one examined, because its fields come out right only if
             // the first record took exactly its four.
             EXPECT_EQ(second->getRecordId(), 42);
             EXPECT_EQ(second->getRecordDate(), "2024-05-02");
             EXPECT_EQ(second->getRecordMoney(), 100);
             EXPECT_EQ(second->getRecordState(), 0);
         }},
        // ---- Mail ----
        {"GET_ALL_MAIL replaces the mails it names",
         {{"<#GET_ALL_MAIL#>", 2, 9, "s1", "Sam", "nopic", 4, 1, 3, 0, 5, "s2", "Sue", "h.png", 8, 2, 1, 1}},
         {"NND_RefreshUserGameEmail"}, {},
         [] {
             // Mail 5 is already stored as unread and gets replaced by the message. Mail 7, which
             // the message does not name, has to stay.
             auto* mail = EmailInfoModel::create();
             mail->setEmailId(5);
             mail->setState(0);
             UserData::gameEmailMap.insert(5, mail);
             auto* other = EmailInfoModel::create();
             other->setEmailId(7);
             UserData::gameEmailMap.insert(7, other);
             // Lowered so that the check sees the message raise it.
             UserData::isUpdateEmail = false;
         },
         [](auto&) {
             // The message names 9 before 5, but the keys come back in the order of the ids, with
             // the untouched 7 between them.
             EXPECT_EQ(UserData::gameEmailMap.keys(), (std::vector<int>{5, 7, 9}));
             // A mail is sent as id, user id, user name, head, level, item type, item count and
             // state, so mail 5 reads 5, "s2", "Sue", "h.png", 8, 2, 1, 1.
             const EmailInfoModel* five = UserData::gameEmailMap.at(5);
             EXPECT_EQ(five->getUserName(), "Sue");
             EXPECT_EQ(five->getUserHeadId(), "h.png");
             EXPECT_EQ(five->getUserLevel(), 8);
             EXPECT_EQ(five->getItemType(), 2);
             EXPECT_EQ(five->getItemCount(), 1);
             EXPECT_EQ(five->getState(), 1);
             EXPECT_EQ(UserData::gameEmailMap.at(9)->getUserId(), "s1");
             // Mail 9 came with state 0, which is unread, and mail 5 with state 1.
             EXPECT_EQ(UserData::unreadEmailCount, 1);
             EXPECT_TRUE(UserData::isUpdateEmail);
         }},
        {"GET_ALL_MAIL empty", {{"<#GET_ALL_MAIL#>", 0}}, {"NND_RefreshUserGameEmail"}, {},
         [] { UserData::isUpdateEmail = false; },
         [](auto&) {
             // The count covers the mails of the message, not those in the map: mail 9 is still
             // stored with state 0, yet an empty list gives 0.
             EXPECT_EQ(UserData::unreadEmailCount, 0);
             EXPECT_TRUE(UserData::isUpdateEmail);  // a list arrived: the mail view redraws
             // Mails 5, 7 and 9 from the row before; an empty list removes none of them.
             EXPECT_EQ(UserData::gameEmailMap.size(), 3u);
         }},
        {"READ_MAIL_OK", {{"<#READ_MAIL_OK#>", 12}}, {"NND_RefreshReadUserEmailSuccess:12"},
         {{"<#GET_ALL_MAIL#>"}, {"<#EXPBALL_NUM#>"}, {"<#REF_MONEY#>"}}},
        {"READ_MAIL_FAILD", {{"<#READ_MAIL_FAILD#>"}}, {"NND_RefreshReadUserEmailFail"}, {}},
        {"SEND_MAIL_OK", {{"<#SEND_MAIL_OK#>"}}, {"NND_SendEmailOfPresentExpBallSuccess"}, {{"<#EXPBALL_NUM#>"}}},
        {"SEND_MAIL_FAILD", {{"<#SEND_MAIL_FAILD#>"}}, {"NND_SendEmailOfPresentExpBallFail"}, {}},
        {"RECEIVE_MAIL", {{"<#RECEIVE_MAIL#>"}}, {}, {{"<#GET_ALL_MAIL#>"}}},
        // ---- Store and payment ----
        {"IAP_BUY_OK", {{"<#IAP_BUY_OK#>", 0}, {"<#IAP_BUY_OK#>", 60}}, {"NND_RefreshBuyZuanShiNumber:60"}, {}},
        {"IAP_BUY_ERR", {{"<#IAP_BUY_ERR#>"}}, {}, {}, nullptr,
         [](auto&) { EXPECT_TRUE(engine::LogSink::contains("验证IOS支付账单失败")); }},
        {"WECHAT_PAY", {{"<#WECHAT_PAY#>", "w1", "w2", "w3", "w4", "w5", "w6"}}, {"NND_WeChatPayOrderInfoSuccess:object"},
         {}, nullptr,
         [](testsupport::NotificationLog& log) {
             // The log notes this post as "object" in its text and keeps the object itself, which
             // is examined here.
             auto* order = dynamic_cast<KZWeChatPayDataModel*>(log.objects.at(0));
             // Stops this check before a null pointer is used, should the post carry some other
             // type.
             ASSERT_NE(order, nullptr);
             // The kit's call takes them as 1, 2, 5, 3, 6, 4.
             EXPECT_EQ(order->orderField1, "w1");
             EXPECT_EQ(order->orderField2, "w2");
             // The values are numbered by their place on the wire, so the fifth one belongs here
             // and a mix-up shows in the digit.
             EXPECT_EQ(order->orderField3, "w5");
             EXPECT_EQ(order->orderField4, "w3");
             EXPECT_EQ(order->orderField5, "w6");
             EXPECT_EQ(order->orderField6, "w4");
         }},
        {"WECHAT_PAY_ERROR", {{"<#WECHAT_PAY_ERROR#>"}}, {"NND_WeChatPayOrderInfoFail"}, {}},
        {"WECHAT_CONFIRM_OK", {{"<#WECHAT_CONFIRM_OK#>"}}, {"NND_PayConfirmSuccess"}, {{"<#REF_MONEY#>"}}},
        {"WECHAT_CONFIRM_FAILD", {{"<#WECHAT_CONFIRM_FAILD#>"}}, {"NND_PayConfirmFail"}, {}},
        {"ALI_PAI", {{"<#ALI_PAI#>", "biz=1&sign=x"}}, {"NND_AliPayOrderInfoSuccess:biz=1&sign=x"}, {}},
        {"ALI_CONFIRM_OK", {{"<#ALI_CONFIRM_OK#>"}}, {"NND_PayConfirmSuccess"}, {{"<#REF_MONEY#>"}}},
        // ---- Friends ----
        {"ADD_FRIEND from oneself", {{"<#ADD_FRIEND#>", "u7", "Me", "nopic", 5}}, {}, {}, nullptr,
         [](auto&) {
             // "u7" is the id of the logged-in user. A request from oneself is logged but neither
             // stored nor posted.
             EXPECT_TRUE(UserData::allFriendsApply.empty());
             EXPECT_TRUE(engine::LogSink::contains("不能添加自己为好友，添加的好友ID=u7,自己的id=u7"));
         }},
        {"ADD_FRIEND", {{"<#ADD_FRIEND#>", "r9", "Rex", "nopic", 3}}, {"NND_AddFriendApply"}, {}, nullptr,
         [](auto&) {
             ASSERT_EQ(UserData::allFriendsApply.size(), 1u);
             EXPECT_EQ(UserData::allFriendsApply[0]->name, "Rex");
             // The message carries no state; a new request starts as Pending.
             EXPECT_EQ(UserData::allFriendsApply[0]->state, FriendApplyInfoModel::Pending);
         }},
        {"ADD_FRIEND again after a refusal", {{"<#ADD_FRIEND#>", "r9", "Rex", "nopic", 3}}, {"NND_AddFriendApply"}, {},
         [] { UserData::allFriendsApply[0]->state = FriendApplyInfoModel::Refused; },
         [](auto&) {
             // The entry was set to Refused beforehand. A new request from the same id reopens it
             // instead of adding a second one.
             ASSERT_EQ(UserData::allFriendsApply.size(), 1u);
             EXPECT_EQ(UserData::allFriendsApply[0]->state, FriendApplyInfoModel::Pending);
         }},
        {"AGREE_FRIEND", {{"<#AGREE_FRIEND#>", "r9", "Rex", "nopic", 3, 1}},
         {"NND_RefreshFriendsList", "NND_AddFriendApply"}, {}, nullptr,
         [](auto&) {
             ASSERT_EQ(UserData::allFriends.count("r9"), 1u);
             EXPECT_EQ(UserData::allFriends["r9"]->state, 1);
             // One message does two things: it stores the friend with the state sent, and it
             // settles the request from the same id. That is why two notifications are expected,
             // the friends list first.
             EXPECT_EQ(UserData::allFriendsApply[0]->state, FriendApplyInfoModel::Agreed);
         }},
        {"AGREE_FRIEND of a friend", {{"<#AGREE_FRIEND#>", "r9", "Rexx", "new.png", 4, 0}},
         {"NND_RefreshFriendsList", "NND_AddFriendApply"}, {},
         [] { UserData::allFriendsApply[0]->state = FriendApplyInfoModel::Pending; },
         [](auto&) {
             // The message brings a new name and state 0 for "r9". The state is kept as well: the
             // next row sends 1 for "r9" and must post nothing, since that is no change.
             EXPECT_EQ(UserData::allFriends["r9"]->name, "Rex");  // kept
             // Put back to Pending beforehand, so Agreed can come only from this message.
             EXPECT_EQ(UserData::allFriendsApply[0]->state, FriendApplyInfoModel::Agreed);
         }},
        {"IS_ONLINE unchanged", {{"<#IS_ONLINE#>", 2, "r9", 1, "stranger", 3}}, {}, {}},
        {"IS_ONLINE changed", {{"<#IS_ONLINE#>", 3, "r9", 1, "f5", 2, "stranger", 3}}, {"NND_RefreshFriendsList"}, {},
         [] { UserData::storeFriend(buddy("f5", "Five", 0)); },
         [](auto&) {
             // "f5" was stored with state 0 and is the one friend whose state differs from the
             // message. A single change is enough for the list to be posted, and it is posted
             // once.
             EXPECT_EQ(UserData::allFriends["f5"]->state, 2);
             // A state for an unknown id is passed over and must not create a friend.
             EXPECT_EQ(UserData::allFriends.count("stranger"), 0u);
         }},
        {"TEAM_FRIEND", {{"<#TEAM_FRIEND#>", 2, "f5", "Five!", "nopic", 6, "f6", "Six", "nopic", 7}}, {"teamFriend"}, {},
         nullptr,
         [](auto&) {
             // Unlike AGREE_FRIEND, this message overwrites a friend who is already known: "Five"
             // becomes "Five!".
             EXPECT_EQ(UserData::allFriends["f5"]->name, "Five!");
             // "f6" was unknown until now and is added.
             EXPECT_EQ(UserData::allFriends["f6"]->level, 7);
         }},
        {"ALL_FRIEND and FRIEND_TYPE", {{"<#ALL_FRIEND#>"}, {"<#FRIEND_TYPE#>"}}, {}, {}},
        {"PAIHANG shorter than the stored list",
         {{"<#PAIHANG#>", 2, "k1", "King", "k1.png", 30, "k2", "Kim", "nopic", 29}}, {"NND_RefreshRankingList"}, {},
         [] {
             // One entry more than the message brings, so an entry left at the end would be
             // noticed.
             for (const char* id : {"o1", "o2", "o3"}) UserData::rankingListVector.push_back(player(id, "Old", 1));
         },
         [](auto&) {
             // The list shrinks to the announced count. The row after this one sends a count of
             // -3, which is treated as an empty list and still posted.
             ASSERT_EQ(UserData::rankingListVector.size(), 2u);
             EXPECT_EQ(UserData::rankingListVector[0]->userId, "k1");
             EXPECT_EQ(UserData::rankingListVector[0]->head, "k1.png");
             EXPECT_EQ(UserData::rankingListVector[1]->level, 29);
         }},
        {"PAIHANG with a negative count", {{"<#PAIHANG#>", -3}}, {"NND_RefreshRankingList"}, {}, nullptr,
         [](auto&) { EXPECT_TRUE(UserData::rankingListVector.empty()); }},
        {"F_PAIHANG", {{"<#F_PAIHANG#>", 2, "f5", "f5.png", "f6", "nopic"}}, {"NND_RefreshFriendsRankingList"}, {},
         [] {
             for (const char* id : {"o1", "o2", "o3"}) UserData::friendsRankingListVector.push_back(player(id, "Old", 9));
         },
         [](auto&) {
             ASSERT_EQ(UserData::friendsRankingListVector.size(), 2u);
             // This ranking sends an id and a head for each player and nothing else. Reusing the
             // old entry in this place would leave its name "Old" and level 9 visible.
             const UserInfoModel* first = UserData::friendsRankingListVector[0];
             EXPECT_EQ(first->userId, "f5");
             EXPECT_EQ(first->head, "f5.png");
             EXPECT_EQ(first->name, "");  // nothing of the player who held the place before
             EXPECT_EQ(first->level, 0);
         }},
        {"CHENGJIU", {{"<#CHENGJIU#>", 1, 3, 17}}, {"NND_RefreshAchievementList"}, {},
         [] { UserData::achievementListVector = {{1, 1}, {2, 2}, {3, 3}}; },
         [](auto&) {
             // The new list takes the place of the old one: achievements 1 and 2 are gone, and 3
             // appears once with its new value.
             EXPECT_EQ(UserData::achievementListVector, (std::vector<std::pair<int, int>>{{3, 17}}));
         }},
        // ---- Teams ----
        {"INVIT_INFO", {{"<#INVIT_INFO#>", 1, "u&1", "A&B", "http://h/x.png?a=1&b=2", 7}},
         {"NND_ApplyFromTeamAlert:u 1&A B&http://h/x.png?a=1 b=2&7&1&"}, {}},
        {"GOTO_TEAM", {{"<#GOTO_TEAM#>"}}, {"NND_AgreeApplyOfTeamAndGOTO"}, {}},
        {"ROOM_INFO", {players12}, {"NND_RefreshPlayerInfosOfTeam"}, {}, nullptr,
         [](auto&) {
             // Slots are numbered from 0, so slot 1 holds the second player sent.
             EXPECT_EQ(UserData::teamPlayer(1)->userId, "t1");
             EXPECT_EQ(UserData::teamPlayer(2)->name, "队员2");
             EXPECT_EQ(UserData::teamPlayer(2)->level, 12);
             // The id "no" is stored as an empty one, which is how a free slot is recognised.
             EXPECT_TRUE(UserData::teamPlayer(3)->userId.empty());
             EXPECT_EQ(UserData::houseOwnerOfTeam, 2);
             // The log line for slot 11, the last one, shows that the twelve slots were read to
             // the end.
             EXPECT_TRUE(engine::LogSink::contains("存在 无值 11"));
         }},
        {"ROOM_INFO emptying a slot", {roomWithSlot1Free}, {"NND_RefreshPlayerInfosOfTeam"}, {}, nullptr,
         [](auto&) {
             // The room before this one had put "t1" here. The id, name and level must go
             // together, although the name and level were sent again.
             EXPECT_TRUE(UserData::teamPlayer(1)->userId.empty());
             EXPECT_TRUE(UserData::teamPlayer(1)->name.empty());
             EXPECT_EQ(UserData::teamPlayer(1)->level, 0);
             // 15 is outside slots 0 to 11 and is stored as -1, meaning no owner. The row for
             // TEAM_MATCH_START builds on this: without an owner the start is posted, but no table
             // connection is opened.
             EXPECT_EQ(UserData::houseOwnerOfTeam, -1);
         }},
        {"REF_TEAM", {{"<#REF_TEAM#>"}}, {}, {{"<#REF_TEAM#>"}}},
        {"TEAM_MATCH_START without an owner", {{"<#TEAM_MATCH_START#>"}}, {"NND_TeamStartPiPei"}, {}, nullptr,
         [](auto&) { EXPECT_EQ(RQSocketUtilMain::state(), Connection::State::Closed); }},
        {"CANCEL_TEAM_MATCH with no table connection", {{"<#CANCEL_TEAM_MATCH#>"}}, {"NND_TeamCancelPiPei"}, {}},
        {"OUT_TEAM", {{"<#OUT_TEAM#>"}}, {"NND_OutTeamFromTeam"}, {}, nullptr,
         [](auto&) { EXPECT_TRUE(engine::LogSink::contains("我被踢掉了")); }},
        // ---- Standard table tags ----
        {"PROP_CHECK posts nothing here", {{"<#PROP_CHECK#>", 3, 1}, {"<#PROP_CHECK#>", 40, 2}}, {}, {},
         [] {
             // Both flags are lowered first, so that finding them true below is the work of these
             // messages.
             PlayerData::isUpdateIdentity = false;
             PlayerData::isActionFinish = false;
         },
         [](auto&) {
             // The entry comes from the first message, index 3 with value 1. The second, for index
             // 40, must leave it as it is and must not end the connection.
             EXPECT_EQ(PlayerData::playerIdentity[3], 1);
             EXPECT_TRUE(PlayerData::isUpdateIdentity);
             EXPECT_TRUE(PlayerData::isActionFinish);
         }},
        {"GAME_BEGIN", {{"<#GAME_BEGIN#>", 77}}, {}, {}, nullptr,
         [](auto&) {
             // The number in the message becomes the room id, and the game counts as entered from
             // then on.
             EXPECT_EQ(PlayerData::roomID, 77);
             EXPECT_TRUE(PlayerData::isEnterGame);
         }},
        {"gift and snatch tags are unknown here",
         {{"<#RENG_DJ#>"}, {"<#CLEAN#>"}, {"<#RECON_DJ#>"}, {"<#ZUANSHI_BUZU#>"}, {"<#IDENTITY_Q#>"},
          {"<#SELECT_IDENTITY#>"}, {"<#SNATCH_IDENTITY#>"}},
         {}, {},
         [] { PlayerData::isEnterSnatchIdStage = false; },
         [](auto&) {
             // The seven tags come without fields and have no effect on this connection, so the
             // flag lowered beforehand stays down. The messages behind them are still read in
             // step, or the row would not reach its end mark.
             EXPECT_FALSE(PlayerData::isEnterSnatchIdStage);
             EXPECT_EQ(PlayerData::receivedGiftContainer.size(), 0u);
         }},
    };
}

}  // namespace

// An empty fixture like LobbyConnectionTest, with the scripted lobby server and logIn() taken from
// the base.
class LobbyMessagesTest : public testsupport::LobbyServerTest {};

// Every row takes the same path: prepare the state, send its messages and an end mark in one
// piece, wait for the mark, then compare the posts, the requests sent back and the stored data.
TEST_F(LobbyMessagesTest, EachTagStoresPostsAndAnswersInOrder) {
    ASSERT_TRUE(logIn());
    // Registered after the login, so the posts of the login are not in it.
    testsupport::NotificationLog log(kNotifications);
    // Raised before each use, so the first row waits for 1001 and no row can be satisfied by the
    // mark of an earlier one.
    int sentinel = 1000;
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        if (row.before) row.before();
        // Cleared after before() has run, so that posts from the preparation do not count for the
        // row.
        log.clear();
        std::string bytes;
        for (const WireFields& message : row.messages) bytes += ServerWire::encode(message);
        // "<#MATCH_NUM#>" after the row: once it is stored, the row has been
        // read and applied whole and its answers written.
        bytes += ServerWire::encode({"<#MATCH_NUM#>", ++sentinel});
        // The row and its mark go out together, and since one connection keeps its order, the mark
        // cannot overtake the row.
        lobby.sendRaw(0, bytes);
        ASSERT_TRUE(runUntil([&] { return PlayerData::matchingNumber == sentinel; }));
        // Compares names, texts, order and number, so a missing, doubled or additional post fails.
        EXPECT_EQ(log.posts, row.posted);
        for (const WireFields& request : row.requests) EXPECT_TRUE(lobby.expect(0, request));
        // Nothing else was sent in between.
        NetContral::sendFinishGuide();
        // If the client had sent something the row does not list, that would arrive before this
        // request and be found in its place.
        EXPECT_TRUE(lobby.expect(0, {"<#FINISH_GUIDE#>"}));
        // Runs last, when the row's messages are known to have been applied. An ASSERT inside it
        // ends this check alone, and the loop goes on with the next row.
        if (row.check) row.check(log);
    }
    // No row may have ended the connection, neither the unknown tags nor the negative count.
    EXPECT_TRUE(RQSocketUtil::isConnected());
}

// Follows a team match from the lobby's start message to the table server and back, once for the
// standard and once for the bear table. The chosen rules decide which of the two connections is
// opened.
TEST_F(LobbyMessagesTest, TeamMatchingStartsAndStopsTheChosenTableWithTheOwnersTeamGreeting) {
    ASSERT_TRUE(logIn());
    WireFields room{"<#ROOM_INFO#>"};
    // Slot 2 alone is taken, and the next line names it as the owner's slot, so "owner9" is the id
    // expected in the greeting.
    for (int i = 0; i < 12; ++i) LobbyScript::appendPlayer(room, {i == 2 ? "owner9" : "no", "O", "nopic", 1});
    room.emplace_back(2);
    // Not waited for: the start messages follow on the same connection and are read after it.
    lobby.send(0, room);

    // What differs between the two tables. The port is a reference to the client's own setting, so
    // assigning to it redirects the client, even through a const Table.
    struct Table {
        const char* name;
        int rules;
        unsigned short& port;
        std::function<bool()> connected;
        std::function<void()> close;
    };
    const Table tables[] = {
        {"standard", LocalStateData::RULES_STANDARD_12, NetContral::gamePort, [] { return RQSocketUtilMain::isConnected(); },
         [] { RQSocketUtilMain::closeConnect(); }},
        {"bear", LocalStateData::RULES_BEAR_12, NetContralForBearGame::gamePort,
         [] { return RQSocketUtilBear::isConnected(); }, [] { RQSocketUtilBear::closeConnect(); }},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        // A fresh server for each table, so its first connection is number 0 in both rounds.
        testsupport::ScriptedServer table;
        const unsigned short savedPort = t.port;
        // The setting is a static shared with other tests, which is why the old value is kept and
        // restored at the end of the round.
        t.port = table.port();
        testsupport::NotificationLog log({"NND_TeamStartPiPei", "NND_TeamCancelPiPei"});
        // A rule set without team matching opens nothing; the start is still posted.
        LocalStateData::setupGameRulesOfNoArena(LocalStateData::RULES_STANDARD_6);
        lobby.send(0, {"<#TEAM_MATCH_START#>"});
        // Waits for the first start to be handled before the rules change, since the rules in
        // force at that moment decide what is opened.
        ASSERT_TRUE(runUntil([&] { return log.posts.size() == 1; }));

        LocalStateData::setupGameRulesOfNoArena(t.rules);
        lobby.send(0, {"<#TEAM_MATCH_START#>"});
        // The post and the connection are both awaited, because the post alone also comes when no
        // table is opened.
        ASSERT_TRUE(runUntil([&] { return log.posts.size() == 2 && t.connected(); }));
        // The greeting carries the user's own id and then the id of the team's owner.
        EXPECT_TRUE(table.expect(0, {"<#TEAM_MATCH_BEGIN#>", "u7", "owner9"}));

        lobby.send(0, {"<#CANCEL_TEAM_MATCH#>"});
        ASSERT_TRUE(runUntil([&] { return log.posts.size() == 3; }));
        // The table is told that matching has ended before the client closes the connection.
        EXPECT_TRUE(table.expect(0, {"<#MATCH_END#>"}));
        EXPECT_TRUE(table.waitForClientClose(0));
        EXPECT_EQ(log.posts, (Strings{"NND_TeamStartPiPei", "NND_TeamStartPiPei", "NND_TeamCancelPiPei"}));
        // Two starts but one socket: the one under RULES_STANDARD_6 did not reach this table.
        EXPECT_EQ(table.connectionCount(), 1u);
        // Leaves this table's connection closed before its server goes out of scope and the next
        // round begins.
        t.close();
        t.port = savedPort;
    }
}
