// Every lobby request's bytes on the open lobby connection.
#include <gtest/gtest.h>

#include <functional>

#include "NetContral.h"
#include "RQSocketUtil.h"
#include "UserData.h"
#include "support/LobbyScript.h"

using testsupport::WireFields;

// Sends the lobby requests one after another over a single logged-in connection and compares what
// the scripted server receives with the expected fields. A table pairs a deferred call with its
// tag and fields, and a loop runs the rows once the login has succeeded. All rows share one byte
// stream, so a request that wrote too much or too little would also disturb the rows after it. The
// last checks cover a call that must write nothing and the number of connections used.
class LobbyRequestsTest : public testsupport::LobbyServerTest {};

TEST_F(LobbyRequestsTest, EachRequestIsItsTagThenItsFieldsInOrderAndAnEmptyTextIsTheLengthZero) {
    // The call is held in a std::function, so building the table sends nothing; a request goes out
    // only when the loop invokes it after the login. The name serves only the failure message.
    struct Request {
        const char* name;
        std::function<void()> call;
        // Expected fields in sending order, texts and integers mixed: inviteFriendIntoTeam("f3",
        // 10) must arrive as the tag, then the text f3, then the integer 10.
        WireFields wire;
    };
    // Where u7 is expected although the call does not pass it, as in reConnectToLogin or
    // sendReceipt, the id comes from state held outside the call. The "sendStr with its length"
    // row passes 16 because that tag is exactly 16 characters long.
    const Request requests[] = {
        {"firstReadMessage", [] { NetContral::firstReadMessage("u9"); }, {"<#READ_MESSAGE#>", "u9"}},
        {"reConnectToLogin", [] { NetContral::reConnectToLogin(); }, {"<#READ_MESSAGE#>", "u7"}},
        {"requestZuanshiNumber", [] { NetContral::requestZuanshiNumber(); }, {"<#REF_MONEY#>"}},
        {"requestExpBallNumber", [] { NetContral::requestExpBallNumber(); }, {"<#EXPBALL_NUM#>"}},
        {"sendBuyExpBall", [] { NetContral::sendBuyExpBall(1); }, {"<#BUY_EXPBALL#>", 1}},
        {"sendUseExpBall", [] { NetContral::sendUseExpBall(); }, {"<#USE_EXPBALL#>"}},
        {"requestUserExperience", [] { NetContral::requestUserExperience(); }, {"<#GET_EXP#>"}},
        {"requestUserShareSignIn", [] { NetContral::requestUserShareSignIn(); }, {"<#GET_SHARE_DAY#>"}},
        {"sendUserShareSuccess", [] { NetContral::sendUserShareSuccess(); }, {"<#SHARE_SUCCESS#>"}},
        {"requestUserStageLevelInfo", [] { NetContral::requestUserStageLevelInfo(); }, {"<#GET_PJ#>"}},
        {"changePlayerHead", [] { NetContral::changePlayerHead("cph_head_3.png"); },
         {"<#CHANGE_HEADIMG#>", "cph_head_3.png"}},
        {"sendRequestRankingList", [] { NetContral::sendRequestRankingList(); }, {"<#PAIHANG#>"}},
        {"sendRequestFriendsRankingList", [] { NetContral::sendRequestFriendsRankingList(); }, {"<#F_PAIHANG#>"}},
        {"sendRequestAchievementList", [] { NetContral::sendRequestAchievementList(); }, {"<#CHENGJIU#>"}},
        {"sendAddFriend", [] { NetContral::sendAddFriend("f3"); }, {"<#ADD_FRIEND#>", "f3"}},
        {"inviteFriendIntoTeam", [] { NetContral::inviteFriendIntoTeam("f3", 10); }, {"<#INVIT_F#>", "f3", 10}},
        {"sendUserAcceptInvitation", [] { NetContral::sendUserAcceptInvitation("f4"); }, {"<#AGREE_TEAM#>", "f4"}},
        {"requestEmailList", [] { NetContral::requestEmailList(); }, {"<#GET_ALL_MAIL#>"}},
        {"requsetReadEmail", [] { NetContral::requsetReadEmail(12); }, {"<#READ_MAIL#>", 12}},
        {"sendEmailToPresentExpBall", [] { NetContral::sendEmailToPresentExpBall("f5"); },
         {"<#GIVE_EXP_BALL#>", "f5"}},
        {"requestWeChatPayOrderInfo", [] { NetContral::requestWeChatPayOrderInfo("com.x.d60"); },
         {"<#WECHAT_PAY#>", "u7", "com.x.d60"}},
        {"requestWeChatPaySuccessToGetZuanShi", [] { NetContral::requestWeChatPaySuccessToGetZuanShi("com.x.d60"); },
         {"<#WECHAT_CONFIRM#>", "u7", "com.x.d60"}},
        {"requestAlipayOrderInfo with an empty product", [] { NetContral::requestAlipayOrderInfo(""); },
         {"<#ALI_PAI#>", "u7", ""}},
        {"requestAlipaySuccessToGetZuanShi", [] { NetContral::requestAlipaySuccessToGetZuanShi("p2"); },
         {"<#ALI_PAI_CONFIRM#>", "u7", "p2"}},
        {"sendReceipt", [] { NetContral::sendReceipt("receipt", ""); }, {"<#IAPC#>", "u7", "receipt", ""}},
        {"requestTolvaBiInfo", [] { NetContral::requestTolvaBiInfo(); }, {"<#GET_TOLVABI#>"}},
        {"requestExchangeRMB", [] { NetContral::requestExchangeRMB(5000); }, {"<#TIXIAN#>", 5000}},
        {"bindingAlipayAccount", [] { NetContral::bindingAlipayAccount("ali@example.com", "王五"); },
         {"<#BAND_ZFB#>", "ali@example.com", "王五"}},
        {"requestExchangeRecord", [] { NetContral::requestExchangeRecord(); }, {"<#TIXIAN_CHA#>"}},
        // What the friends, team-room and menu views send.
        {"sendFriendApplyAnswer", [] { NetContral::sendFriendApplyAnswer("r1", 2); }, {"<#IS_AGREE#>", "r1", 2}},
        {"requestFriendsOnline", [] { NetContral::requestFriendsOnline(); }, {"<#FRIEND_ONLINE#>"}},
        {"sendEnterTeam", [] { NetContral::sendEnterTeam(); }, {"<#ENTER_TEAM#>"}},
        {"sendTeamMatch", [] { NetContral::sendTeamMatch(); }, {"<#TEAM_MATCH#>"}},
        {"sendCancelTeamMatch", [] { NetContral::sendCancelTeamMatch(); }, {"<#CANCEL_TEAM_MATCH#>"}},
        {"sendOutTeam", [] { NetContral::sendOutTeam("u7"); }, {"<#OUT_TEAM#>", "u7"}},
        {"requestTeamRoom", [] { NetContral::requestTeamRoom(); }, {"<#REF_TEAM#>"}},
        {"sendFinishGuide", [] { NetContral::sendFinishGuide(); }, {"<#FINISH_GUIDE#>"}},
        // The socket client's own field writers.
        {"sendStr with its length", [] { RQSocketUtil::sendStr("<#FINISH_GUIDE#>", 16); }, {"<#FINISH_GUIDE#>"}},
        {"sendStr of nothing", [] { RQSocketUtil::sendStr("", 0); }, {""}},
        {"sendString of an empty text", [] { RQSocketUtil::sendString(""); }, {""}},
        {"sendInt", [] { RQSocketUtil::sendInt(-20); }, {-20}},
    };
    // The rows need an open lobby connection, so a failed login ends the test here instead of
    // failing row after row.
    ASSERT_TRUE(logIn());
    for (const Request& request : requests) {
        request.call();
        // The 0 selects the first connection. EXPECT lets the remaining rows run after a mismatch,
        // and the name tells which row failed.
        EXPECT_TRUE(lobby.expect(0, request.wire)) << request.name;
    }
    // A negative length is a caller's mistake and writes nothing.
    RQSocketUtil::sendStr("abc", -1);
    // Writing nothing cannot be seen directly, so a known request follows: had the -1 call written
    // a length or any characters, they would arrive ahead of this tag and the comparison would
    // fail.
    NetContral::requestZuanshiNumber();
    EXPECT_TRUE(lobby.expect(0, {"<#REF_MONEY#>"}));
    // No row may open a connection of its own; that includes reConnectToLogin, which only sends on
    // the open one.
    EXPECT_EQ(lobby.connectionCount(), 1u);
}
