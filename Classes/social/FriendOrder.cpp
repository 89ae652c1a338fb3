#include "FriendOrder.h"

#include <algorithm>

#include "FriendInfoModel.h"

namespace FriendOrder {

bool before(int stateA, int stateB) { return stateA != 0 && (stateB == 0 || stateA < stateB); }

std::vector<FriendInfoModel*> sorted(const std::map<std::string, FriendInfoModel*>& friends) {
    std::vector<FriendInfoModel*> out;
    out.reserve(friends.size());
    for (const auto& entry : friends) {
        if (entry.second) out.push_back(entry.second);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const FriendInfoModel* a, const FriendInfoModel* b) { return before(a->state, b->state); });
    return out;
}

}  // namespace FriendOrder
