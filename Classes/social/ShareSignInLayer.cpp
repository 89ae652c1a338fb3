/*
 * Shows the sign-in days as buttons of which at most one, today's, can be tapped to share. A tap
 * opens the invitation; a successful share is sent to the server, and the notification with the
 * new state redraws the board on the main thread. One flag, held by the layer and by each pending
 * share callback, keeps a success from being reported twice for the same state.
 */
#include "ShareSignInLayer.h"

#include <cstdio>
#include <new>
#include <string>

#include "MiMusic.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "ShareInvitation.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

using engine::ui::Widget;

const char* const ShareSignInLayer::kLayoutFile = "ShareSignInLayer/ShareSignInLayer.csb";

namespace {
// "done" for a day already rewarded, "no" for one not yet reached; the day
// 1 to 7, or "over" for the badge.
std::string dayPicture(const char* kind, const std::string& day) {
    // For example, kind "done" and day "3" give "ShareSignInLayer/ssil_zs_done_3.png".
    return std::string("ShareSignInLayer/ssil_zs_") + kind + "_" + day + ".png";
}

void showDisabled(engine::ui::Button* button, const std::string& picture) {
    if (!button) return;
    button->loadTextureDisabled(picture);
    button->setEnabled(false);
}
}  // namespace

ShareSignInLayer* ShareSignInLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) ShareSignInLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    layer->registerNotification();
    return layer;
}

ShareSignInLayer::~ShareSignInLayer() = default;

void ShareSignInLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _timelines.load(this, _rootNode, kLayoutFile);
    if (auto* close = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_close")) {
        close->addClickEventListener([this](engine::Ref*) { setupVisible(false, true); });
    }
    engine::Node* box = WidgetLookup::find(_rootNode, "s_box");
    for (int day = 1; day <= kDays; ++day) {
        auto* button = WidgetLookup::findAs<engine::ui::Button>(box, "btn_day_" + std::to_string(day));
        if (!button) continue;
        // Every day button gets the same listener, without its day: the refresh enables only
        // today's, so a tap always means today.
        button->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
            if (type != Widget::TouchEventType::ENDED) return;
            MiMusic::getInstrins()->showEffic(0);
            shareOnClicked();
        });
        _dayButtons.pushBack(button);
    }
    // The badge joins the list after the days and gets no listener, as it only displays progress.
    if (auto* badge = WidgetLookup::findAs<engine::ui::Button>(box, "btn_day_over")) _dayButtons.pushBack(badge);
    addChild(_rootNode);
    // Draws the state already in UserData, so the board is right before the first notification
    // arrives.
    refreshShareSignInUI();
}

void ShareSignInLayer::registerNotification() {
    observe(NotificationNames::kRefreshUserShareSignInInfo,
            [this](engine::Ref* object) { updateUserShareSignInInof(object); });
}

void ShareSignInLayer::updateUserShareSignInInof(engine::Ref*) {
    // A new sign-in state: the next success belongs to it.
    *_successReported = false;
    liveness().runOnMainThread([this] { refreshShareSignInUI(); });
}

void ShareSignInLayer::setupVisible(bool visible, bool animated) { _timelines.setupVisible(this, visible, animated); }

// Sorts each day into done, open or not reached. With today at 3 and not yet shared, days 1 and 2
// are done, 3 can be tapped and the later ones show "no"; once shared, 3 turns to done as well and
// no day is left to tap.
void ShareSignInLayer::refreshShareSignInUI() {
    if (!_rootNode) return;
    engine::Node* box = WidgetLookup::find(_rootNode, "s_box");
    const int today = UserData::shareDay;
    for (int day = 1; day <= kDays; ++day) {
        auto* button = WidgetLookup::findAs<engine::ui::Button>(box, "btn_day_" + std::to_string(day));
        if (!button) continue;
        const std::string number = std::to_string(day);
        if (day < today || (day == today && UserData::isShareToday)) {
            showDisabled(button, dayPicture("done", number));
        } else if (day > today) {
            showDisabled(button, dayPicture("no", number));
        } else {
            // Needed after a new day begins: this button was disabled as not reached by an earlier
            // refresh.
            button->setEnabled(true);
        }
    }
    // The badge needs the last day and its share, so reaching the last day alone still shows "no".
    const bool completed = today == kDays && UserData::isShareToday;
    showDisabled(WidgetLookup::findAs<engine::ui::Button>(box, "btn_day_over"),
                 dayPicture(completed ? "done" : "no", "over"));
}

void ShareSignInLayer::shareOnClicked() {
    // Checks again at the tap, because the share state may have changed before the posted redraw
    // disabled the button.
    if (UserData::isShareToday) return;
    engine::log("调用分享机制");
    // The callback outlives nothing it needs: it holds only the shared flag.
    std::shared_ptr<bool> reported = _successReported;
    ShareInvitation::open([reported](bool shared) {
        // One report per sign-in state, and none once today is rewarded: the
        // board may call back twice (two quick taps, a late answer).
        if (!shared || *reported || UserData::isShareToday) return;
        *reported = true;
        NetContral::sendUserShareSuccess();
    });
}
