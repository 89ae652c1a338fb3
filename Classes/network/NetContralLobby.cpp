// The lobby half of NetContral: the player's requests to the login and lobby
// server, each written whole on the lobby connection (RQSocketUtil).

#include "NetContral.h"
#include "RQSocketUtil.h"
#include "UserData.h"
#include "WireMessage.h"
#include "engine/Log.h"

std::string NetContral::loginIp = "127.0.0.1";
// The lobby has a port of its own, apart from the tables' 59022 and 59023.
unsigned short NetContral::loginPort = 59021;
std::function<bool(const WireMessage&)> NetContral::lobbySender;

namespace {

// Named apart from the table half's send(), which writes on the table
// connection.
bool lobbySend(const WireMessage& message) {
    // An empty std::function tests false, so without a hook the message goes to the lobby
    // connection. The hook replaces only this write: sendLogin still opens the connection before
    // it comes here.
    if (NetContral::lobbySender) return NetContral::lobbySender(message);
    return RQSocketUtil::sendMessage(message);
}

// For requests that are a tag without fields. The result is dropped, so the caller does not learn
// whether the request was written.
void lobbyTag(const char* tag) { lobbySend(WireMessage(tag)); }

// A login request opens the connection first, on the caller's thread; without
// a connection it writes nothing.
bool sendLogin(const WireMessage& message) {
    // Blocks the caller until the connection is there or the attempt fails. A false from sendLogin
    // can thus mean either no connection or a failed write.
    if (!RQSocketUtil::shortCon(NetContral::loginIp, NetContral::loginPort)) return false;
    return lobbySend(message);
}

// Puts the user id right behind the tag and returns the message, so that the caller can add its
// own fields after it. The id is read at the time of the call, so UserData::userID must be set by
// then.
WireMessage withUserId(const char* tag) {
    WireMessage message(tag);
    message.putString(UserData::userID);
    return message;
}

}  // namespace

// ---- Login and account ----
// The credentials are never logged.

void NetContral::loginGame(const std::string& token, const std::string& openId) {
    // The chained calls set the order of the fields on the wire, so swapping them would give the
    // server the open id as the token.
    sendLogin(WireMessage("<#LOGIN#>").putString(token).putString(openId));
}

void NetContral::loginGame_t() { sendLogin(WireMessage("<#T_LOGIN#>")); }

void NetContral::loginGameWithYJSDK(const std::string& a, const std::string& b, const std::string& c,
                                    const std::string& d) {
    engine::log("易接SDK 渠道登录");
    // The second log line appears only when the request was really written, and neither line
    // contains any of the four texts.
    if (sendLogin(WireMessage("<#LOGIN_YIJIE#>").putString(b).putString(a).putString(c).putString(d))) {
        engine::log("登录发送");
    }
}

void NetContral::loginGameWithMI(const std::string& id) {
    engine::log("小米账号登录");
    sendLogin(WireMessage("<#MI_LOGIN#>").putString(id));
}

void NetContral::reginUser(const std::string& name) {
    sendLogin(WireMessage("<#REGIN_USER#>").putString(name));
}

void NetContral::reConnectToLogin() {
    // Goes out on the connection that is already open; unlike the login requests, firstReadMessage
    // does not open one. With isCanConnect false nothing is written.
    if (RQSocketUtil::isCanConnect) firstReadMessage(UserData::userID);
}

// ---- Requests on the open connection ----

void NetContral::firstReadMessage(const std::string& userId) { lobbySend(WireMessage("<#READ_MESSAGE#>").putString(userId)); }

// Also called from apply steps after a purchase or a payment, because those messages do not carry
// the new balance.
void NetContral::requestZuanshiNumber() { lobbyTag("<#REF_MONEY#>"); }
void NetContral::requestExpBallNumber() { lobbyTag("<#EXPBALL_NUM#>"); }
// The count is sent as given, without a range check here. The orb count on show changes only after
// "<#BUY_EXPBALL_OK#>", when orbBought asks for it.
void NetContral::sendBuyExpBall(int count) { lobbySend(WireMessage("<#BUY_EXPBALL#>").putInt(count)); }
// Changes nothing locally: on "<#USE_BALL_OK#>" the receive thread asks for the new orb count and
// experience.
void NetContral::sendUseExpBall() { lobbyTag("<#USE_EXPBALL#>"); }
void NetContral::requestUserExperience() { lobbyTag("<#GET_EXP#>"); }
void NetContral::requestUserShareSignIn() { lobbyTag("<#GET_SHARE_DAY#>"); }
void NetContral::sendUserShareSuccess() { lobbyTag("<#SHARE_SUCCESS#>"); }
void NetContral::requestUserStageLevelInfo() { lobbyTag("<#GET_PJ#>"); }
void NetContral::changePlayerHead(const std::string& head) { lobbySend(WireMessage("<#CHANGE_HEADIMG#>").putString(head)); }
void NetContral::sendRequestRankingList() { lobbyTag("<#PAIHANG#>"); }
void NetContral::sendRequestFriendsRankingList() { lobbyTag("<#F_PAIHANG#>"); }
void NetContral::sendRequestAchievementList() { lobbyTag("<#CHENGJIU#>"); }
// Passes on the result of the write, which the other requests on the open connection drop. True
// says that the request went out, not that the friend was added.
bool NetContral::sendAddFriend(const std::string& id) { return lobbySend(WireMessage("<#ADD_FRIEND#>").putString(id)); }

void NetContral::inviteFriendIntoTeam(const std::string& id, int rules) {
    lobbySend(WireMessage("<#INVIT_F#>").putString(id).putInt(rules));
}

void NetContral::sendUserAcceptInvitation(const std::string& id) { lobbySend(WireMessage("<#AGREE_TEAM#>").putString(id)); }
void NetContral::requestEmailList() { lobbyTag("<#GET_ALL_MAIL#>"); }
void NetContral::requsetReadEmail(int id) { lobbySend(WireMessage("<#READ_MAIL#>").putInt(id)); }

void NetContral::sendEmailToPresentExpBall(const std::string& id) {
    lobbySend(WireMessage("<#GIVE_EXP_BALL#>").putString(id));
}

void NetContral::requestWeChatPayOrderInfo(const std::string& product) {
    // withUserId has already put the id in, so the product follows it as the second field.
    lobbySend(withUserId("<#WECHAT_PAY#>").putString(product));
}

void NetContral::requestWeChatPaySuccessToGetZuanShi(const std::string& product) {
    // Grants nothing by itself. The balance is asked for again only when the server answers
    // "<#WECHAT_CONFIRM_OK#>".
    lobbySend(withUserId("<#WECHAT_CONFIRM#>").putString(product));
}

void NetContral::requestAlipayOrderInfo(const std::string& product) { lobbySend(withUserId("<#ALI_PAI#>").putString(product)); }

void NetContral::requestAlipaySuccessToGetZuanShi(const std::string& product) {
    lobbySend(withUserId("<#ALI_PAI_CONFIRM#>").putString(product));
}

void NetContral::sendReceipt(const std::string& a, const std::string& b) {
    // Gives the fields user id, a, b. The answer is "<#IAP_BUY_OK#>" with the diamonds bought, or
    // "<#IAP_BUY_ERR#>".
    lobbySend(withUserId("<#IAPC#>").putString(a).putString(b));
}

void NetContral::requestTolvaBiInfo() { lobbyTag("<#GET_TOLVABI#>"); }
void NetContral::requestExchangeRMB(int amount) { lobbySend(WireMessage("<#TIXIAN#>").putInt(amount)); }

void NetContral::bindingAlipayAccount(const std::string& a, const std::string& b) {
    lobbySend(WireMessage("<#BAND_ZFB#>").putString(a).putString(b));
}

// The answer holds the full list and replaces UserData::exchangeRecordVector, so asking twice does
// not double the records.
void NetContral::requestExchangeRecord() { lobbyTag("<#TIXIAN_CHA#>"); }

// ---- Requests that the friends, team and menu views write ----

void NetContral::sendFriendApplyAnswer(const std::string& id, int answer) {
    // The answer is written unchecked, so the caller must keep to the two values that the header
    // names.
    lobbySend(WireMessage("<#IS_AGREE#>").putString(id).putInt(answer));
}

void NetContral::requestFriendsOnline() { lobbyTag("<#FRIEND_ONLINE#>"); }
void NetContral::sendEnterTeam() { lobbyTag("<#ENTER_TEAM#>"); }
// Only asks for the search. The table connection is opened later, when "<#TEAM_MATCH_START#>"
// arrives and teamMatchStarted runs.
void NetContral::sendTeamMatch() { lobbyTag("<#TEAM_MATCH#>"); }
// Leaves the table connection open for now; teamMatchCancelled closes it when the server's answer
// has come.
void NetContral::sendCancelTeamMatch() { lobbyTag("<#CANCEL_TEAM_MATCH#>"); }
void NetContral::sendOutTeam(const std::string& id) { lobbySend(WireMessage("<#OUT_TEAM#>").putString(id)); }
// The same request that the receive thread writes by itself when the server sends "<#REF_TEAM#>".
void NetContral::requestTeamRoom() { lobbyTag("<#REF_TEAM#>"); }
void NetContral::sendFinishGuide() { lobbyTag("<#FINISH_GUIDE#>"); }
