#include "PresentExpBallAlertLayer.h"

#include <algorithm>
#include <charconv>
#include <new>

#include "ListRows.h"
#include "NetContral.h"
#include "PresentExpBallCellNode.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"

const char* const PresentExpBallAlertLayer::kLayoutFile = "ExperienceOrbLayer/PresentExpBallAlertLayer.csb";

PresentExpBallAlertLayer* PresentExpBallAlertLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) PresentExpBallAlertLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    layer->initBtnClickedCallback();
    return layer;
}

void PresentExpBallAlertLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    engine::Node* box = WidgetLookup::find(_rootNode, "s_box");
    _txt_search = WidgetLookup::findAs<engine::ui::TextField>(WidgetLookup::find(box, "s_searchBox"), "txt_search");
    if (_txt_search) {
        _txt_search->setPlaceHolderColor(engine::Color4B(127, 127, 127, 255));
        _txt_search->setTextColor(engine::Color4B(0, 0, 0, 255));
    }
    _listView = WidgetLookup::findAs<engine::ui::ListView>(box, "listView");
    if (auto* search = WidgetLookup::findAs<engine::ui::Button>(box, "btn_search")) {
        search->addClickEventListener([this](engine::Ref*) {
            const std::string text = _txt_search ? _txt_search->getString() : "";
            searchFriendWithName(text.c_str());
        });
    }
    if (auto* close = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_close")) {
        close->addClickEventListener([this](engine::Ref*) { setVisible(false); });
    }
    addChild(_rootNode);
}

void PresentExpBallAlertLayer::initBtnClickedCallback() {
    _presentCallback = [this](const char* friendId) {
        const std::string id = friendId ? friendId : "";
        engine::log("发送赠送经验球  id = %s", id.c_str());
        NetContral::sendEmailToPresentExpBall(id);
        setVisible(false);
    };
}

void PresentExpBallAlertLayer::viewWillAppear() {
    if (_txt_search) _txt_search->setString("");
    searchFriendWithName("");
}

void PresentExpBallAlertLayer::searchFriendWithName(const char* text) {
    const std::string wanted = text ? text : "";
    engine::log("----   %s", wanted.c_str());
    _friendItems.clear();
    for (const auto& entry : UserData::allFriends) {
        if (!entry.second) continue;
        if (wanted.empty() || entry.second->name.find(wanted) != std::string::npos) {
            _friendItems.emplace_back(entry.first, *entry.second);
        }
    }
    engine::log("friendsVector size = %lu", static_cast<unsigned long>(_friendItems.size()));
    refreshFriendList();
}

std::optional<int64_t> PresentExpBallAlertLayer::idValue(const std::string& id) {
    int64_t value = 0;
    const char* end = id.data() + id.size();
    const auto result = std::from_chars(id.data(), end, value);
    if (id.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

bool PresentExpBallAlertLayer::listsBefore(const std::string& a, const std::string& b) {
    const std::optional<int64_t> va = idValue(a);
    const std::optional<int64_t> vb = idValue(b);
    if (va.has_value() != vb.has_value()) return va.has_value();
    if (va && *va != *vb) return *va < *vb;
    return a < b;
}

void PresentExpBallAlertLayer::refreshFriendList() {
    if (_friendItems.empty()) {
        if (_listView) _listView->removeAllItems();
        _cells.clear();
        return;
    }
    std::stable_sort(_friendItems.begin(), _friendItems.end(),
                     [](const auto& a, const auto& b) { return listsBefore(a.first, b.first); });
    redrawListRows(
        _listView, _cells, _friendItems.size(),
        [this](PresentExpBallCellNode* cell, size_t i) { cell->setupCellWithModel(&_friendItems[i].second); },
        [this](size_t i) {
            PresentExpBallCellNode* cell = PresentExpBallCellNode::createWithModel(&_friendItems[i].second);
            if (cell) cell->setupPresentBtnClickedCallback(_presentCallback);
            return cell;
        });
}
