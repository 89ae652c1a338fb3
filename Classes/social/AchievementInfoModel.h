#pragma once

#include <string>

#include "engine/Ref.h"

// One role's current achievement: its tier, the wins it asks for and the wins
// so far. Reference-counted.
class AchievementInfoModel : public engine::Ref {
public:
    static AchievementInfoModel* create();
    static AchievementInfoModel* create(int type, int tier, int target, int wins, const char* title,
                                        const char* description);
    ~AchievementInfoModel() override = default;

    int getType() const { return _type; }
    int getTier() const { return _tier; }
    int getTarget() const { return _target; }
    int getWins() const { return _wins; }
    const std::string& getTitle() const { return _title; }
    const std::string& getDescription() const { return _description; }

private:
    AchievementInfoModel() = default;

    int _type = 0;
    int _tier = 0;    // 1 to 3
    int _target = 0;  // wins the tier asks for
    int _wins = 0;
    std::string _title;
    std::string _description;
};
