#include "FriendsRankingHeadNode.h"

#include <new>

#include "KZImageView.h"
#include "PlayerRowFill.h"
#include "UserInfoModel.h"
#include "WidgetLookup.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Widget.h"

using namespace engine;
using W = WidgetLookup;

namespace {
void showLocalHead(Node* root, const std::string& picture) {
    if (auto* head = W::findAs<KZImageView>(root, "i_headImage")) {
        head->loadTexture(picture.empty() ? PlayerRowFill::kDefaultHead : picture);
    }
}
}  // namespace

FriendsRankingHeadNode* FriendsRankingHeadNode::createWithModel(int kind, int rank, UserInfoModel* model) {
    auto* head = initAndAutorelease(new (std::nothrow) FriendsRankingHeadNode(kind, rank));
    if (head) head->setupHeadWithModel(kind, rank, model);
    return head;
}

FriendsRankingHeadNode* FriendsRankingHeadNode::createWithHeadPath(int rank, const char* picturePath) {
    auto* head = initAndAutorelease(new (std::nothrow) FriendsRankingHeadNode(Recommended, rank));
    if (head) head->setupHeadWithHeadPath(rank, picturePath);
    return head;
}

bool FriendsRankingHeadNode::init() {
    if (!KZNode::init()) return false;
    loadSubview();
    return true;
}

void FriendsRankingHeadNode::loadSubview() {
    _root = LayoutLoader::createNode("MainMenuScene/FriendsRankingHeadNode.csb");
    if (!_root) return;
    W::find(_root, "i_headImage");
    if (auto* button = W::findAs<ui::Widget>(_root, "btn_addFriend")) {
        button->addClickEventListener([this](Ref*) {
            if (_addFriendCallback) _addFriendCallback(_kind, std::string(_userId));
        });
    }
    W::setVisible(_root, "s_sign", false);
    W::setVisible(_root, "i_addSign", false);
    W::setEnabled(_root, "btn_addFriend", false);
    addChild(_root);
}

void FriendsRankingHeadNode::setupHeadWithModel(int kind, int rank, UserInfoModel* model) {
    if (!model) return;
    _userId = model->userId;
    _kind = kind;
    _rank = rank;
    if (kind == Recommended) {
        showLocalHead(_root, model->head);
        W::setVisible(_root, "s_sign", false);
        W::setVisible(_root, "i_addSign", true);
        W::setEnabled(_root, "btn_addFriend", true);
    } else if (kind == RankedFriend) {
        if (auto* head = W::findAs<KZImageView>(_root, "i_headImage")) {
            head->loadWebImageTexture(model->head, PlayerRowFill::kDefaultHead);
        }
        const bool medal = rank >= 1 && rank <= 3;
        if (medal) W::setTexture(_root, "s_sign", "MainMenuScene/mms_leaderboard_" + std::to_string(rank) + ".png");
        W::setVisible(_root, "s_sign", medal);
        W::setVisible(_root, "i_addSign", false);
        W::setEnabled(_root, "btn_addFriend", false);
    }
}

void FriendsRankingHeadNode::setupHeadWithHeadPath(int rank, const char* picturePath) {
    _userId.clear();
    _kind = Recommended;
    _rank = rank;
    showLocalHead(_root, picturePath ? picturePath : "");
    W::setVisible(_root, "s_sign", false);
    W::setVisible(_root, "i_addSign", false);
    W::setEnabled(_root, "btn_addFriend", false);
}

void FriendsRankingHeadNode::setupAddFriendClickedCallback(const std::function<void(int, std::string)>& callback) {
    _addFriendCallback = callback;
}

void FriendsRankingHeadNode::fillStrip(FriendsRankingHeadNode* const (&heads)[kStripSize],
                                       const std::vector<UserInfoModel*>& rankedFriends,
                                       const std::vector<std::string>& recommendedPictures) {
    size_t recommended = 0;
    for (int place = 0; place < kStripSize; ++place) {
        FriendsRankingHeadNode* head = heads[place];
        if (!head) continue;
        if (static_cast<size_t>(place) < rankedFriends.size() && rankedFriends[place]) {
            head->setupHeadWithModel(RankedFriend, place + 1, rankedFriends[place]);
        } else {
            const std::string picture =
                recommended < recommendedPictures.size() ? recommendedPictures[recommended] : std::string();
            ++recommended;
            head->setupHeadWithHeadPath(place + 1, picture.c_str());
        }
    }
}
