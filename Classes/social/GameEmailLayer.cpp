/*
 * Keeps the mailbox list in step with UserData::gameEmailMap while the layer is shown. Appearing
 * starts a half-second check of UserData::isUpdateEmail; when the flag is set, the mails are
 * collected, sorted and drawn into rows, and the flag is cleared. Existing rows go back into the
 * redraw, and new ones receive the layer's two callbacks when they are created. Disappearing stops
 * the check, so a flag raised meanwhile waits for the next appearance.
 */
#include "GameEmailLayer.h"

#include <algorithm>
#include <new>
#include <vector>

#include "EmailInfoModel.h"
#include "GameEmailCellNode.h"
#include "ListRows.h"
#include "NetContral.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

const char* const GameEmailLayer::kLayoutFile = "GameEmailLayer/GameEmailLayer.csb";
const char* const GameEmailLayer::kUpdateScheduleKey = "DF_GameEmailLayer_SCHEDULE_updateEmail";

GameEmailLayer* GameEmailLayer::create() { return engine::initAndAutorelease(new (std::nothrow) GameEmailLayer()); }

bool GameEmailLayer::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    // Has to run before the first redraw, because each new row copies the callbacks as they are at
    // that time.
    initBtnClickedCallback();
    return true;
}

// The scheduled check captures this and must not outlast the layer.
GameEmailLayer::~GameEmailLayer() { unscheduleAllCallbacks(); }

void GameEmailLayer::loadSubview() {
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (!_rootNode) return;
    _noEmailSign = WidgetLookup::find(_rootNode, "s_noEmail");
    _listView = WidgetLookup::findAs<engine::ui::ListView>(_rootNode, "listView");
    if (auto* back = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_back")) {
        back->addClickEventListener([this](engine::Ref*) { setVisible(false); });
    }
    addChild(_rootNode);
}

void GameEmailLayer::initBtnClickedCallback() {
    // Neither callback holds the layer: rows may call them at any time.
    _receiveCallback = [](int mailId) { NetContral::requsetReadEmail(mailId); };
    _deleteCallback = [](int) { engine::log("删除邮件"); };
}

void GameEmailLayer::viewWillAppear() {
    // Clears a check left from an earlier appearance, so that repeated calls leave a single one
    // running.
    unschedule(kUpdateScheduleKey);
    // Shows a list that is already waiting at once, instead of after the first half second.
    updateEmailIfNeeded();
    schedule([this](float) { updateEmailIfNeeded(); }, kUpdateInterval, kUpdateScheduleKey);
}

void GameEmailLayer::viewDidDisappear() { unschedule(kUpdateScheduleKey); }

void GameEmailLayer::updateEmailIfNeeded() {
    if (!UserData::isUpdateEmail) return;
    refreshEmail();
    UserData::isUpdateEmail = false;
}

void GameEmailLayer::refreshEmail() {
    // The map is written on the main thread only (the lobby's decoded lists
    // are applied there), so it is read here without a lock. The records are
    // used only during this redraw: each row copies what it shows.
    std::vector<EmailInfoModel*> mails;
    for (const auto& entry : UserData::gameEmailMap) mails.push_back(entry.second);

    if (mails.empty()) {
        if (_listView) _listView->removeAllItems();
        // The kept rows are dropped together with the list items, so the next redraw starts from
        // new ones.
        _rows.clear();
        WidgetLookup::setVisible(_noEmailSign, true);
        return;
    }
    WidgetLookup::setVisible(_noEmailSign, false);
    // Lower states come first, and higher ids first within a state: mails 5 (state 1), 7 (state 0)
    // and 9 (state 0) end up as 9, 7, 5. Equal mails compare false both ways, as std::sort
    // requires.
    std::sort(mails.begin(), mails.end(), [](const EmailInfoModel* a, const EmailInfoModel* b) {
        if (a->getState() != b->getState()) return a->getState() < b->getState();
        return a->getEmailId() > b->getEmailId();
    });

    // The first lambda refills a row that exists, the second makes a missing one. Refilling leaves
    // the callbacks alone, since they were attached at creation and do not depend on the mail.
    redrawListRows(
        _listView, _rows, mails.size(), [&](GameEmailCellNode* row, size_t i) { row->setupCellWithModel(mails[i]); },
        [&](size_t i) {
            GameEmailCellNode* row = GameEmailCellNode::createWithModel(mails[i]);
            if (row) {
                row->setupReceiveClickedCallback(_receiveCallback);
                row->setupDeleteClickedCallback(_deleteCallback);
            }
            return row;
        });
}
