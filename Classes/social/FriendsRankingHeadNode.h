#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KZNode.h"

class UserInfoModel;

// One head of the main menu's friends-ranking strip: a ranked friend (kind 1,
// a medal for ranks 1 to 3) or a recommended head (kind 0) with an add sign.
class FriendsRankingHeadNode : public KZNode {
public:
    enum Kind { Recommended = 0, RankedFriend = 1 };
    static constexpr int kStripSize = 4;

    static FriendsRankingHeadNode* createWithModel(int kind, int rank, UserInfoModel* model);
    static FriendsRankingHeadNode* createWithHeadPath(int rank, const char* picturePath);
    ~FriendsRankingHeadNode() override = default;

    bool init() override;
    void loadSubview() override;
    void setupHeadWithModel(int kind, int rank, UserInfoModel* model);
    void setupHeadWithHeadPath(int rank, const char* picturePath);
    void setupAddFriendClickedCallback(const std::function<void(int, std::string)>& callback);

    int getKind() const { return _kind; }
    int getRank() const { return _rank; }
    std::string getUserId() const { return _userId; }

    // Fills the strip's four heads: the first ranked friends (at most four),
    // then recommended pictures for the places left, in order.
    static void fillStrip(FriendsRankingHeadNode* const (&heads)[kStripSize],
                          const std::vector<UserInfoModel*>& rankedFriends,
                          const std::vector<std::string>& recommendedPictures);

private:
    FriendsRankingHeadNode(int kind, int rank) : _kind(kind), _rank(rank) {}

    engine::Node* _root = nullptr;
    int _kind;
    int _rank;
    std::function<void(int, std::string)> _addFriendCallback;
    std::string _userId;
};
