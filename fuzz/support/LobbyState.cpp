/*
 * Puts the lobby's state back to a fresh client's, writes it into a sink and checks it after each
 * message, each time together with TableState's own part. The state lives in statics of UserData,
 * PayData, PlayerData, RQSocketUtil and LocalStateData, not in the object. reset and write depend
 * on each other: a field that write emits but reset leaves alone would carry over from one run to
 * the next, and two runs of the same bytes would then end in different fingerprints. The checks
 * abort through FUZZ_CHECK at the first broken rule.
 */
#include "support/LobbyState.h"

#include <algorithm>
#include <set>
#include <string>

#include "EmailInfoModel.h"
#include "ExchangeRecordModel.h"
#include "FriendApplyInfoModel.h"
#include "FriendInfoModel.h"
#include "KZGameMsgModel.h"
#include "LocalStateData.h"
#include "PayData.h"
#include "PlayerData.h"
#include "RQSocketUtil.h"
#include "RQSocketUtilOfChat.h"
#include "ServerWire.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "WireReader.h"
#include "support/FuzzCheck.h"

namespace fuzzing {

namespace {

using U = UserData;

// The label goes with the user id, so a text snapshot tells a friend from a request, a ranking row
// or a team slot although the other three labels are shared. It takes a reference: callers test
// the pointer for null first.
void addPlayer(StateSink& out, const char* what, const UserInfoModel& p) {
    out(what, p.userId)("name", p.name)("head", p.head)("level", p.level);
}

// The bound is inclusive: a list of exactly kMaxCount entries passes, one more fails.
void checkList(const char* what, size_t size) {
    FUZZ_CHECK(size <= size_t(WireReader::kMaxCount), std::string(what) + " holds " + std::to_string(size));
}

}  // namespace

void LobbyState::reset() {
    U::resetAll();
    // What a log-out keeps, as a fresh client has it.
    U::friendApplyOne = 0;
    U::tolvaBiCount = 0;
    U::tradingAliAccount.clear();
    // The loop goes over pointers so that it clears the statics themselves; a list of std::string
    // values would hold copies.
    for (std::string* product : {&PayData::productID_1, &PayData::productID_2, &PayData::productID_3,
                                 &PayData::productID_4, &PayData::productID_5, &PayData::productID_6}) {
        product->clear();
    }
    PlayerData::isCompleteNoviceGuide = false;
    PlayerData::isAutoShowNotice = false;
    PlayerData::gameNoticeImageUrl.clear();
    RQSocketUtil::isCanConnect = false;
    // A rule set whose team match opens no table connection: the fuzzed
    // process opens no socket and starts no thread.
    LocalStateData::gameRulesType = LocalStateData::RULES_STANDARD_9;
    TableState::reset();
}

void LobbyState::write(StateSink& o) const {
    // Null records are skipped or tolerated throughout this method instead of being reported. The
    // feed takes a fingerprint right after decoding, before checkAfter has looked at the state, so
    // write must cope with a state that checkAfter would reject.
    TableState::write(o);
    o("userID", U::userID);
    o("userName", U::userName);
    o("userHeadID", U::userHeadID);
    o("wechetName", U::wechetName);
    o("isNewUser", U::isNewUser);
    o("isReginOK", U::isReginOK);
    o("money", U::money);
    o("experienceOrbNumber", U::experienceOrbNumber);
    o("tolvaBiCount", U::tolvaBiCount);
    o("tradingAliAccount", U::tradingAliAccount);
    o("level", U::level);
    o("exp", U::exp);
    o("isUpLevel", U::isUpLevel);
    o("stageLv", U::stageLv);
    o("stageStar", U::stageStar);
    o("stageLvMax", U::stageLvMax);
    o("stageStarMax", U::stageStarMax);
    o("scorePaiWei", U::scorePaiWei);
    o("shareDay", U::shareDay);
    o("isShareToday", U::isShareToday);
    // All of these share one label, so only their place in the list tells them apart: the third
    // "counter" in a snapshot is useWorfCount. A new counter belongs in a fixed place here.
    for (int counter : {U::playCount, U::playWinCount, U::useWorfCount, U::useWorfWinCount, U::useManCount,
                        U::useManWinCount, U::usePorpCount, U::usePorpWinCount, U::useWarlockCount,
                        U::useWarlockWinCount, U::useHunterCount, U::useHunterWinCount, U::useGuardCount,
                        U::useGuardWinCount}) {
        o("counter", counter);
    }
    for (const std::string* product : {&PayData::productID_1, &PayData::productID_2, &PayData::productID_3,
                                       &PayData::productID_4, &PayData::productID_5, &PayData::productID_6}) {
        o("product", *product);
    }
    o("isCompleteNoviceGuide", PlayerData::isCompleteNoviceGuide);
    o("isAutoShowNotice", PlayerData::isAutoShowNotice);
    o("gameNoticeImageUrl", PlayerData::gameNoticeImageUrl);
    o("presentZuanShiNumber", PlayerData::presentZuanShiNumber);
    o("loginOK", PlayerData::loginOK);
    o("isCanConnect", RQSocketUtil::isCanConnect.load());
    // The key is written before the null test, so an entry without a record still changes the
    // fingerprint. The record's own id follows separately, which makes a record stored under a
    // wrong key visible too.
    for (const auto& [id, record] : U::allFriends) {
        o("friendKey", id);
        if (record) {
            addPlayer(o, "friend", *record);
            o("state", record->state);
        }
    }
    for (const FriendApplyInfoModel* request : U::allFriendsApply) {
        if (!request) continue;
        addPlayer(o, "request", *request);
        o("state", request->state);
    }
    for (const UserInfoModel* row : U::rankingListVector) {
        if (row) addPlayer(o, "rank", *row);
    }
    for (const UserInfoModel* row : U::friendsRankingListVector) {
        if (row) addPlayer(o, "friendRank", *row);
    }
    for (const auto& [kind, wins] : U::achievementListVector) {
        o("achievement", kind);
        o("wins", wins);
    }
    // No slot number is written. The order gives it, as long as each slot holds a record, which
    // checkAfter demands.
    for (const UserInfoModel* slot : U::allTeamPlayers) {
        if (slot) addPlayer(o, "team", *slot);
    }
    o("houseOwnerOfTeam", U::houseOwnerOfTeam);
    // As with the friends, the key comes before the null test, so a null mail still shows up as
    // its key alone.
    for (const auto& [id, mail] : U::gameEmailMap) {
        o("mailKey", id);
        if (!mail) continue;
        o("mail", mail->getEmailId());
        o("from", mail->getUserId());
        o("fromName", mail->getUserName());
        o("item", mail->getItemType());
        o("count", mail->getItemCount());
        o("state", mail->getState());
    }
    o("isUpdateEmail", U::isUpdateEmail);
    o("unreadEmailCount", U::unreadEmailCount);
    for (const KZGameMsgModel* chat : U::gameMsgVector) {
        if (!chat) continue;
        o("chatName", chat->u_name);
        o("chatText", chat->u_message);
    }
    o("gameMsgTag", U::gameMsgTag);
    for (const ExchangeRecordModel* record : U::exchangeRecordVector) {
        if (!record) continue;
        o("exchange", record->getRecordId());
        o("date", record->getRecordDate());
        o("amount", record->getRecordMoney());
        o("state", record->getRecordState());
    }
}

void LobbyState::checkAfter(const DecodedMessage& message, std::string& trace) {
    // The table's checks come first and are the ones handed the trace to fill; the lobby's checks
    // below add nothing to it.
    TableState::checkAfter(message, trace);

    checkList("allFriends", U::allFriends.size());
    for (const auto& [id, record] : U::allFriends) {
        // A failed check does not return, so the next line may dereference the record.
        FUZZ_CHECK(record != nullptr, "null friend under " + id);
        FUZZ_CHECK(record->userId == id, "friend " + record->userId + " stored under " + id);
    }
    checkList("allFriendsApply", U::allFriendsApply.size());
    // Built anew for each message. insert() reports false in second when the id is already there:
    // requests of "7", "9" and "7" fail at the third.
    std::set<std::string> requestIds;
    for (const FriendApplyInfoModel* request : U::allFriendsApply) {
        FUZZ_CHECK(request != nullptr, "null friend request");
        FUZZ_CHECK(requestIds.insert(request->userId).second, "two friend requests of " + request->userId);
    }
    checkList("rankingListVector", U::rankingListVector.size());
    for (const UserInfoModel* row : U::rankingListVector) FUZZ_CHECK(row != nullptr, "null ranking row");
    checkList("friendsRankingListVector", U::friendsRankingListVector.size());
    for (const UserInfoModel* row : U::friendsRankingListVector) FUZZ_CHECK(row != nullptr, "null friends' ranking row");
    checkList("achievementListVector", U::achievementListVector.size());
    checkList("exchangeRecordVector", U::exchangeRecordVector.size());
    for (const ExchangeRecordModel* record : U::exchangeRecordVector) FUZZ_CHECK(record != nullptr, "null exchange record");

    // Goes by index instead of by element so that the report can name the slot.
    for (int slot = 0; slot < U::TEAM_SLOT_COUNT; ++slot) {
        FUZZ_CHECK(U::allTeamPlayers[slot] != nullptr, "team slot " + std::to_string(slot) + " lost its record");
    }
    // -1 is a legal value beside the slot indices: with twelve slots, -1 to 11 pass and 12 fails.
    FUZZ_CHECK(U::houseOwnerOfTeam >= -1 && U::houseOwnerOfTeam < U::TEAM_SLOT_COUNT,
               "houseOwnerOfTeam = " + std::to_string(U::houseOwnerOfTeam));

    // A mail counts as unread while its state is 0. The stored counter is only bounded by this
    // number, not required to equal it: a box with states 0, 0 and 1 gives 2 here, so a counter of
    // 0, 1 or 2 passes, while 3 or a negative one fails.
    int unread = 0;
    for (const auto& [id, mail] : U::gameEmailMap) {
        FUZZ_CHECK(mail != nullptr, "null mail " + std::to_string(id));
        FUZZ_CHECK(mail->getEmailId() == id, "mail " + std::to_string(mail->getEmailId()) + " stored under " +
                                                 std::to_string(id));
        if (mail->getState() == 0) ++unread;
    }
    FUZZ_CHECK(U::unreadEmailCount >= 0 && U::unreadEmailCount <= unread,
               "unreadEmailCount " + std::to_string(U::unreadEmailCount) + " with " + std::to_string(unread) +
                   " unread mails in the box");

    FUZZ_CHECK(U::gameMsgVector.size() <= RQSocketUtilOfChat::kMaxKeptMessages,
               "chat keeps " + std::to_string(U::gameMsgVector.size()) + " records");
    for (const KZGameMsgModel* chat : U::gameMsgVector) FUZZ_CHECK(chat != nullptr, "null chat record");
    FUZZ_CHECK(U::stageLvMax <= 22, "stageLvMax = " + std::to_string(U::stageLvMax));
}

void LobbyState::checkLobbyRequest(const std::string& request) {
    size_t offset = 0;
    std::string tag;
    // offset starts at 0, so the text read here is the first one in the request, and that has to
    // be the tag.
    FUZZ_CHECK(tools::ServerWire::readText(request, offset, tag), "a request without a whole tag");
    // The length is tested first for two reasons. It keeps tag.size() - 2 from wrapping around on
    // a tag shorter than two bytes, and it rejects "<#>", whose single '#' would otherwise serve
    // both the opening "<#" and the closing "#>". The shortest tag that passes is "<##>".
    FUZZ_CHECK(tag.size() >= 4 && tag.compare(0, 2, "<#") == 0 && tag.compare(tag.size() - 2, 2, "#>") == 0,
               "a request starting with \"" + tag + "\"");
}

void LobbyState::checkNotification(const std::string& name, const std::string& text) {
    TableState::checkNotification(name, text);
    if (name == "NND_ApplyFromTeamAlert") {
        // Five '&' with the last one at the very end means five fields, each ended by its own '&'.
        // "a&b&c&d&e&" passes; "a&b&c&d&e&f" also has five but leaves an unended sixth field and
        // fails. A field may be empty, so "&&&&&" passes as well.
        FUZZ_CHECK(std::count(text.begin(), text.end(), '&') == 5 && !text.empty() && text.back() == '&',
                   "invitation text \"" + text + "\"");
    }
}

std::vector<std::string> LobbyState::observed() const {
    // Extends the table's list instead of replacing it, so that the table's notifications stay
    // among the observed ones.
    std::vector<std::string> names = TableState::observed();
    for (const char* name :
         {"NND_AddFriendApply", "NND_AliPayOrderInfoSuccess", "NND_ApplyFromTeamAlert", "NND_OutTeamFromTeam",
          "NND_RefreshAchievementList", "NND_RefreshBuyZuanShiNumber", "NND_RefreshExperienceOrbNumber",
          "NND_RefreshFriendsList", "NND_RefreshFriendsRankingList", "NND_RefreshPlayerInfosOfTeam",
          "NND_RefreshRankingList", "NND_RefreshReadUserEmailSuccess", "NND_RefreshTolvaBiExchangeRecordList",
          "NND_RefreshTolvaBiNumberAndAlipayAccount", "NND_RefreshUserExperience", "NND_RefreshUserGameEmail",
          "NND_RefreshUserInfo", "NND_RefreshUserShareSignInInfo", "NND_RefreshUserShareSignInSuccess",
          "NND_RefreshUserStageLevelInfo", "NND_RefreshZuanShiNumber", "NND_SendEmailOfPresentExpBallSuccess",
          "NND_TeamCancelPiPei", "NND_TeamStartPiPei", "NND_WeChatPayOrderInfoFail", "NND_WeChatPayOrderInfoSuccess",
          "NND_getUserBuyExperienceOrbSuccess", "teamFriend", "NND_AgreeApplyOfTeamAndGOTO",
          "NND_RefreshReadUserEmailFail", "NND_SendEmailOfPresentExpBallFail", "NND_getUserBuyExperienceOrbFail"}) {
        names.push_back(name);
    }
    return names;
}

}  // namespace fuzzing
