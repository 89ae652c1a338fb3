#include "FriendCellNode.h"

#include <new>

#include "FriendInfoModel.h"
#include "FriendStateText.h"
#include "PlayerRowFill.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"

FriendCellNode* FriendCellNode::createWithModel(FriendInfoModel* model) {
    auto* cell = engine::initAndAutorelease(new (std::nothrow) FriendCellNode());
    if (cell) cell->setupCellWithModel(model);
    return cell;
}

bool FriendCellNode::init() {
    if (!Widget::init()) return false;
    setContentSize(engine::Size(1100, 120));
    _root = engine::LayoutLoader::createNode("FriendsScene/FriendCellNode.csb");
    if (_root) addChild(_root);
    return true;
}

void FriendCellNode::setupCellWithModel(FriendInfoModel* model) {
    if (!model) return;
    _friendId = model->userId;
    PlayerRowFill::fill(_root, *model);
    FriendStateText::apply(WidgetLookup::findAs<engine::ui::Text>(_root, "txt_state"), model->state);
}
