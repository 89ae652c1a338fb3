/*
 * Builds one chat row from a layout file and sizes it to its text. The message is placed after the
 * measured name, wrapped to the width left over and measured in turn, and that height sets the
 * horn's position and the row's height. The same steps run again when a row is refilled, so a row
 * can be reused for another record.
 */
#include "GameChatMsgCell.h"

#include <algorithm>
#include <new>

#include "KZGameMsgModel.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Room taken by the horn before the name (35) and kept free after the message (20).
constexpr float kHornAndMargin = 35 + 20;
constexpr float kNameGap = 10;
constexpr float kHornBelowTop = 7;
}  // namespace

GameChatMsgCell* GameChatMsgCell::createWithModel(KZGameMsgModel* model) { return createWithWidth(kFullWidth, model); }

GameChatMsgCell* GameChatMsgCell::createMinCellWithModel(KZGameMsgModel* model) {
    return createWithWidth(kMinWidth, model);
}

GameChatMsgCell* GameChatMsgCell::createWithWidth(float width, KZGameMsgModel* model) {
    auto* cell = initAndAutorelease(new (std::nothrow) GameChatMsgCell(width));
    if (cell) cell->setupCellWithModel(model);
    return cell;
}

bool GameChatMsgCell::init() {
    if (!Widget::init()) return false;
    _root = LayoutLoader::createNode("GameChatLayer/GameChatMsgCell.csb");
    _horn = WidgetLookup::find(_root, "s_laba");
    _name = WidgetLookup::findAs<ui::Text>(_horn, "txt_name");
    _message = WidgetLookup::findAs<ui::Text>(_name, "txt_msg");
    if (_message) _message->ignoreContentAdaptWithSize(false);
    // Gives the row its minimum size even when the layout or a text is missing, since
    // setupCellWithModel then returns early.
    setContentSize(Size(_rowWidth, kMinHeight));
    if (_root) addChild(_root);
    return true;
}

void GameChatMsgCell::setupCellWithModel(KZGameMsgModel* model) {
    if (!model || !_name || !_message) return;
    _name->setString(model->u_name + ":");
    const Size nameSize = _name->getVirtualRendererSize();
    log("nameSize = (%f,%f)", nameSize.width, nameSize.height);
    _message->setPositionX(nameSize.width + kNameGap);
    // An over-wide name leaves no room: the message then runs on one line.
    _message->setTextAreaSize(Size(std::max(0.f, _rowWidth - kHornAndMargin - nameSize.width), 0));
    _message->setString(model->u_message);
    const Size messageSize = _message->getVirtualRendererSize();
    _message->setTextAreaSize(messageSize);
    log("msgSize = (%f,%f)", messageSize.width, messageSize.height);
    if (_horn) _horn->setPositionY(messageSize.height - kHornBelowTop);
    // A message 50 high gives a row of 57; one 20 high would give 27 and is raised to 30.
    setContentSize(Size(_rowWidth, std::max(messageSize.height + kHornBelowTop, kMinHeight)));
}
