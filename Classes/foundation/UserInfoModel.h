#pragma once

#include <string>

// A player as the lobby shows him (rankings, team room, invitations). A plain
// record made with new and freed with delete by its owner.
class UserInfoModel {
public:
    UserInfoModel() = default;
    virtual ~UserInfoModel() = default;

    // Empties the three texts and sets the level to 0.
    void reset();

    std::string userId;
    std::string name;
    std::string head;  // URL, "nopic" or a built-in picture name "cph_head_%d.png"
    int level = 0;
};
