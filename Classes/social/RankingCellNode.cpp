/*
 * Fills one ranking row from a player model and a rank. The layout is loaded once in init();
 * setupCellWithModel() then writes the player's data and the badge, and can be called again to
 * reuse the row. The add-friend button hands the stored user id to the list's callback and then
 * hides itself until the next fill.
 */
#include "RankingCellNode.h"

#include <new>

#include "PlayerRowFill.h"
#include "UserData.h"
#include "UserInfoModel.h"
#include "WidgetLookup.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"

using namespace engine;
using W = WidgetLookup;

namespace {
// The anchor decides which point of the picture sits on the holder's origin, which is how two
// digits are placed side by side.
void addBadge(Node* holder, const std::string& picture, const Vec2& anchor) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite) return;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(Vec2(0, 0));
    holder->addChild(sprite);
}
}  // namespace

// With a null model the row is still returned, but holds only what the layout shows.
RankingCellNode* RankingCellNode::createWithModel(UserInfoModel* model, int rank) {
    auto* cell = initAndAutorelease(new (std::nothrow) RankingCellNode());
    if (cell) cell->setupCellWithModel(model, rank);
    return cell;
}

bool RankingCellNode::init() {
    if (!Widget::init()) return false;
    loadSubview();
    return true;
}

void RankingCellNode::loadSubview() {
    // Set before the layout loads, so the row has its size even when the layout is missing.
    setContentSize(Size(1260, 120));
    _root = LayoutLoader::createNode("RankingListLayer/RankingCellNode.csb");
    if (!_root) return;
    W::find(_root, "i_headImage");
    W::find(_root, "txt_name");
    W::find(_root, "txt_level");
    _addFriendButton = W::find(_root, "btn_addFriend");
    if (auto* button = dynamic_cast<ui::Widget*>(_addFriendButton)) {
        button->addClickEventListener([this](Ref*) {
            const std::string id = _userId;
            if (_addFriendCallback) _addFriendCallback(id);
            // One request per row until the next redraw.
            W::setVisible(_addFriendButton, false);
        });
    }
    addChild(_root);
}

void RankingCellNode::setupCellWithModel(UserInfoModel* model, int rank) {
    if (!model) return;
    _userId = model->userId;
    PlayerRowFill::fill(_root, *model);
    // Nobody asks himself to be a friend.
    W::setVisible(_addFriendButton, _userId != UserData::userID);
    // A rank of 0 or less leaves the badge and the stored rank as they were.
    if (rank > 0) setupRanking(rank);
}

void RankingCellNode::setupRanking(int rank) {
    _rank = rank;
    Node* holder = W::find(_root, "n_number");
    if (!holder) return;
    // Takes the old badge away first, or a reused row would stack the new one over it. From rank
    // 100 on nothing is added, so the holder stays empty.
    holder->removeAllChildren();
    const Vec2 centre(0.5f, 0.5f);
    if (rank >= 1 && rank <= 3) {
        addBadge(holder, "RankingListLayer/rll_paizi_" + std::to_string(rank) + ".png", centre);
    } else if (rank >= 4 && rank <= 9) {
        addBadge(holder, "RankingListLayer/rll_number_" + std::to_string(rank) + ".png", centre);
    } else if (rank >= 10 && rank <= 99) {
        // For rank 47, ones is 7 and tens is (47 - 7) / 10 = 4. The 7 is anchored at its left edge
        // and the 4 at its right edge, so they meet at the holder's origin and read 47.
        const int ones = rank % 10;
        const int tens = (rank - ones) / 10;
        log("numb1 = %d, numb2 = %d", ones, tens);
        addBadge(holder, "RankingListLayer/rll_number_" + std::to_string(ones) + ".png", Vec2(0, 0.5f));
        addBadge(holder, "RankingListLayer/rll_number_" + std::to_string(tens) + ".png", Vec2(1, 0.5f));
    }
}

void RankingCellNode::setupAddFriendClickedCallback(const std::function<void(std::string)>& callback) {
    _addFriendCallback = callback;
}
