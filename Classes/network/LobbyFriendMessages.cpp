// The lobby messages of friends and rankings: friend requests, online states, rankings, achievements.
#include "LobbyMessages.h"

#include <utility>

#include "FriendApplyInfoModel.h"
#include "FriendInfoModel.h"
#include "LobbyMessageHelpers.h"
#include "NotificationNames.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "engine/Log.h"

namespace {

using namespace LobbyMessageHelpers;
using Self = LobbyMessages;

// The stored list takes the new length: records past its end are freed.
void trimPlayers(std::vector<UserInfoModel*>& list, size_t size) {
    // The list owns its records through raw pointers, so each is deleted before its pointer is
    // dropped, and a pointer kept elsewhere to a trimmed record becomes invalid. With 10 records
    // and size 7 the last three go; with size 12 nothing changes.
    while (list.size() > size) {
        delete list.back();
        list.pop_back();
    }
}

// Reuses the record at i or appends a new one that the list then owns. Callers must count i up
// from 0 without gaps, because a new record lands at the end of the list, whatever i is.
UserInfoModel* playerAt(std::vector<UserInfoModel*>& list, size_t i) {
    if (i < list.size()) return list[i];
    list.push_back(new UserInfoModel());
    return list.back();
}

void friendApply(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    Player p = Self::readPlayer(in);
    out.apply = [p = std::move(p)] {
        // Compared here and not while decoding, since UserData::userID belongs to the main thread.
        if (p.id == UserData::userID) {
            engine::log("不能添加自己为好友，添加的好友ID=%s,自己的id=%s", p.id.c_str(), UserData::userID.c_str());
            return;
        }
        // A repeated request only goes back to Pending, also after it was agreed; the name, head
        // and level stored earlier stay. storeFriendApply would overwrite them.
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
        // The test comes before newFriend, so no record is allocated for a friend already listed;
        // that friend keeps the stored state, whatever `online` says.
        if (UserData::allFriends.count(p.id) == 0) UserData::storeFriend(newFriend(p, online));
        if (FriendApplyInfoModel* request = findFriendApply(p.id)) request->state = FriendApplyInfoModel::Agreed;
        // Both views are told, because the friend list and the state of the request may have
        // changed.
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
            // The end test must come first, as the second half uses the iterator. Ids that are no
            // friends are skipped, and so are unchanged states: a message that repeats what is
            // stored causes no redraw.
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
        // No online state comes with these players either, so each is stored as Offline.
        for (const Player& p : friends) UserData::storeFriend(newFriend(p, FriendInfoModel::Offline));
        post("teamFriend");
    };
}

// Leaves the message at its defaults, with no apply and no reply. Registering it keeps a tag
// within the vocabulary while its contents have no effect.
void ignored(WireReader&, const SessionInfo&, DecodedMessage&) {}

void ranking(WireReader& in, const SessionInfo&, DecodedMessage& out) {
    std::vector<Player> players = readPlayers(in);
    out.apply = [players = std::move(players)] {
        auto& list = UserData::rankingListVector;
        // Trimming first means that the loop below only overwrites or appends. With 3 stored and 5
        // received, records 0 to 2 are reused and two are added; with none received the list ends
        // up empty. The order of the message becomes the order of the list.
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
    // Each pair holds the id first and the head second.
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
            // Must come before the assignments, or it would wipe the id and head just written.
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
        // Replaces the whole list of (kind, wins) pairs, so a message with a count of 0 clears it.
        UserData::achievementListVector = pairs;
        post(NotificationNames::kRefreshAchievementList);
    };
}

}  // namespace

// Handlers registered here run on the receive thread: they may read `in` and fill `out`, but
// UserData and notifications belong inside the apply lambda, which the main thread runs. A lambda
// must therefore own copies of what it needs and never refer to `in` or to locals of the handler.
void LobbyMessages::addFriendsTags(TableMessageDecoder& d) {
    d.set("<#ADD_FRIEND#>", friendApply);
    d.set("<#AGREE_FRIEND#>", friendAgreed);
    d.set("<#IS_ONLINE#>", onlineStates);
    d.set("<#TEAM_FRIEND#>", teamFriends);
    d.set("<#ALL_FRIEND#>", ignored);
    d.set("<#FRIEND_TYPE#>", ignored);
    d.set("<#PAIHANG#>", ranking);
    d.set("<#F_PAIHANG#>", friendsRanking);
    d.set("<#CHENGJIU#>", achievements);
}
