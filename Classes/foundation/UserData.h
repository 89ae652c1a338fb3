#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Map.h"
#include "engine/Vector.h"

class UserInfoModel;
class FriendInfoModel;
class FriendApplyInfoModel;
class EmailInfoModel;
class KZGameMsgModel;
class ExchangeRecordModel;

// What the system knows of the logged-in player and the lobby around him.
// Static fields only; never instantiated; touched on the main thread only.
// Nearly everything is written by the lobby's decoders (LobbyMessages) and
// the chat connection; the groups below say where views or tables write too.
class UserData {
public:
    static constexpr int TEAM_SLOT_COUNT = 12;

    // ---- Identity and account ----
    // Decoders (login, registration, profile); the head choice view sets
    // userHeadID when the server has taken the new head.
    static std::string userID;
    static std::string userName;
    static std::string userHeadID;  // URL, "nopic" or a built-in picture name
    static std::string userNumber;
    static std::string wechetName;  // "未绑定" when no WeChat account is bound
    static bool isNewUser;
    static int isReginOK;  // 1 registered, 2 refused
    static bool isUpdateInfo;

    // ---- Currencies and progress ----
    // Decoders; tables subtract a thrown gift's price from money at once
    // (the server's count follows); the payment bridges raise
    // needRefreshZuanShi, which the menu spends on diamond requests.
    static int money;  // diamonds
    static int needRefreshZuanShi;
    static int winZuanShiNumber;
    static int experienceOrbNumber;
    static int tolvaBiCount;  // premium currency
    static std::string tradingAliAccount;
    static std::string wechat_productId;
    static std::string alipay_productId;
    static int level;
    static int exp;
    static bool isUpLevel;
    static int miTime;  // seconds each speaker gets
    static int stageLv;
    static int stageStar;
    static int stageLvMax;
    static int stageStarMax;
    static int stageLvChange;
    static int scorePaiWei;
    static int shareDay;
    static bool isShareToday;

    // ---- Record: games played and won, per role ----
    // Decoders (the player's record); views only read.
    static int playCount;
    static int playWinCount;
    static int useWorfCount;
    static int useWorfWinCount;
    static int useManCount;
    static int useManWinCount;
    static int usePorpCount;
    static int usePorpWinCount;
    static int useWarlockCount;
    static int useWarlockWinCount;
    static int useHunterCount;
    static int useHunterWinCount;
    static int useGuardCount;
    static int useGuardWinCount;
    // Bear-rule roles: no message fills them and resetAll keeps them.
    static int useBearCount;
    static int useBearWinCount;
    static int useKnightCount;
    static int useKnightWinCount;
    static int useWorfkingCount;
    static int useWorfkingWinCount;

    // ---- Lists ----
    // Decoders (friends, rankings, achievements, team, mail, exchange
    // records) and the chat connection (gameMsgVector); the mail view clears
    // isUpdateEmail once it has redrawn.
    // The map and the vectors of plain records own their records (freed by
    // resetAll); the engine containers hold one reference on each record.
    static std::map<std::string, FriendInfoModel*> allFriends;  // friend id -> record
    static std::vector<FriendApplyInfoModel*> allFriendsApply;   // arrival order
    static std::vector<UserInfoModel*> rankingListVector;        // best first
    static std::vector<UserInfoModel*> friendsRankingListVector; // best first
    static std::vector<std::pair<int, int>> achievementListVector;  // (type, wins)
    // Twelve slots created at load, never null and never freed; an empty id
    // marks a free slot.
    static UserInfoModel* allTeamPlayers[TEAM_SLOT_COUNT];
    static int houseOwnerOfTeam;
    // The rules type whose table connection the lobby's team search start
    // opened, -1 for none: the lobby's cancel ends that connection and no
    // other. The team decoder sets and clears it; the team room clears it
    // when it closes that connection itself or hands it to the table.
    static int teamSearchRules;
    static engine::Map<int, EmailInfoModel*> gameEmailMap;  // mail id -> record
    static bool isUpdateEmail;
    static int unreadEmailCount;
    static engine::Vector<KZGameMsgModel*> gameMsgVector;  // oldest first
    static int gameMsgTag;
    static engine::Vector<ExchangeRecordModel*> exchangeRecordVector;
    static int32_t friendApplyOne;  // kept by resetAll

    // ---- Operations ----

    // Log-out: every field back to its start value; frees the friend, request
    // and ranking records (after dropping their head textures), clears the
    // team slots in place and empties the engine containers. Keeps the
    // Bear-role counters and friendApplyOne. Safe to call twice in a row.
    static void resetAll();

    // Stores a friend under its id and takes ownership; a record already held
    // under that id is freed. Null is ignored.
    static void storeFriend(FriendInfoModel* record);

    // Checked fill of one team slot; a slot outside 0..11 is logged and
    // ignored. Returns whether it was stored.
    static bool setTeamPlayer(int slot, const std::string& userId, const std::string& name,
                              const std::string& head, int level);
    // The slot's record, or null for a slot outside 0..11.
    static UserInfoModel* teamPlayer(int slot);
    // Whether the logged-in player owns the team room: the owner's slot is
    // one of the twelve and holds his (non-empty) id. Any other owner index
    // means the room has no owner.
    static bool isTeamOwner();

private:
    static void dropHeadTexture(const std::string& head);
};
