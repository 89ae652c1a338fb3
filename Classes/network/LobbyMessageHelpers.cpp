#include "LobbyMessageHelpers.h"

#include <cstdio>

#include "FriendApplyInfoModel.h"
#include "FriendInfoModel.h"
#include "UserData.h"
#include "WireMessage.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Values.h"

namespace LobbyMessageHelpers {

using Self = LobbyMessages;

void post(const char* name, engine::Ref* object) {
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

}  // namespace LobbyMessageHelpers
