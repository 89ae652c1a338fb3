#pragma once

#include "UserInfoModel.h"

// A friend request received from another player and what became of it. A plain
// record: UserData::allFriendsApply owns it and only UserData::resetAll frees it.
class FriendApplyInfoModel : public UserInfoModel {
public:
    enum FriendApplyState : int {
        Refused = 0,
        Pending = 1,
        Agreed = 2,
    };

    int state = Refused;
};
