/*
 * Shows the global ranking as a list of rows rebuilt from UserData. The layer asks for the ranking
 * once while it is set up; a notification later announces the data, and the redraw is passed to
 * the main thread. The notification's object is ignored, since the rows come from the shared
 * vector. Each row's add-friend tap comes back here, where the request is sent.
 */
#include "RankingListLayer.h"

#include <new>

#include "KZToastUtil.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "RankingCellNode.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ListView.h"

using namespace engine;
using W = WidgetLookup;

namespace {
const Vec2 kToastPosition(640, 100);
constexpr int kToastZOrder = 99;
}  // namespace

RankingListLayer* RankingListLayer::create() { return initAndAutorelease(new (std::nothrow) RankingListLayer()); }

RankingListLayer::~RankingListLayer() { log("RankingListLayer  析构"); }

bool RankingListLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    // Observes before the request goes out, so the answer can't arrive while nobody listens.
    registerNotification();
    NetContral::sendRequestRankingList();
    return true;
}

void RankingListLayer::loadSubview() {
    _root = LayoutLoader::createNode("RankingListLayer/RankingListLayer.csb");
    if (!_root) return;
    _list = W::findAs<ui::ListView>(_root, "listView");
    if (auto* back = W::findAs<ui::Widget>(_root, "btn_back")) {
        back->addClickEventListener([this](Ref*) { setVisible(false); });
    }
    addChild(_root);
}

void RankingListLayer::registerNotification() {
    observe(NotificationNames::kRefreshRankingList, [this](Ref* object) { refreshRankingList(object); });
}

void RankingListLayer::refreshRankingList(Ref*) {
    liveness().runOnMainThread([this] { redraw(); });
}

// Throws all rows away and builds them again, which also brings back add-friend buttons hidden
// after a tap. An empty ranking leaves an empty list.
void RankingListLayer::redraw() {
    if (!_list) return;
    _list->removeAllItems();
    const std::vector<UserInfoModel*>& ranking = UserData::rankingListVector;
    for (size_t i = 0; i < ranking.size(); ++i) {
        // The vector's order is the ranking: index 0 is rank 1. A row that can't be made is
        // skipped without moving the others up, so index 4 stays rank 5.
        RankingCellNode* row = RankingCellNode::createWithModel(ranking[i], static_cast<int>(i) + 1);
        if (!row) continue;
        row->setupAddFriendClickedCallback([this](const std::string& id) {
            // The toast tells only of a request that was written.
            if (NetContral::sendAddFriend(id)) toastOfAddFriendSuccess();
        });
        _list->pushBackCustomItem(row);
    }
}

void RankingListLayer::toastOfAddFriendSuccess() {
    KZToastUtil::makeToast(this, "commonImage/toast_applySuccess.png", kToastPosition, kToastZOrder);
}
