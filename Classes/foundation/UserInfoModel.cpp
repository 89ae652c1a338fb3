/*
 * Blanks a player record in place, so its owner can reuse the object.
 */
#include "UserInfoModel.h"

void UserInfoModel::reset() {
    userId.clear();
    name.clear();
    head.clear();
    level = 0;
}
