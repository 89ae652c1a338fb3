#pragma once

#include <functional>
#include <string>

#include "RQSocketUtilMain.h"
#include "TableRequestFacade.h"

class WireMessage;

// Request facade of the login/lobby connection and of the standard 12-seat
// table connection. Static operations only. Its table half writes on
// RQSocketUtilMain and opens and closes that connection for matching and
// rejoining; the other table requests come from TableRequestFacade.
class NetContral : public TableRequestFacade<RQSocketUtilMain> {
public:
    // Kept for the launch sequence: the login/lobby connection opens with the
    // first login request, so there is nothing to do here.
    static void connectToLoginServer();

    // ---- Table half ----
    static std::string gameIp;
    static unsigned short gamePort;  // 59022

    // true: connects on a thread of its own and greets with "<#MATCH_BEGIN#>";
    // false: when connected, "<#MATCH_END#>" and a close; while still
    // connecting, the attempt is abandoned; when closed, nothing.
    static void isMatchingGames(bool on);
    // Team matching, greeting "<#TEAM_MATCH_BEGIN#>", user id, team text.
    static void matchGamesTeam(const std::string& team);
    // Rejoin a running game, greeting "<#RE_CONNECT_2#>", room id, user id.
    static void reConnectGame();

    // ---- Lobby half ----
    // Requests to the login and lobby server on RQSocketUtil, each one whole
    // message; without a connection they are dropped, never queued. Called on
    // the main thread unless noted.
    static std::string loginIp;
    static unsigned short loginPort;  // 59021

    // Where lobby requests go. Unset: the lobby connection. Tests that decode
    // without a server set it to record the requests instead.
    static std::function<bool(const WireMessage&)> lobbySender;

    // Login and account: each opens the lobby connection first, on the
    // caller's thread (bounded by the connect timeout), and writes nothing
    // when it cannot be opened. The answer is "<#LOGIN_RES#>". No credential
    // is ever logged.
    static void loginGame(const std::string& token, const std::string& openId);  // "<#LOGIN#>"
    static void loginGame_t();                                                   // "<#T_LOGIN#>"
    // "<#LOGIN_YIJIE#>" b, a, c, d: the second argument first.
    static void loginGameWithYJSDK(const std::string& a, const std::string& b, const std::string& c,
                                   const std::string& d);
    static void loginGameWithMI(const std::string& id);  // "<#MI_LOGIN#>"
    static void reginUser(const std::string& name);      // "<#REGIN_USER#>"
    // After the lobby reconnect: asks for the account data again, unless the
    // player has logged out meanwhile.
    static void reConnectToLogin();

    // Requests on the open connection (tag, then the fields in this order).
    static void firstReadMessage(const std::string& userId);  // "<#READ_MESSAGE#>" id
    static void requestZuanshiNumber();                       // "<#REF_MONEY#>"
    static void requestExpBallNumber();                       // "<#EXPBALL_NUM#>"
    static void sendBuyExpBall(int count);                    // "<#BUY_EXPBALL#>" count
    static void sendUseExpBall();                             // "<#USE_EXPBALL#>"
    static void requestUserExperience();                      // "<#GET_EXP#>"
    static void requestUserShareSignIn();                     // "<#GET_SHARE_DAY#>"
    static void sendUserShareSuccess();                       // "<#SHARE_SUCCESS#>"
    static void requestUserStageLevelInfo();                  // "<#GET_PJ#>"
    static void changePlayerHead(const std::string& head);    // "<#CHANGE_HEADIMG#>" head
    static void sendRequestRankingList();                     // "<#PAIHANG#>"
    static void sendRequestFriendsRankingList();              // "<#F_PAIHANG#>"
    static void sendRequestAchievementList();                 // "<#CHENGJIU#>"
    // "<#ADD_FRIEND#>" id; true when the request was written.
    static bool sendAddFriend(const std::string& id);
    static void inviteFriendIntoTeam(const std::string& id, int rules);  // "<#INVIT_F#>" id, rules
    static void sendUserAcceptInvitation(const std::string& id);         // "<#AGREE_TEAM#>" inviter id
    static void requestEmailList();                                      // "<#GET_ALL_MAIL#>"
    static void requsetReadEmail(int id);                                // "<#READ_MAIL#>" mail id
    static void sendEmailToPresentExpBall(const std::string& id);        // "<#GIVE_EXP_BALL#>" friend id
    // The payment requests carry the user id, then the product id.
    static void requestWeChatPayOrderInfo(const std::string& product);            // "<#WECHAT_PAY#>"
    static void requestWeChatPaySuccessToGetZuanShi(const std::string& product);  // "<#WECHAT_CONFIRM#>"
    static void requestAlipayOrderInfo(const std::string& product);               // "<#ALI_PAI#>"
    static void requestAlipaySuccessToGetZuanShi(const std::string& product);     // "<#ALI_PAI_CONFIRM#>"
    static void sendReceipt(const std::string& a, const std::string& b);          // "<#IAPC#>" user id, a, b
    static void requestTolvaBiInfo();                                 // "<#GET_TOLVABI#>"
    static void requestExchangeRMB(int amount);                       // "<#TIXIAN#>" amount
    static void bindingAlipayAccount(const std::string& a, const std::string& b);  // "<#BAND_ZFB#>" a, b
    static void requestExchangeRecord();                              // "<#TIXIAN_CHA#>"

    // Requests of the friends, team-room and menu views.
    // "<#IS_AGREE#>" the requesting player's id, 2 agrees or 0 refuses.
    static void sendFriendApplyAnswer(const std::string& id, int answer);
    static void requestFriendsOnline();  // "<#FRIEND_ONLINE#>"
    static void sendEnterTeam();         // "<#ENTER_TEAM#>"
    static void sendTeamMatch();         // "<#TEAM_MATCH#>"
    static void sendCancelTeamMatch();   // "<#CANCEL_TEAM_MATCH#>"
    // "<#OUT_TEAM#>" a removed member's id, or the own id to leave.
    static void sendOutTeam(const std::string& id);
    static void requestTeamRoom();  // "<#REF_TEAM#>"
    static void sendFinishGuide();  // "<#FINISH_GUIDE#>"
};
