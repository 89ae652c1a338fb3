/*
 * Holds the signed-in player's account, progress, lists and team slots as static data shared by
 * the whole program. Friends, friend requests and ranking rows are raw pointers that this class
 * owns: storeFriend takes over a record, and resetAll frees the records and drops their cached
 * head pictures. The team slots work differently, as they are allocated once at startup and then
 * only refilled or reset in place. Slot access by index goes through teamPlayer, which does the
 * range check for setTeamPlayer and isTeamOwner.
 */
#include "UserData.h"

#include "EmailInfoModel.h"
#include "ExchangeRecordModel.h"
#include "FriendApplyInfoModel.h"
#include "FriendInfoModel.h"
#include "KZGameMsgModel.h"
#include "UserInfoModel.h"
#include "engine/Log.h"
#include "engine/textures/TextureCache.h"

namespace {
// resetAll puts this text back instead of clearing wechetName, so code that asks whether an
// account is bound has to compare with the text, not look for an empty string.
const char* const kNotBound = "未绑定";

// The twelve team slots live for the whole process.
struct TeamSlots {
    TeamSlots() {
        for (UserInfoModel*& slot : UserData::allTeamPlayers) slot = new UserInfoModel();
    }
};
}  // namespace

// ---- Identity and account ----
std::string UserData::userID;
std::string UserData::userName;
std::string UserData::userHeadID;
std::string UserData::userNumber;
std::string UserData::wechetName = kNotBound;
bool UserData::isNewUser = false;
int UserData::isReginOK = 0;
bool UserData::isUpdateInfo = false;

// ---- Currencies and progress ----
int UserData::money = 0;
int UserData::needRefreshZuanShi = 0;
int UserData::winZuanShiNumber = 0;
int UserData::experienceOrbNumber = 0;
int UserData::tolvaBiCount = 0;
std::string UserData::tradingAliAccount;
std::string UserData::wechat_productId;
std::string UserData::alipay_productId;
int UserData::level = 1;
int UserData::exp = 0;
bool UserData::isUpLevel = false;
int UserData::miTime = 60;
int UserData::stageLv = 1;
int UserData::stageStar = 1;
int UserData::stageLvMax = 1;
int UserData::stageStarMax = 1;
int UserData::stageLvChange = 0;
int UserData::scorePaiWei = 0;
int UserData::shareDay = 1;
bool UserData::isShareToday = false;

// ---- Record ----
int UserData::playCount = 0;
int UserData::playWinCount = 0;
int UserData::useWorfCount = 0;
int UserData::useWorfWinCount = 0;
int UserData::useManCount = 0;
int UserData::useManWinCount = 0;
int UserData::usePorpCount = 0;
int UserData::usePorpWinCount = 0;
int UserData::useWarlockCount = 0;
int UserData::useWarlockWinCount = 0;
int UserData::useHunterCount = 0;
int UserData::useHunterWinCount = 0;
int UserData::useGuardCount = 0;
int UserData::useGuardWinCount = 0;
int UserData::useBearCount = 0;
int UserData::useBearWinCount = 0;
int UserData::useKnightCount = 0;
int UserData::useKnightWinCount = 0;
int UserData::useWorfkingCount = 0;
int UserData::useWorfkingWinCount = 0;

// ---- Lists ----
std::map<std::string, FriendInfoModel*> UserData::allFriends;
std::vector<FriendApplyInfoModel*> UserData::allFriendsApply;
std::vector<UserInfoModel*> UserData::rankingListVector;
std::vector<UserInfoModel*> UserData::friendsRankingListVector;
std::vector<std::pair<int, int>> UserData::achievementListVector;
UserInfoModel* UserData::allTeamPlayers[TEAM_SLOT_COUNT] = {};
// Its constructor fills the slots during static initialisation. The order between source files is
// not fixed, so a static initialiser elsewhere may still find null slots.
static TeamSlots s_teamSlots;
// An index into allTeamPlayers, with -1 for no owner; isTeamOwner relies on teamPlayer turning -1
// into null.
int UserData::houseOwnerOfTeam = -1;
int UserData::teamSearchRules = -1;
engine::Map<int, EmailInfoModel*> UserData::gameEmailMap;
bool UserData::isUpdateEmail = false;
int UserData::unreadEmailCount = 0;
engine::Vector<KZGameMsgModel*> UserData::gameMsgVector;
int UserData::gameMsgTag = 0;
engine::Vector<ExchangeRecordModel*> UserData::exchangeRecordVector;
int32_t UserData::friendApplyOne = 0;

void UserData::dropHeadTexture(const std::string& head) {
    // Head pictures are cached under their own text. Dropping the entry keeps
    // the next account from showing this one's pictures.
    if (head.empty()) return;
    engine::TextureCache::getInstance()->removeTextureForKey(head);
}

// Pointers to friend, request or ranking records that a caller kept are dangling after this call,
// while pointers to team slots stay valid.
void UserData::resetAll() {
    isNewUser = false;
    isReginOK = 0;
    isUpdateInfo = false;
    money = 0;
    needRefreshZuanShi = 0;
    winZuanShiNumber = 0;
    experienceOrbNumber = 0;
    isUpLevel = false;
    stageLv = 1;
    stageStar = 0;
    stageLvMax = 1;
    stageStarMax = 1;
    stageLvChange = 0;
    scorePaiWei = 0;
    shareDay = 1;
    isShareToday = false;

    wechat_productId.clear();
    alipay_productId.clear();

    userID.clear();
    userNumber.clear();
    userName.clear();
    // The texture goes first because the text is its cache key; once userHeadID is cleared the
    // entry could no longer be found.
    dropHeadTexture(userHeadID);
    userHeadID.clear();
    wechetName = kNotBound;

    miTime = 60;
    level = 1;
    exp = 0;
    playCount = 0;
    playWinCount = 0;
    useWorfCount = 0;
    useWorfWinCount = 0;
    useManCount = 0;
    useManWinCount = 0;
    usePorpCount = 0;
    usePorpWinCount = 0;
    useWarlockCount = 0;
    useWarlockWinCount = 0;
    useHunterCount = 0;
    useHunterWinCount = 0;
    useGuardCount = 0;
    useGuardWinCount = 0;

    // Each list is detached before its records are freed, so nothing can
    // reach a freed record through it and a second reset frees nothing.
    std::map<std::string, FriendInfoModel*> friends;
    friends.swap(allFriends);
    for (auto& entry : friends) {
        // The head is read from the record, so this has to come before the delete. The map must
        // hold no null records, as the pointer is used unchecked.
        dropHeadTexture(entry.second->head);
        delete entry.second;
    }
    std::vector<FriendApplyInfoModel*> requests;
    requests.swap(allFriendsApply);
    for (FriendApplyInfoModel* request : requests) {
        dropHeadTexture(request->head);
        delete request;
    }
    // Both ranking lists are freed the same way, each owning its rows. A row must not be placed in
    // both lists, or it would be deleted twice; friend and ranking lists need separate records for
    // the same reason.
    for (std::vector<UserInfoModel*>* ranking : {&rankingListVector, &friendsRankingListVector}) {
        std::vector<UserInfoModel*> rows;
        rows.swap(*ranking);
        for (UserInfoModel* row : rows) {
            dropHeadTexture(row->head);
            delete row;
        }
    }
    // The entries are plain pairs of numbers, so there is nothing to delete.
    achievementListVector.clear();

    houseOwnerOfTeam = -1;
    teamSearchRules = -1;
    for (UserInfoModel* slot : allTeamPlayers) {
        // The slots are reused rather than freed, since teamPlayer hands them out and the code
        // here expects them to be non-null. The picture is dropped before reset() because it needs
        // the old head text.
        dropHeadTexture(slot->head);
        slot->reset();
    }

    gameEmailMap.clear();
    isUpdateEmail = false;
    unreadEmailCount = 0;
    gameMsgVector.clear();
    gameMsgTag = 0;
    exchangeRecordVector.clear();

    tradingAliAccount.clear();
    tolvaBiCount = 0;
}

// Takes ownership of the record, which must come from new and must not be deleted by the caller. A
// record already stored under the same userId is freed, so earlier pointers to it become invalid.
// The userId must not change after storing: storing the record again under a new one would leave
// it under two keys, and resetAll would delete it twice.
void UserData::storeFriend(FriendInfoModel* record) {
    if (!record) return;
    auto it = allFriends.find(record->userId);
    if (it == allFriends.end()) {
        allFriends.emplace(record->userId, record);
        return;
    }
    // Storing the same record again must stop here, or the delete below would free the very record
    // that the map goes on holding.
    if (it->second == record) return;
    delete it->second;
    it->second = record;
}

bool UserData::setTeamPlayer(int slot, const std::string& userId, const std::string& name,
                             const std::string& head, int level) {
    UserInfoModel* player = teamPlayer(slot);
    if (!player) {
        engine::log("UserData: team slot %d outside 0..11 ignored", slot);
        return false;
    }
    // Only these four fields are overwritten; the rest of the record keeps what the slot's
    // previous player left. An index outside the slots has already returned false with nothing
    // changed.
    player->userId = userId;
    player->name = name;
    player->head = head;
    player->level = level;
    return true;
}

// Gives null outside the slots, which callers have to check. The record stays owned by this class
// and must not be deleted.
UserInfoModel* UserData::teamPlayer(int slot) {
    if (slot < 0 || slot >= TEAM_SLOT_COUNT) return nullptr;
    return allTeamPlayers[slot];
}

bool UserData::isTeamOwner() {
    const UserInfoModel* owner = teamPlayer(houseOwnerOfTeam);
    // An owner slot with an empty userId never counts; otherwise it would match an empty userID,
    // as resetAll leaves it.
    return owner && !owner->userId.empty() && owner->userId == userID;
}
