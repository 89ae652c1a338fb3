#pragma once

#include "UserInfoModel.h"

// The player on the report card: who, with games played and won. A plain
// record: the table fills one, hands it to the dialog, which copies what it
// shows, and frees it.
class InformAgainstUserInfoModel : public UserInfoModel {
public:
    int games = 0;
    int wins = 0;
};
