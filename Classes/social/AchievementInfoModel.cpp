/*
 * Creates autoreleased achievement records, blank or filled in one call; whoever keeps one beyond
 * the autorelease pool has to retain it.
 */
#include "AchievementInfoModel.h"

#include <new>

AchievementInfoModel* AchievementInfoModel::create() {
    auto* record = new (std::nothrow) AchievementInfoModel();
    if (record) record->autorelease();
    return record;
}

AchievementInfoModel* AchievementInfoModel::create(int type, int tier, int target, int wins,
                                                   const char* title, const char* description) {
    auto* record = create();
    if (!record) return nullptr;
    record->_type = type;
    record->_tier = tier;
    record->_target = target;
    record->_wins = wins;
    // A std::string must not be built from a null pointer, so null text becomes empty.
    record->_title = title ? title : "";
    record->_description = description ? description : "";
    return record;
}
