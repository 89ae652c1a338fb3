// Around the game: the player card of a tapped seat and the success toasts.
#include "MainGameS.h"

#include <string>

#include "KZImageView.h"
#include "KZToastUtil.h"
#include "PlayerData.h"
#include "TableRules.h"
#include "WinRate.h"

using W = WidgetLookup;

namespace {
const char* const kDefaultHead = "commonImage/definedHead_100.png";
const engine::Vec2 kToastPosition(495, 100);
constexpr int kToastZOrder = 99;
}  // namespace

void MainGameS::showInformAgainstLayer(int seat) {
    // A seat outside the table leaves the panel as it was; the arrays below are indexed without
    // further checks.
    if (!TableRules::isSeat(seat)) return;
    W::setText(reportLayout, "txt_name", PlayerData::allPlayerName[seat]);
    if (auto* head = W::findAs<KZImageView>(reportLayout, "head_Image")) {
        const std::string& picture = PlayerData::allPlayerImg[seat];
        // Empty and "nopic" both mean a seat without a picture; the default is then loaded
        // directly instead of as a web image.
        if (!picture.empty() && picture != "nopic") {
            head->loadWebImageTexture(picture, kDefaultHead);
        } else {
            head->loadTexture(kDefaultHead);
        }
    }
    W::setText(reportLayout, "number_jushu", std::to_string(PlayerData::allPlayerCount[seat]));
    W::setText(reportLayout, "number_shenglv",
               WinRate::text(PlayerData::allPlayerWinCount[seat], PlayerData::allPlayerCount[seat]));
    // Shown last, when name, head, games and win rate are already those of this seat.
    W::setVisible(reportLayout, true);
}

void MainGameS::showToast(const std::string& picture) {
    // Order 99 keeps the toasts over the panels, whose orders end at 11.
    KZToastUtil::makeToast(this, picture, kToastPosition, kToastZOrder);
}

void MainGameS::reportSuccessAnimation() { showToast("commonImage/toast_jubaoSuccess.png"); }

void MainGameS::addTimeSuccessAnimation() { showToast("commonImage/toast_addTimeSuccess.png"); }
