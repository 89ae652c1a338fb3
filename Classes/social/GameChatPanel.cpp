/*
 * Runs a chat panel that polls shared data instead of being notified. Once a second
 * checkMessageTag compares UserData::gameMsgTag with the last value drawn, and a higher one
 * redraws both the bar and the list from UserData::gameMsgVector. Typed text takes the other way:
 * it is packed into a JSON record and handed to NetContralOfChat, and it shows up here only when
 * it comes back through that shared list. Row widgets are kept in _rows and refilled on later
 * redraws.
 */
#include "GameChatPanel.h"

#include <algorithm>

#include "GameChatMsgCell.h"
#include "KZGameMsgModel.h"
#include "NetContralOfChat.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

using namespace engine;
using W = WidgetLookup;
using TouchType = ui::Widget::TouchEventType;

namespace {
constexpr float kCheckSeconds = 1.0f;
constexpr float kNameGap = 10;
}  // namespace

GameChatPanel::GameChatPanel(const Traits& traits) : _traits(traits) {}

// The scheduled lambda captures this, so it is removed under the same key that init used.
GameChatPanel::~GameChatPanel() { unschedule(_traits.scheduleKey); }

bool GameChatPanel::init() {
    if (!KZLayer::init()) return false;
    loadSubview();
    // Draws messages that arrived before the panel was created, without waiting for the first tick
    // a second later.
    checkMessageTag();
    schedule([this](float) { checkMessageTag(); }, kCheckSeconds, _traits.scheduleKey);
    return true;
}

void GameChatPanel::checkMessageTag() {
    // Only a higher tag counts. If it went from 3 to 5 between two checks, one redraw covers both
    // steps.
    if (_lastTag >= UserData::gameMsgTag) return;
    _lastTag = UserData::gameMsgTag;
    refreshGameMessage();
}

void GameChatPanel::loadSubview() {
    _root = LayoutLoader::createNode(_traits.layoutFile);
    // Without a layout the widget pointers stay null; the methods that use them test for that.
    if (!_root) return;
    _bar = W::find(_root, "box_min");
    _barName = W::findAs<ui::Text>(_bar, "txt_name");
    _barMessage = W::findAs<ui::Text>(_barName, "txt_msg");
    if (_barName) _barName->setString("");
    if (_barMessage) {
        _barMessage->ignoreContentAdaptWithSize(false);
        _barMessage->setString("");
    }
    _backgroundButton = W::find(_root, "backgroundBtn");
    _box = W::find(_root, "box");
    _list = W::findAs<ui::ListView>(_box, "listView");
    auto* inputBar = W::find(_box, "i_chat");
    _field = W::findAs<ui::TextField>(inputBar, "textField");

    if (auto* open = W::findAs<ui::Button>(_bar, "btn_down")) {
        open->addClickEventListener([this](Ref*) { setBigMsgViewVisible(true); });
    }
    // The member is kept as a plain Node for showing and hiding, so the cast is needed to attach a
    // click listener.
    if (auto* background = dynamic_cast<ui::Widget*>(_backgroundButton)) {
        background->addClickEventListener([this](Ref*) { setBigMsgViewVisible(false); });
    }
    if (auto* close = W::findAs<ui::Button>(_box, "btn_close")) {
        close->addClickEventListener([this](Ref*) { setBigMsgViewVisible(false); });
    }
    if (_list) {
        // A finger on the list holds its place; lifting it lets the list
        // follow the newest message again.
        _list->addTouchEventListener([this](Ref*, TouchType type) {
            switch (type) {
                case TouchType::BEGAN:
                    _followBottom = false;
                    log("chatListView BEGAN");
                    break;
                case TouchType::MOVED: log("chatListView MOVED"); break;
                case TouchType::ENDED:
                    _followBottom = true;
                    log("chatListView ENDED");
                    break;
                case TouchType::CANCELED:
                    _followBottom = true;
                    log("chatListView CANCELED");
                    break;
            }
        });
    }
    if (_field) {
        _field->setTextColor(Color4B(0, 0, 0, 255));
        _field->setPlaceHolderColor(Color4B(188, 188, 188, 255));
    }
    if (auto* send = W::findAs<ui::Button>(inputBar, "sendBtn")) {
        send->addClickEventListener([this](Ref*) { sendTypedMessage(); });
    }
    addChild(_root);
}

void GameChatPanel::setupChatLayerLayout(const Vec2& barPosition, const Vec2& boxPosition) {
    if (_bar) _bar->setPosition(barPosition);
    if (_box) _box->setPosition(boxPosition);
}

void GameChatPanel::setupIsDownSlide(bool down) {
    // Passing true changes nothing, so an arrow turned once is not turned back by a later call.
    if (!down) {
        if (Node* arrow = W::find(_bar, "s_down")) arrow->setRotation(180);
    }
}

// Bar and box exclude each other; the background goes with the box, so that a tap on it closes the
// open panel.
void GameChatPanel::setBigMsgViewVisible(bool open) {
    W::setVisible(_bar, !open);
    W::setVisible(_box, open);
    W::setVisible(_backgroundButton, open);
}

void GameChatPanel::sendTypedMessage() {
    if (!_field) return;
    const std::string text = _field->getString();
    if (text.empty()) return;
    log("发送信息 : %s", text.c_str());
    KZGameMsgModel* record = KZGameMsgModel::create();
    if (!record) return;
    record->u_name = UserData::userName;
    record->u_message = text;
    std::string json;
    // A record that cannot be turned into JSON is not sent, and the typed text stays in the field.
    if (!record->getMsgJsonString(json)) return;
    log("发送的消息： %s", json.c_str());
    // What could not be written stays in the field, to be sent again.
    if (NetContralOfChat::sendMessage(json)) _field->setString("");
}

void GameChatPanel::refreshGameMessage() {
    // Works on a copy of the list, and the test for empty must precede back(), which needs at
    // least one record.
    const Vector<KZGameMsgModel*> records = UserData::gameMsgVector;
    if (records.empty()) return;
    refreshBar(records.back());
    refreshList(records);
}

void GameChatPanel::refreshBar(KZGameMsgModel* newest) {
    if (!_barName || !_barMessage) return;
    _barName->setString(newest->u_name + ":");
    const float x = _barName->getVirtualRendererSize().width + kNameGap;
    _barMessage->setPositionX(x);
    // With a limit of 480 and a name 90 wide, x is 100 and the message gets 380. The height is
    // kept, because the bar does not grow with its text as a row does.
    _barMessage->setTextAreaSize(
        Size(std::max(0.f, _traits.barMessageLimit - x), _barMessage->getContentSize().height));
    _barMessage->setString(newest->u_message);
}

void GameChatPanel::refreshList(const Vector<KZGameMsgModel*>& records) {
    // Rows are matched to records by index, so a list with fewer records than there are rows is
    // not redrawn.
    if (!_list || records.size() < _rows.size()) return;
    // Rebuilding moves the list back to its top: remember how far down the
    // player had scrolled, to stay there while a finger holds the list.
    const float innerTop = _list->getInnerContainerPosition().y + _list->getInnerContainerSize().height;
    _list->removeAllItems();
    for (size_t i = 0; i < records.size(); ++i) {
        GameChatMsgCell* row = nullptr;
        if (i < _rows.size()) {
            row = _rows.at(i);
            // Record i goes into row i whatever it showed before, so a list whose oldest entries
            // were dropped is still drawn correctly.
            row->setupCellWithModel(records.at(i));
        } else {
            row = GameChatMsgCell::createWithWidth(_traits.rowWidth, records.at(i));
            // A row that could not be created is left out of this redraw; the next one tries again
            // for records beyond the rows it has.
            if (!row) continue;
            _rows.pushBack(row);
        }
        _list->pushBackCustomItem(row);
    }
    if (_followBottom) {
        _list->jumpToBottom();
    } else {
        const float lowest = _list->getContentSize().height - _list->getInnerContainerSize().height;
        // Keeps the top edge where it was and clamps the result to the scroll range. With a list
        // 400 high, an old position of -300 and an inner height growing from 1000 to 1030,
        // innerTop is 700, lowest is -630 and y becomes 700 - 1030 = -330.
        const float y = std::min(0.f, std::max(lowest, innerTop - _list->getInnerContainerSize().height));
        _list->setInnerContainerPosition(Vec2(_list->getInnerContainerPosition().x, y));
    }
}
