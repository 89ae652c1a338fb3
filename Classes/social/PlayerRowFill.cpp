#include "PlayerRowFill.h"

#include "KZImageView.h"
#include "UserInfoModel.h"
#include "WidgetLookup.h"

namespace PlayerRowFill {

void fill(engine::Node* root, const UserInfoModel& player) {
    // "nopic" and addresses that are no web address show the default head.
    if (auto* head = WidgetLookup::findAs<KZImageView>(root, "i_headImage")) {
        head->loadWebImageTexture(player.head, kDefaultHead);
    }
    WidgetLookup::setText(root, "txt_name", player.name);
    WidgetLookup::setText(root, "txt_level", "LV." + std::to_string(player.level));
}

}  // namespace PlayerRowFill
