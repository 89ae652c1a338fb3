#pragma once

#include "UserInfoModel.h"

// A friend and the friend's online state. A plain record: UserData::allFriends
// owns it and only UserData::resetAll frees it.
class FriendInfoModel : public UserInfoModel {
public:
    enum FriendState : int {
        Offline = 0,
        Online = 1,
        InTeam = 2,
        InGame = 3,
    };

    int state = Offline;
};
