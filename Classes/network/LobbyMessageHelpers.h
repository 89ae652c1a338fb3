#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "LobbyMessages.h"
#include "engine/Values.h"

class FriendApplyInfoModel;
class FriendInfoModel;
struct DecodedMessage;
class WireReader;

// What the lobby's handler files share: posting a notification on the main
// thread, the decoded message's apply and reply steps, the player records.
namespace LobbyMessageHelpers {

using Player = LobbyMessages::PlayerFields;

void post(const char* name, engine::Ref* object = nullptr);

engine::String* numberText(int value);

void postOnly(DecodedMessage& out, const char* name);

void logOnly(DecodedMessage& out, const char* text);

// A request that the receive thread writes at once, after the message.
void replyWith(DecodedMessage& out, std::initializer_list<const char*> tags);

std::vector<Player> readPlayers(WireReader& in);

FriendInfoModel* newFriend(const Player& p, int state);

FriendApplyInfoModel* findFriendApply(const std::string& id);

// A request of an id already listed takes the new values in its place, so a
// list that the server sends again (after every reconnection) shows each
// request once.
void storeFriendApply(const Player& p, int state);

}  // namespace LobbyMessageHelpers
