#include "LobbyMessages.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "EmailInfoModel.h"
#include "ExchangeRecordModel.h"
#include "FriendApplyInfoModel.h"
#include "FriendInfoModel.h"
#include "KZWeChatPayDataModel.h"
#include "LocalStateData.h"
#include "NetContral.h"
#include "NetContralForBearGame.h"
#include "NotificationNames.h"
#include "PayData.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "StandardTableMessages.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "WireMessage.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"

namespace {

using Self = LobbyMessages;
using Player = LobbyMessages::PlayerFields;

void post(const char* name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

engine::String* numberText(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return engine::String::create(text);
}

void postOnly(DecodedMessage& out, const char* name) {
    out.apply = [name] { post(name); };
}

void logOnly(DecodedMessage& out, const char* text) {
    out.apply = [text] { engine::log("%s", text); };
}

// A request that the receive thread writes at once, after the message.
void replyWith(DecodedMessage& out, std::initializer_list<const char*> tags) {
    for (const char* tag : tags) out.reply += WireMessage(tag).bytes();
}

std::vector<Player> readPlayers(WireReader& in) {
    std::vector<Player> players;
    const int count = in.readCount();
    for (int i = 0; i < count && in.ok(); ++i) players.push_back(Self::readPlayer(in));
    return players;
}

FriendInfoModel* newFriend(const Player& p, int state) {
    auto* record = new FriendInfoModel();
    record->userId = p.id;
    record->name = p.name;
    record->head = p.head;
    record->level = p.level;
    record->state = state;
    return record;
}

FriendApplyInfoModel* findFriendApply(const std::string& id) {
    for (FriendApplyInfoModel* request : UserData::allFriendsApply) {
        if (request->userId == id) return request;
    }
    return nullptr;
}

// A request of an id already listed takes the new values in its place, so a
// list that the server sends again (after every reconnection) shows each
// request once.
void storeFriendApply(const Player& p, int state) {
    FriendApplyInfoModel* request = findFriendApply(p.id);
    if (!request) {
        request = new FriendApplyInfoModel();
        UserData::allFriendsApply.push_back(request);
    }
    request->userId = p.id;
    request->name = p.name;
    request->head = p.head;
    request->level = p.level;
    request->state = state;
}

// The stored list takes the new length: records past its end are freed.
void trimPlayers(std::vector<UserInfoModel*>& list, size_t size) {
    while (list.size() > size) {
        delete list.back();
        list.pop_back();
    }
}

UserInfoModel* playerAt(std::vector<UserInfoModel*>& list, size_t i) {
    if (i < list.size()) return list[i];
    list.push_back(new UserInfoModel());
    return list.back();
}

// ---- Account and login ----

void loginResult(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int ok = in.readInt();
    if (ok == 0) {
        logOnly(out, "登陆失败!");
        return;
    }
    std::string userId = in.readString();
    const bool guideDone = in.readBool();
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
    out.apply = [] { UserData::isReginOK = 1; };
}

void registerRefused(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] { UserData::isReginOK = 2; };
}

void notice(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const bool autoShow = in.readBool();
    std::string url = in.readString();
    out.apply = [autoShow, url = std::move(url)] {
        PlayerData::isAutoShowNotice = autoShow;
        PlayerData::gameNoticeImageUrl = url;
    };
}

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
    for (int i = 0; i < requests && in.ok(); ++i) {
        Player p = Self::readPlayer(in);
        const int state = in.readInt();
        a.requests.emplace_back(std::move(p), state);
    }
    out.apply = [a = std::move(a)] {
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
        int* counters[14] = {&UserData::playCount,         &UserData::playWinCount,      &UserData::useWorfCount,
                             &UserData::useWorfWinCount,   &UserData::useManCount,       &UserData::useManWinCount,
                             &UserData::useHunterCount,    &UserData::useHunterWinCount, &UserData::usePorpCount,
                             &UserData::usePorpWinCount,   &UserData::useWarlockCount,   &UserData::useWarlockWinCount,
                             &UserData::useGuardCount,     &UserData::useGuardWinCount};
        for (int i = 0; i < 14; ++i) *counters[i] = a.counters[i];
        for (const Player& p : a.friends) UserData::storeFriend(newFriend(p, FriendInfoModel::Offline));
        for (const auto& request : a.requests) storeFriendApply(request.first, request.second);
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
    out.apply = [] { RQSocketUtil::sendMessage(WireMessage("<#P_NAME#>").putString(UserData::userID)); };
}

// ---- Diamonds, experience, sharing and stage ----

void diamonds(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int money = in.readInt();
    out.apply = [money] {
        UserData::money = money;
        post(NotificationNames::kRefreshZuanShiNumber);
    };
}

void orbCount(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int orbs = in.readInt();
    out.apply = [orbs] {
        UserData::experienceOrbNumber = orbs;
        post(NotificationNames::kRefreshExperienceOrbNumber);
    };
}

void orbBought(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        post(NotificationNames::kGetUserBuyExperienceOrbSuccess);
        NetContral::requestExpBallNumber();
        NetContral::requestZuanshiNumber();
    };
}

void orbNotBought(WireReader&, const SessionInfo&, DecodedMessage& out) {
    postOnly(out, NotificationNames::kGetUserBuyExperienceOrbFail);
}

void orbUsed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    replyWith(out, {"<#EXPBALL_NUM#>", "<#GET_EXP#>"});
}

void orbNotUsed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    logOnly(out, "使用经验球失败");
}

void experience(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int exp = in.readInt();
    const int level = in.readInt();
    out.apply = [exp, level] {
        const bool levelledUp = level > UserData::level;
        UserData::exp = exp;
        UserData::level = level;
        UserData::isUpLevel = levelledUp;
        engine::log("获取经验和等级  %d , %d", exp, level);
        post(NotificationNames::kRefreshUserExperience);
    };
}

void shareDays(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int days = in.readInt();
    const bool today = in.readBool();
    out.apply = [days, today] {
        UserData::shareDay = days;
        UserData::isShareToday = today;
        post(NotificationNames::kRefreshUserShareSignInInfo);
    };
}

void shared(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int rewarded = in.readInt();
    replyWith(out, {"<#GET_SHARE_DAY#>", "<#REF_MONEY#>"});
    out.apply = [rewarded] { post(NotificationNames::kRefreshUserShareSignInSuccess, numberText(rewarded)); };
}

void stage(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int level = in.readInt();
    const int stars = in.readInt();
    const int best = in.readInt();
    out.apply = [level, stars, best] {
        Self::storeStage(level, stars, best);
        engine::log("接收到段位信息  段位等级 :%d  星数:%d   历史最高等级:%d  最高星数:%d", UserData::stageLv,
                    UserData::stageStar, UserData::stageLvMax, UserData::stageStarMax);
        post(NotificationNames::kRefreshUserStageLevelInfo);
    };
}

void premiumCurrency(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::string account = in.readString();
    const int coins = in.readInt();
    out.apply = [account = std::move(account), coins] {
        UserData::tradingAliAccount = account;
        UserData::tolvaBiCount = coins;
        post(NotificationNames::kRefreshTolvaBiNumberAndAlipayAccount);
    };
}

struct ExchangeEntry {
    int id = 0;
    std::string date;
    int amount = 0;
    int state = 0;
};

void exchangeRecords(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<ExchangeEntry> entries;
    const int count = in.readCount();
    for (int i = 0; i < count && in.ok(); ++i) {
        ExchangeEntry e;
        e.id = in.readInt();
        e.date = in.readString();
        e.amount = in.readInt();
        e.state = in.readInt();
        entries.push_back(std::move(e));
    }
    out.apply = [entries = std::move(entries)] {
        UserData::exchangeRecordVector.clear();
        for (const ExchangeEntry& e : entries) {
            ExchangeRecordModel* record = ExchangeRecordModel::create();
            if (!record) continue;
            record->setRecordId(e.id);
            record->setRecordDate(e.date);
            record->setRecordMoney(e.amount);
            record->setRecordState(e.state);
            UserData::exchangeRecordVector.pushBack(record);
        }
        post(NotificationNames::kRefreshTolvaBiExchangeRecordList);
    };
}

// ---- Mail ----

struct MailEntry {
    int id = 0;
    Player sender;
    int itemType = 0;
    int itemCount = 0;
    int state = 0;
};

// Mails never leave the box while the player stays logged in: a list replaces
// the mails it names. The unread count is that of the list, and the mail view
// is told to redraw whenever a list arrives.
void mailList(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<MailEntry> mails;
    const int count = in.readCount();
    for (int i = 0; i < count && in.ok(); ++i) {
        MailEntry m;
        m.id = in.readInt();
        m.sender.id = in.readString();
        m.sender.name = in.readString();
        m.sender.head = in.readString();
        m.sender.level = in.readInt();
        m.itemType = in.readInt();
        m.itemCount = in.readInt();
        m.state = in.readInt();
        mails.push_back(std::move(m));
    }
    out.apply = [mails = std::move(mails)] {
        std::set<int> named;  // a list that names a mail twice counts it once, as it stands last
        for (const MailEntry& m : mails) {
            EmailInfoModel* mail = EmailInfoModel::create();
            if (!mail) continue;
            mail->setEmailId(m.id);
            mail->setUserId(m.sender.id);
            mail->setUserName(m.sender.name);
            mail->setUserHeadId(m.sender.head);
            mail->setUserLevel(m.sender.level);
            mail->setItemType(m.itemType);
            mail->setItemCount(m.itemCount);
            mail->setState(m.state);
            UserData::gameEmailMap.insert(mail->getEmailId(), mail);
            named.insert(m.id);
        }
        UserData::unreadEmailCount = 0;
        for (int id : named) {
            const auto stored = UserData::gameEmailMap.find(id);
            if (stored != UserData::gameEmailMap.end() && stored->second->getState() == 0) ++UserData::unreadEmailCount;
        }
        UserData::isUpdateEmail = true;
        post(NotificationNames::kRefreshUserGameEmail);
    };
}

void mailRead(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int id = in.readInt();
    out.apply = [id] {
        NetContral::requestEmailList();
        NetContral::requestExpBallNumber();
        NetContral::requestZuanshiNumber();
        post(NotificationNames::kRefreshReadUserEmailSuccess, numberText(id));
    };
}

void mailNotRead(WireReader&, const SessionInfo&, DecodedMessage& out) {
    postOnly(out, NotificationNames::kRefreshReadUserEmailFail);
}

void orbPresented(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        post(NotificationNames::kSendEmailOfPresentExpBallSuccess);
        NetContral::requestExpBallNumber();
    };
}

void orbNotPresented(WireReader&, const SessionInfo&, DecodedMessage& out) {
    postOnly(out, NotificationNames::kSendEmailOfPresentExpBallFail);
}

void newMail(WireReader&, const SessionInfo&, DecodedMessage& out) { replyWith(out, {"<#GET_ALL_MAIL#>"}); }

// ---- Store and payment ----

void storeReceiptChecked(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int bought = in.readInt();
    out.apply = [bought] {
        engine::log("验证IOS支付账单成功 购买了 == %d 钻石", bought);
        if (bought > 0) post(NotificationNames::kRefreshBuyZuanShiNumber, numberText(bought));
    };
}

void storeReceiptRefused(WireReader&, const SessionInfo&, DecodedMessage& out) {
    logOnly(out, " 验证IOS支付账单失败");
}

void wechatOrder(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::string w[6];
    for (std::string& text : w) text = in.readString();
    out.apply = [w1 = w[0], w2 = w[1], w3 = w[2], w4 = w[3], w5 = w[4], w6 = w[5]] {
        engine::log(" 微信支付返回支付账单");
        KZWeChatPayDataModel* order = KZWeChatPayDataModel::createModel();
        if (!order) return;
        // The kit takes the received texts in the order 1, 2, 5, 3, 6, 4.
        order->orderField1 = w1;
        order->orderField2 = w2;
        order->orderField4 = w3;
        order->orderField6 = w4;
        order->orderField3 = w5;
        order->orderField5 = w6;
        post(NotificationNames::kWeChatPayOrderInfoSuccess, order);
    };
}

void wechatOrderRefused(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log(" 微信支付获取订单失败");
        post(NotificationNames::kWeChatPayOrderInfoFail);
    };
}

void wechatConfirmed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log(" 微信支付成功后发放钻石成功");
        post(NotificationNames::kPayConfirmSuccess);
        NetContral::requestZuanshiNumber();
    };
}

void wechatNotConfirmed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log(" 微信支付成功后发放钻石失败");
        post(NotificationNames::kPayConfirmFail);
    };
}

void alipayOrder(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::string order = in.readString();
    out.apply = [order = std::move(order)] { post(NotificationNames::kAliPayOrderInfoSuccess, engine::String::create(order)); };
}

void alipayConfirmed(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log(" 支付宝发放钻石成功");
        post(NotificationNames::kPayConfirmSuccess);
        NetContral::requestZuanshiNumber();
    };
}

// ---- Friends ----

void friendApply(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    Player p = Self::readPlayer(in);
    out.apply = [p = std::move(p)] {
        if (p.id == UserData::userID) {
            engine::log("不能添加自己为好友，添加的好友ID=%s,自己的id=%s", p.id.c_str(), UserData::userID.c_str());
            return;
        }
        if (FriendApplyInfoModel* request = findFriendApply(p.id)) {
            request->state = FriendApplyInfoModel::Pending;
        } else {
            storeFriendApply(p, FriendApplyInfoModel::Pending);
        }
        post(NotificationNames::kAddFriendApply);
    };
}

void friendAgreed(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    Player p = Self::readPlayer(in);
    const int online = in.readInt();
    out.apply = [p = std::move(p), online] {
        if (UserData::allFriends.count(p.id) == 0) UserData::storeFriend(newFriend(p, online));
        if (FriendApplyInfoModel* request = findFriendApply(p.id)) request->state = FriendApplyInfoModel::Agreed;
        post(NotificationNames::kRefreshFriendsList);
        post(NotificationNames::kAddFriendApply);
    };
}

void onlineStates(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<std::pair<std::string, int>> states;
    const int count = in.readCount();
    for (int i = 0; i < count && in.ok(); ++i) {
        std::string id = in.readString();
        const int state = in.readInt();
        states.emplace_back(std::move(id), state);
    }
    out.apply = [states = std::move(states)] {
        bool changed = false;
        for (const auto& entry : states) {
            auto found = UserData::allFriends.find(entry.first);
            if (found == UserData::allFriends.end() || found->second->state == entry.second) continue;
            found->second->state = entry.second;
            changed = true;
        }
        if (changed) post(NotificationNames::kRefreshFriendsList);
    };
}

void teamFriends(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<Player> friends = readPlayers(in);
    out.apply = [friends = std::move(friends)] {
        for (const Player& p : friends) UserData::storeFriend(newFriend(p, FriendInfoModel::Offline));
        post("teamFriend");
    };
}

void ignored(WireReader&, const SessionInfo&, DecodedMessage&) {}

void ranking(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<Player> players = readPlayers(in);
    out.apply = [players = std::move(players)] {
        auto& list = UserData::rankingListVector;
        trimPlayers(list, players.size());
        for (size_t i = 0; i < players.size(); ++i) {
            UserInfoModel* record = playerAt(list, i);
            record->userId = players[i].id;
            record->name = players[i].name;
            record->head = players[i].head;
            record->level = players[i].level;
        }
        post(NotificationNames::kRefreshRankingList);
    };
}

// The friends' ranking carries only ids and heads: an entry keeps no name or
// level of the player who held its place before.
void friendsRanking(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<std::pair<std::string, std::string>> entries;
    const int count = in.readCount();
    for (int i = 0; i < count && in.ok(); ++i) {
        std::string id = in.readString();
        std::string head = in.readString();
        entries.emplace_back(std::move(id), std::move(head));
    }
    out.apply = [entries = std::move(entries)] {
        auto& list = UserData::friendsRankingListVector;
        trimPlayers(list, entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            UserInfoModel* record = playerAt(list, i);
            record->reset();
            record->userId = entries[i].first;
            record->head = entries[i].second;
        }
        post(NotificationNames::kRefreshFriendsRankingList);
    };
}

void achievements(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<std::pair<int, int>> pairs;
    const int count = in.readCount();
    for (int i = 0; i < count && in.ok(); ++i) {
        const int kind = in.readInt();
        const int wins = in.readInt();
        pairs.emplace_back(kind, wins);
    }
    out.apply = [pairs = std::move(pairs)] {
        UserData::achievementListVector = pairs;
        post(NotificationNames::kRefreshAchievementList);
    };
}

// ---- Teams ----

void invitation(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int rules = in.readInt();
    Player inviter = Self::readPlayer(in);
    out.apply = [text = Self::invitationText(inviter, rules)] {
        post(NotificationNames::kApplyFromTeamAlert, engine::String::create(text));
    };
}

void gotoTeam(WireReader&, const SessionInfo&, DecodedMessage& out) { postOnly(out, NotificationNames::kAgreeApplyOfTeamAndGOTO); }

void teamRoom(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<Player> slots;
    for (int i = 0; i < UserData::TEAM_SLOT_COUNT; ++i) slots.push_back(Self::readPlayer(in));
    const int owner = in.readInt();
    out.apply = [slots = std::move(slots), owner] {
        for (int i = 0; i < UserData::TEAM_SLOT_COUNT; ++i) {
            const Player& p = slots[static_cast<size_t>(i)];
            if (p.id == "no") {
                engine::log("存在 无值 %d", i);
                UserData::teamPlayer(i)->reset();
            } else {
                engine::log("存在 有值 %d", i);
                UserData::setTeamPlayer(i, p.id, p.name, p.head, p.level);
            }
        }
        if (owner >= -1 && owner < UserData::TEAM_SLOT_COUNT) {
            UserData::houseOwnerOfTeam = owner;
        } else {
            engine::log("ROOM_INFO: owner slot %d outside the team, no owner kept", owner);
            UserData::houseOwnerOfTeam = -1;
        }
        post(NotificationNames::kRefreshPlayerInfosOfTeam);
    };
}

void refreshTeam(WireReader&, const SessionInfo&, DecodedMessage& out) { replyWith(out, {"<#REF_TEAM#>"}); }

void teamMatchStarted(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        const UserInfoModel* owner = UserData::teamPlayer(UserData::houseOwnerOfTeam);
        if (owner && !owner->userId.empty()) {
            if (LocalStateData::gameRulesType == LocalStateData::RULES_STANDARD_12) {
                NetContral::matchGamesTeam(owner->userId);
            } else if (LocalStateData::gameRulesType == LocalStateData::RULES_BEAR_12) {
                NetContralForBearGame::matchGamesTeam(owner->userId);
            }
        }
        post(NotificationNames::kTeamStartPiPei);
    };
}

void teamMatchCancelled(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        if (LocalStateData::gameRulesType == LocalStateData::RULES_STANDARD_12) {
            NetContral::isMatchingGames(false);
        } else if (LocalStateData::gameRulesType == LocalStateData::RULES_BEAR_12) {
            NetContralForBearGame::isMatchingGames(false);
        }
        post(NotificationNames::kTeamCancelPiPei);
    };
}

void removedFromTeam(WireReader&, const SessionInfo&, DecodedMessage& out) {
    out.apply = [] {
        engine::log("我被踢掉了");
        post(NotificationNames::kOutTeamFromTeam);
    };
}

// ---- Standard table tags that differ here, and the ending tags ----

// The lobby's check result reaches no prophet's layer.
void prophetCheck(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    const int seat = in.readInt();
    const int identity = in.readInt();
    out.apply = [seat, identity] { StandardTableMessages::storeProphetCheck(seat, identity); };
}

void closeRoomQuietly(WireReader&, const SessionInfo&, DecodedMessage& out) { out.endsConnection = true; }

}  // namespace

LobbyMessages::PlayerFields LobbyMessages::readPlayer(WireReader& in) {
    PlayerFields p;
    p.id = in.readString();
    p.name = in.readString();
    p.head = in.readString();
    p.level = in.readInt();
    return p;
}

std::string LobbyMessages::invitationText(const PlayerFields& inviter, int rules) {
    auto field = [](std::string text) {
        std::replace(text.begin(), text.end(), '&', ' ');
        return text;
    };
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%d&%d&", inviter.level, rules);
    return field(inviter.id) + "&" + field(inviter.name) + "&" + field(inviter.head) + "&" + numbers;
}

void LobbyMessages::storeStage(int stage, int stars, int bestStage) {
    UserData::stageLv = stage;
    UserData::stageStar = stars;
    UserData::stageLvMax = bestStage;
    if (UserData::stageLvMax > 21) {
        UserData::stageStarMax = UserData::stageLvMax - 21;
        UserData::stageLvMax = 22;
    }
}

TableMessageDecoder LobbyMessages::vocabulary(const std::string& name) {
    TableMessageDecoder d = StandardTableMessages::vocabulary(name);
    // Gifts and identity snatching belong to the tables alone.
    for (const char* tag : {"<#RENG_DJ#>", "<#CLEAN#>", "<#RECON_DJ#>", "<#ZUANSHI_BUZU#>", "<#IDENTITY_Q#>",
                            "<#SELECT_IDENTITY#>", "<#SNATCH_IDENTITY#>"}) {
        d.remove(tag);
    }
    d.set("<#PROP_CHECK#>", prophetCheck);
    // "<#CLOSE_ROOM#>" ends the connection as at a table.
    d.set("<#CLOSE_ROOM1#>", closeRoomQuietly);
    d.set("<#GAME_OK#>", gameOk);
    // Account and login
    d.set("<#LOGIN_RES#>", loginResult);
    d.set("<#NEW_USER#>", newUser);
    d.set("<#REGIN_OK#>", registered);
    d.set("<#REGIN_FALSE#>", registerRefused);
    d.set("<#GONGGAO#>", notice);
    d.set("<#READ_MESSAGE#>", accountData);
    d.set("<#REWARD#>", reward);
    // Diamonds, experience, sharing and stage
    d.set("<#REF_MONEY#>", diamonds);
    d.set("<#EXPBALL_NUM#>", orbCount);
    d.set("<#BUY_EXPBALL_OK#>", orbBought);
    d.set("<#BUY_EXPBALL_FALSE#>", orbNotBought);
    d.set("<#USE_BALL_OK#>", orbUsed);
    d.set("<#USE_BALL_FALSE#>", orbNotUsed);
    d.set("<#GET_EXP#>", experience);
    d.set("<#GET_SHARE_DAY#>", shareDays);
    d.set("<#SHARE_SUCCESS#>", shared);
    d.set("<#GET_PJ#>", stage);
    d.set("<#GET_TOLVABI#>", premiumCurrency);
    d.set("<#TIXIAN_CHA#>", exchangeRecords);
    // Mail
    d.set("<#GET_ALL_MAIL#>", mailList);
    d.set("<#READ_MAIL_OK#>", mailRead);
    d.set("<#READ_MAIL_FAILD#>", mailNotRead);
    d.set("<#SEND_MAIL_OK#>", orbPresented);
    d.set("<#SEND_MAIL_FAILD#>", orbNotPresented);
    d.set("<#RECEIVE_MAIL#>", newMail);
    // Store and payment
    d.set("<#IAP_BUY_OK#>", storeReceiptChecked);
    d.set("<#IAP_BUY_ERR#>", storeReceiptRefused);
    d.set("<#WECHAT_PAY#>", wechatOrder);
    d.set("<#WECHAT_PAY_ERROR#>", wechatOrderRefused);
    d.set("<#WECHAT_CONFIRM_OK#>", wechatConfirmed);
    d.set("<#WECHAT_CONFIRM_FAILD#>", wechatNotConfirmed);
    d.set("<#ALI_PAI#>", alipayOrder);
    d.set("<#ALI_CONFIRM_OK#>", alipayConfirmed);
    // Friends
    d.set("<#ADD_FRIEND#>", friendApply);
    d.set("<#AGREE_FRIEND#>", friendAgreed);
    d.set("<#IS_ONLINE#>", onlineStates);
    d.set("<#TEAM_FRIEND#>", teamFriends);
    d.set("<#ALL_FRIEND#>", ignored);
    d.set("<#FRIEND_TYPE#>", ignored);
    d.set("<#PAIHANG#>", ranking);
    d.set("<#F_PAIHANG#>", friendsRanking);
    d.set("<#CHENGJIU#>", achievements);
    // Teams ("<#MATCH_NUM#>" comes with the table tags)
    d.set("<#INVIT_INFO#>", invitation);
    d.set("<#GOTO_TEAM#>", gotoTeam);
    d.set("<#ROOM_INFO#>", teamRoom);
    d.set("<#REF_TEAM#>", refreshTeam);
    d.set("<#TEAM_MATCH_START#>", teamMatchStarted);
    d.set("<#CANCEL_TEAM_MATCH#>", teamMatchCancelled);
    d.set("<#OUT_TEAM#>", removedFromTeam);
    return d;
}
