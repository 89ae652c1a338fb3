/*
 * Requests the player's wins per role and lists them as rows, with an overall progress count in
 * the title. The reply arrives as a notification, which queues a redraw on the main thread; redraw
 * reads UserData and rebuilds everything from scratch. Tier, target and reached tiers all follow
 * from the number of wins.
 */
#include "AchievementListLayer.h"

#include <cstdio>
#include <map>
#include <new>

#include "AchievementCellNode.h"
#include "AchievementInfoModel.h"
#include "NetContral.h"
#include "NotificationNames.h"
#include "Tools.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

const char* const AchievementListLayer::kLayoutFile = "AchievementListLayer/AchievementListLayer.csb";

namespace {
struct Role {
    const char* title;
    const char* name;  // in the description
};

// Achievement types 1 to 9.
const Role kRoles[AchievementListLayer::kRoleCount] = {
    {"狼人胜利", "狼人"}, {"村民胜利", "村民"}, {"猎人胜利", "猎人"},   {"预言家胜利", "预言家"}, {"女巫胜利", "女巫"},
    {"守卫胜利", "守卫"}, {"熊胜利", "熊"},     {"骑士胜利", "骑士"},   {"白狼王胜利", "白狼王"},
};

// Guards the lookup kRoles[type - 1], as types start at 1 and the table at 0.
bool isRoleType(int type) { return type >= 1 && type <= AchievementListLayer::kRoleCount; }
}  // namespace

// The tier being worked on, never below 1: 30 wins are tier 2, whose target is 50.
int AchievementListLayer::tierOf(int wins) {
    if (wins > 50) return 3;
    if (wins > 10) return 2;
    return 1;
}

int AchievementListLayer::targetOf(int tier) {
    if (tier == 3) return 100;
    if (tier == 2) return 50;
    return 10;
}

// Counts the tiers below the current one. tierOf stays at 3 however many wins there are, so the
// third tier needs its own test: 60 wins give 2, 100 give 3.
int AchievementListLayer::reachedOf(int wins) {
    if (wins >= 100) return 3;
    return tierOf(wins) - 1;
}

AchievementListLayer* AchievementListLayer::create() {
    auto* layer = engine::initAndAutorelease(new (std::nothrow) AchievementListLayer());
    if (!layer) return nullptr;
    layer->loadSubview();
    // Registered before the request goes out, so the reply cannot come while nobody observes it.
    layer->registerNotification();
    NetContral::sendRequestAchievementList();
    return layer;
}

AchievementListLayer::~AchievementListLayer() { engine::log("AchievementListLayer  析构"); }

void AchievementListLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _listView = WidgetLookup::findAs<engine::ui::ListView>(_rootNode, "listView");
    _titleText = WidgetLookup::findAs<engine::ui::Text>(_rootNode, "txt_title");
    if (auto* back = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_back")) {
        back->addClickEventListener([this](engine::Ref*) { setVisible(false); });
    }
    addChild(_rootNode);
}

void AchievementListLayer::registerNotification() {
    observe(NotificationNames::kRefreshAchievementList, [this](engine::Ref* object) { refreshAchievementList(object); });
}

void AchievementListLayer::refreshAchievementList(engine::Ref*) {
    // Goes through the liveness token so that a queued redraw does not touch a layer that is gone
    // by then.
    liveness().runOnMainThread([this] { redraw(); });
}

void AchievementListLayer::redraw() {
    // Each redraw adds all rows again, so the old ones have to go first.
    if (_listView) _listView->removeAllItems();
    // A list naming a role twice counts the role once, with its last entry,
    // so the total never passes 27.
    std::map<int, int> winsByRole;
    for (const auto& [type, wins] : UserData::achievementListVector) {
        const int tier = tierOf(wins);
        // A type outside 1 to 9 still gets a row, with an empty title and no role name, but it is
        // left out of the total.
        const Role* role = isRoleType(type) ? &kRoles[type - 1] : nullptr;
        char description[128];
        std::snprintf(description, sizeof description, "6人以上场次%s胜%d局", role ? role->name : "", targetOf(tier));
        AchievementInfoModel* model =
            AchievementInfoModel::create(type, tier, targetOf(tier), wins, role ? role->title : "", description);
        // A row that could not be created is skipped, yet its wins still count below.
        if (AchievementCellNode* row = AchievementCellNode::createWithModel(model); row && _listView) {
            _listView->pushBackCustomItem(row);
        }
        // Assignment overwrites an earlier entry of the same type, which is what makes the last
        // one win.
        if (role) winsByRole[type] = wins;
    }
    // Starts from zero so that repeated refreshes do not add up. Two roles with 60 and 100 wins
    // give 2 + 3 = 5.
    _reachedCount = 0;
    for (const auto& entry : winsByRole) _reachedCount += reachedOf(entry.second);
    char title[64];
    std::snprintf(title, sizeof title, "成就总进度:%d/%d", _reachedCount, kTotal);
    if (_titleText) _titleText->setString(Tools::f_UTF8(title));
}
