#pragma once

#include <string>

namespace engine {
class Node;
}

class UserInfoModel;

// The part every player row shares (friends, requests, rankings): the head
// picture under "i_headImage" (the default head without a picture), the name
// under "txt_name" and "LV.%d" under "txt_level", found in `root`.
namespace PlayerRowFill {

constexpr const char* kDefaultHead = "commonImage/definedHead_100.png";

void fill(engine::Node* root, const UserInfoModel& player);

}  // namespace PlayerRowFill
