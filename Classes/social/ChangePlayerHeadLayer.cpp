#include "ChangePlayerHeadLayer.h"

#include <cstdio>
#include <new>
#include <string>

#include "NetContral.h"
#include "NotificationNames.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

const char* const ChangePlayerHeadLayer::kLayoutFile = "PersonalInfoLayer/ChangePlayerHeadLayer.csb";

namespace {
constexpr int kHeadNodeTag = 1000;
constexpr int kHeadButtonTag = 2000;

bool isHead(int head) { return head >= 1 && head <= ChangePlayerHeadLayer::kHeadCount; }
}  // namespace

ChangePlayerHeadLayer* ChangePlayerHeadLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) ChangePlayerHeadLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    engine::log("ChangePlayerHeadLayer create success");
    return layer;
}

void ChangePlayerHeadLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _box = WidgetLookup::find(_rootNode, "box");
    for (int i = 1; i <= kHeadCount; ++i) {
        engine::Node* head = WidgetLookup::find(_box, "n_head_" + std::to_string(i));
        if (!head) continue;
        head->setTag(kHeadNodeTag + i);
        _heads.pushBack(head);
        if (auto* button = WidgetLookup::findAs<engine::ui::Button>(head, "btn_head")) {
            button->setTag(kHeadButtonTag + i);
            button->addClickEventListener([this, button](engine::Ref*) { selectHead(button->getTag() - kHeadButtonTag); });
        }
    }
    if (auto* close = WidgetLookup::findAs<engine::ui::Button>(_box, "btn_close")) {
        close->addClickEventListener([this](engine::Ref*) { setVisible(false); });
    }
    if (auto* use = WidgetLookup::findAs<engine::ui::Button>(_box, "btn_use")) {
        use->addClickEventListener([this](engine::Ref*) { useOnClicked(); });
    }
    addChild(_rootNode);
}

void ChangePlayerHeadLayer::showFrame(int head, bool shown) {
    if (!isHead(head)) return;
    engine::Node* node = WidgetLookup::find(_box, "n_head_" + std::to_string(head));
    WidgetLookup::setVisible(node, "s_headKuang_1", shown);
}

void ChangePlayerHeadLayer::selectHead(int head) {
    if (head == _selectedHead) return;
    showFrame(_selectedHead, false);
    _selectedHead = head;
    showFrame(_selectedHead, true);
}

void ChangePlayerHeadLayer::useOnClicked() {
    if (isHead(_selectedHead)) {
        char name[32];
        std::snprintf(name, sizeof name, "cph_head_%d.png", _selectedHead);
        UserData::userHeadID = name;
        NetContral::changePlayerHead(UserData::userHeadID);
        engine::NotificationCenter::getInstance()->postNotification(NotificationNames::kRefreshUserInfo);
    }
    setVisible(false);
}
