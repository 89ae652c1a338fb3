/*
 * Runs the report dialog as two panels that replace each other: the player's card first, then the
 * list of reasons. The table fills the card from a model and shows it; a tap on a reason turns the
 * button's tag into a number, passes it to the table's callback and hides the dialog. Each way out
 * goes through setVisible(false), which resets the texts and puts the card back in front for the
 * next player.
 */
#include "InformAgainstLayer.h"

#include <new>
#include <string>

#include "InformAgainstUserInfoModel.h"
#include "KZImageView.h"
#include "WidgetLookup.h"
#include "WinRate.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;
using W = WidgetLookup;

namespace {
const char* const kDefaultHead = "commonImage/definedHead_100.png";
constexpr int kFirstReasonTag = 641;
constexpr int kReasonCount = 5;
constexpr int kReasonPanelZ = 2;

// A missing button, or a node that is no widget, is skipped, so a layout without it still loads.
void onClick(Node* root, const std::string& name, std::function<void(Ref*)> handler) {
    if (auto* button = W::findAs<ui::Widget>(root, name)) button->addClickEventListener(std::move(handler));
}
}  // namespace

InformAgainstLayer* InformAgainstLayer::create() {
    return initAndAutorelease(new (std::nothrow) InformAgainstLayer());
}

InformAgainstLayer::~InformAgainstLayer() { log("InformAgainstLayer  析构"); }

bool InformAgainstLayer::init() {
    if (!Layer::init()) return false;
    loadSubview();
    return true;
}

void InformAgainstLayer::loadSubview() {
    _card = LayoutLoader::createNode("InformAgainstLayer/InformAgainstLayer.csb");
    if (_card) {
        onClick(_card, "backgroundBtn", [this](Ref*) { setVisible(false); });
        // Swaps the card for the reasons; resetLayer() swaps them back on the next hide.
        onClick(_card, "informBtn", [this](Ref*) {
            W::setVisible(_card, false);
            W::setVisible(_reasons, true);
        });
        // Adding a friend from the card sends nothing, as at the standard
        // table: the card has no id to send (the tables leave it empty).
        onClick(_card, "friend_Btn", [](Ref*) {});
        addChild(_card);
        _head = W::findAs<KZImageView>(_card, "head_Image");
        _name = W::findAs<ui::Text>(_card, "txt_name");
        _games = W::findAs<ui::Text>(_card, "number_jushu");
        _winRate = W::findAs<ui::Text>(_card, "number_shenglv");
    }
    _reasons = LayoutLoader::createNode("InformAgainstLayer/InformAgainstInfoLayer.csb");
    if (_reasons) {
        _reasons->setVisible(false);
        onClick(_reasons, "backgroundBtn", [this](Ref*) { setVisible(false); });
        for (int i = 1; i <= kReasonCount; ++i) {
            onClick(_reasons, "Btn_" + std::to_string(i), [this](Ref* sender) { informInfoTypeBtnClicked(sender); });
        }
        onClick(_reasons, "Btn_Cancel", [this](Ref*) { setVisible(false); });
        addChild(_reasons, kReasonPanelZ);
    }
}

// The tags run without gaps, so the reason is the distance from the first tag plus one: 643 gives
// 643 - 641 + 1 = 3, while 640 and 646 fall outside and give -1.
int InformAgainstLayer::reasonOfTag(int tag) {
    return tag >= kFirstReasonTag && tag < kFirstReasonTag + kReasonCount ? tag - kFirstReasonTag + 1 : -1;
}

// A sender that is no node counts as tag -1 and so as no reason: nothing is reported, but the
// dialog still closes. The callback runs before the hide, while the card still holds the reported
// player's data.
void InformAgainstLayer::informInfoTypeBtnClicked(Ref* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    const int tag = button ? button->getTag() : -1;
    log("打印的tagid =%d", tag);
    const int reason = reasonOfTag(tag);
    if (reason > 0) {
        log("举报信息  %d", reason);
        if (_reportCallback) _reportCallback(reason);
    }
    setVisible(false);
}

void InformAgainstLayer::setupInformAgainstSuccessCallback(const std::function<void(int)>& callback) {
    _reportCallback = callback;
}

// The reset comes after the hide, so the player never sees the card fall back to its defaults.
void InformAgainstLayer::setVisible(bool visible) {
    if (visible) viewWillAppear();
    Layer::setVisible(visible);
    if (!visible) viewDidDisappear();
}

// The user id is not touched here, so getReportedUserId() still gives the last player after a
// hide.
void InformAgainstLayer::resetLayer() {
    W::setVisible(_card, true);
    W::setVisible(_reasons, false);
    if (_head) _head->loadTexture(kDefaultHead);
    if (_name) _name->setString("");
    if (_games) _games->setString("0");
    if (_winRate) _winRate->setString("0%");
}

// Fills the card before showing it. A null model changes nothing, not even the visibility. The
// default head goes along as the second picture for the web image.
void InformAgainstLayer::showInformAgainstLayerWithModel(InformAgainstUserInfoModel* model) {
    if (!model) return;
    _userId = model->userId;
    log("被举报人的uid为：%s", _userId.c_str());
    if (_head) _head->loadWebImageTexture(model->head, kDefaultHead);
    if (_name) _name->setString(model->name);
    if (_games) _games->setString(std::to_string(model->games));
    if (_winRate) _winRate->setString(WinRate::text(model->wins, model->games));
    setVisible(true);
}
