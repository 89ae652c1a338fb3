/*
 * Builds the orb panel from its layout and turns taps into server requests. Each request button
 * first checks the counts held in UserData and answers a shortage with a toast, without asking the
 * server. The replies come back through the notifications registered in init(), and their handlers
 * only show toasts. The orb label is written separately: on loading, when the panel appears, and
 * through updateUserExpBallNumber() while it is showing.
 */
#include "ExperienceOrbLayer.h"

#include <cstdio>
#include <functional>
#include <new>

#include "KZHelpTool.h"
#include "KZToastUtil.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "PayData.h"
#include "PresentExpBallAlertLayer.h"
#include "Tools.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::ui::Button;

const char* const ExperienceOrbLayer::kLayoutFile = "ExperienceOrbLayer/ExperienceOrbLayer.csb";

namespace {
const char* const kNoOrbToast = "commonImage/toast_daojubuzu.png";
}  // namespace

// The price is copied once, here. The label and the check before buying both use this copy, so
// they agree with each other, and a later change of PayData::payEXP reaches only a newly made
// panel.
ExperienceOrbLayer::ExperienceOrbLayer() : _expBallPrice(PayData::payEXP) {}

ExperienceOrbLayer* ExperienceOrbLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) ExperienceOrbLayer());
    if (layer) engine::log("ExperienceOrbLayer create success");
    return layer;
}

bool ExperienceOrbLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    registerNotification();
    return true;
}

// An int prints as at most 11 characters, so the short prefix and the number fit into 32 bytes;
// snprintf would cut the text rather than overrun the buffer.
std::string ExperienceOrbLayer::orbCountText() {
    char text[32];
    std::snprintf(text, sizeof text, "剩余:%d", UserData::experienceOrbNumber);
    return Tools::f_UTF8(text);
}

// Without the layout the widget pointers stay null and no button is wired, yet the present layer
// is still made. That is why code outside the block tests a label before using it.
void ExperienceOrbLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (_rootNode) {
        _txt_number = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_number");
        _txt_price = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_price");
        _btn_useRule = WidgetLookup::findAs<Button>(_rootNode, "btn_useRule");
        _btn_ruleBackground = WidgetLookup::findAs<Button>(_rootNode, "btn_ruleBackground");
        writeOrbNumber();
        if (_txt_price) _txt_price->setString(KZHelpTool::conversionBigUnit(_expBallPrice));

        WidgetLookup::onClick(WidgetLookup::findAs<Button>(_rootNode, "btn_use"), [this] {
            engine::log("使用按钮");
            // Using needs at least one orb. The count is not lowered here; the label follows
            // whatever UserData holds at the next write.
            if (UserData::experienceOrbNumber < 1) {
                KZToastUtil::makeToast(this, kNoOrbToast);
                return;
            }
            NetContral::sendUseExpBall();
        });
        WidgetLookup::onClick(WidgetLookup::findAs<Button>(_rootNode, "btn_buy"), [this] {
            // The balance is read at the tap, not when the panel was built. Having exactly the
            // price is enough: with a price of 100, 99 gives the toast and 100 sends the request
            // for one orb.
            if (UserData::money < _expBallPrice) {
                KZToastUtil::makeToast(this, "commonImage/toast_zuanShiBuZu.png");
                return;
            }
            engine::log("购买按钮");
            NetContral::sendBuyExpBall(1);
        });
        WidgetLookup::onClick(WidgetLookup::findAs<Button>(_rootNode, "btn_present"), [this] {
            if (UserData::experienceOrbNumber < 1) {
                KZToastUtil::makeToast(this, kNoOrbToast);
                return;
            }
            engine::log("赠予按钮");
            // The picker is created after these handlers are wired, so the pointer is read when
            // the tap comes and may be null if its creation failed.
            if (_presentLayer) _presentLayer->setVisible(true);
        });
        // Back only hides the panel; its nodes and handlers stay in place for the next showing.
        WidgetLookup::onClick(WidgetLookup::findAs<Button>(_rootNode, "btn_back"), [this] { setVisible(false); });
        WidgetLookup::onClick(_btn_useRule, [this] { WidgetLookup::setVisible(_btn_ruleBackground, true); });
        WidgetLookup::onClick(_btn_ruleBackground, [this] { WidgetLookup::setVisible(_btn_ruleBackground, false); });
        WidgetLookup::setVisible(_btn_ruleBackground, false);
        addChild(_rootNode);
    }
    _presentLayer = PresentExpBallAlertLayer::create();
    if (_presentLayer) {
        _presentLayer->setVisible(false);
        // The higher z-order draws the friend picker above the layout's root node, which is added
        // with the default order.
        addChild(_presentLayer, kPresentLayerZOrder);
    }
}

void ExperienceOrbLayer::registerNotification() {
    namespace N = NotificationNames;
    observe(N::kGetUserBuyExperienceOrbSuccess, [this](engine::Ref* object) { buyExpBallSuccess(object); });
    observe(N::kGetUserBuyExperienceOrbFail, [this](engine::Ref* object) { buyExpBallFail(object); });
    observe(N::kSendEmailOfPresentExpBallSuccess, [this](engine::Ref* object) { presentExpBallSuccess(object); });
    observe(N::kSendEmailOfPresentExpBallFail, [this](engine::Ref* object) { presentExpBallFail(object); });
}

void ExperienceOrbLayer::toastLater(const char* picture) {
    // The task keeps the bare pointer and runs later, so the picture name must outlive this call.
    // The handlers below pass string literals, which last as long as the program.
    liveness().runOnMainThread([this, picture] { KZToastUtil::makeToast(this, picture); });
}

void ExperienceOrbLayer::buyExpBallSuccess(engine::Ref*) { toastLater("commonImage/toast_buySuccess.png"); }
void ExperienceOrbLayer::buyExpBallFail(engine::Ref*) { toastLater("commonImage/toast_buyFail.png"); }
void ExperienceOrbLayer::presentExpBallSuccess(engine::Ref*) { toastLater("commonImage/toast_presentExpBallSuccess.png"); }
void ExperienceOrbLayer::presentExpBallFail(engine::Ref*) { toastLater("commonImage/toast_presentExpBallFail.png"); }

void ExperienceOrbLayer::writeOrbNumber() {
    // The number is recorded even when the label is missing, so getShownOrbNumber() tells what was
    // last due to be shown.
    _shownOrbNumber = UserData::experienceOrbNumber;
    if (_txt_number) _txt_number->setString(orbCountText());
}

void ExperienceOrbLayer::updateUserExpBallNumber() {
    if (_isShowing) writeOrbNumber();
}

void ExperienceOrbLayer::viewWillAppear() {
    _isShowing = true;
    writeOrbNumber();
}

void ExperienceOrbLayer::viewDidDisappear() {
    _isShowing = false;
    // Closes the rules in case the panel went away while they were open, so they do not cover it
    // at the next showing.
    WidgetLookup::setVisible(_btn_ruleBackground, false);
}
