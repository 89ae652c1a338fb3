#pragma once

#include <map>
#include <string>
#include <vector>

class FriendInfoModel;

// The order friends are listed in everywhere: online (1), in a team (2), in a
// game (3) — any state but 0 by its value — then offline (0) last. Friends of
// the same state keep the map's id order.
namespace FriendOrder {

bool before(int stateA, int stateB);
std::vector<FriendInfoModel*> sorted(const std::map<std::string, FriendInfoModel*>& friends);

}  // namespace FriendOrder
