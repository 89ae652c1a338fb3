// The lobby messages of account and login: the login answer, registration,
// notices, the account data, rewards.
#include "LobbyMessages.h"

#include <utility>

#include "FriendInfoModel.h"
#include "LobbyMessageHelpers.h"
#include "NotificationNames.h"
#include "PayData.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "UserData.h"
#include "WireMessage.h"
#include "engine/Log.h"

namespace {

using namespace LobbyMessageHelpers;
using Self = LobbyMessages;

// Zero means the login was refused: the failure is logged and no stored value changes. Any other
// number is followed by the user id and the guide flag.
void loginResult(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int ok = in.readInt();
    if (ok == 0) {
        logOnly(out, "登陆失败!");
        return;
    }
    std::string userId = in.readString();
    const bool guideDone = in.readBool();
    // The reply must be built before the next statement, which moves userId into the lambda and
    // leaves the local string without its text.
    out.reply = WireMessage("<#READ_MESSAGE#>").putString(userId).bytes();
    out.apply = [userId = std::move(userId), guideDone] {
        UserData::userID = userId;
        PlayerData::isCompleteNoviceGuide = guideDone;
        engine::log("登陆成功!");
    };
}

void newUser(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] { UserData::isNewUser = true; };
}

void registered(WireReader&, const SessionInfo&, DecodedMessage& out) {
    // isReginOK takes 1 for an accepted registration and 2 for a refused one (registerRefused).
    out.apply = [] { UserData::isReginOK = 1; };
}

void registerRefused(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] { UserData::isReginOK = 2; };
}

// Only stores the two values; no notification is posted, so a view finds them when it next looks.
void notice(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const bool autoShow = in.readBool();
    std::string url = in.readString();
    out.apply = [autoShow, url = std::move(url)] {
        PlayerData::isAutoShowNotice = autoShow;
        PlayerData::gameNoticeImageUrl = url;
    };
}

// Holds the whole message between the receive thread, which fills it, and the main thread, which
// copies it into the global state. The members stand in wire order except that the products come
// first as an array.
struct AccountData {
    std::string products[6];
    std::string userId;
    std::string userName;
    int level = 0;
    int exp = 0;
    int score = 0;
    std::string head;
    int money = 0;
    std::string wechatName;
    int counters[14] = {};
    std::vector<Player> friends;
    std::vector<std::pair<Player, int>> requests;
};

// The reads must follow the order in which the server writes the fields, since nothing in the code
// here names a field on the wire. A read added, dropped or moved shifts the meaning of the ones
// after it.
void accountData(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    AccountData a;
    for (std::string& product : a.products) product = in.readString();
    a.userId = in.readString();
    a.userName = in.readString();
    a.level = in.readInt();
    a.exp = in.readInt();
    a.score = in.readInt();
    a.head = in.readString();
    a.money = in.readInt();
    a.wechatName = in.readString();
    for (int& counter : a.counters) counter = in.readInt();
    a.friends = readPlayers(in);
    const int requests = in.readCount();
    // The ok() test ends the loop after a failed read, so a count larger than the data behind it
    // does not keep the loop running.
    for (int i = 0; i < requests && in.ok(); ++i) {
        Player p = Self::readPlayer(in);
        const int state = in.readInt();
        a.requests.emplace_back(std::move(p), state);
    }
    out.apply = [a = std::move(a)] {
        // Position links the wire to the globals: the first product read, products[0], goes to
        // productID_1 and the sixth to productID_6.
        std::string* products[6] = {&PayData::productID_1, &PayData::productID_2, &PayData::productID_3,
                                    &PayData::productID_4, &PayData::productID_5, &PayData::productID_6};
        for (int i = 0; i < 6; ++i) *products[i] = a.products[i];
        UserData::userID = a.userId;
        UserData::userName = a.userName;
        UserData::level = a.level;
        UserData::exp = a.exp;
        UserData::scorePaiWei = a.score;
        UserData::userHeadID = a.head;
        UserData::money = a.money;
        UserData::wechetName = a.wechatName;
        // Same order as on the wire, in pairs of a count and its wins: counters[0] is playCount,
        // counters[1] playWinCount, counters[4] useManCount, counters[5] useManWinCount. Swapping
        // two entries would still compile but show one figure as another, and the length must stay
        // 14 to match AccountData.
        int* counters[14] = {&UserData::playCount,         &UserData::playWinCount,      &UserData::useWorfCount,
                             &UserData::useWorfWinCount,   &UserData::useManCount,       &UserData::useManWinCount,
                             &UserData::useHunterCount,    &UserData::useHunterWinCount, &UserData::usePorpCount,
                             &UserData::usePorpWinCount,   &UserData::useWarlockCount,   &UserData::useWarlockWinCount,
                             &UserData::useGuardCount,     &UserData::useGuardWinCount};
        for (int i = 0; i < 14; ++i) *counters[i] = a.counters[i];
        // The message carries no online state for friends, so they start Offline until an
        // <#IS_ONLINE#> message reports otherwise.
        for (const Player& p : a.friends) UserData::storeFriend(newFriend(p, FriendInfoModel::Offline));
        for (const auto& request : a.requests) storeFriendApply(request.first, request.second);
        // Comes after the stores above, so that EnterGame and the observers of the notification
        // find the new account's values.
        PlayerData::EnterGame();
        post(NotificationNames::kRefreshUserInfo);
        RQSocketUtil::isCanConnect = true;
    };
}

void reward(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int diamonds = in.readInt();
    out.apply = [diamonds] { PlayerData::presentZuanShiNumber = diamonds; };
}

void gameOk(WireReader&, const SessionInfo&, DecodedMessage& out) {
    // The id is read inside apply because UserData is changed on the main thread. Putting the
    // answer in out.reply instead would read it on the receive thread while it may be changing.
    out.apply = [] { RQSocketUtil::sendMessage(WireMessage("<#P_NAME#>").putString(UserData::userID)); };
}

}  // namespace

// Two of these handlers answer the server in different ways: loginResult fills the reply that the
// receive thread writes, while gameOk sends through RQSocketUtil once the main thread runs its
// apply.
void LobbyMessages::addAccountTags(TableMessageDecoder& d) {
    d.set("<#GAME_OK#>", gameOk);
    d.set("<#LOGIN_RES#>", loginResult);
    d.set("<#NEW_USER#>", newUser);
    d.set("<#REGIN_OK#>", registered);
    d.set("<#REGIN_FALSE#>", registerRefused);
    d.set("<#GONGGAO#>", notice);
    d.set("<#READ_MESSAGE#>", accountData);
    d.set("<#REWARD#>", reward);
}
