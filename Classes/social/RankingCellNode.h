#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

class UserInfoModel;

// A row of the global ranking: rank badge, head, name, level and an
// add-friend button that asks once per redraw. It copies what it shows.
class RankingCellNode : public engine::ui::Widget {
public:
    static RankingCellNode* createWithModel(UserInfoModel* model, int rank);
    ~RankingCellNode() override = default;

    bool init() override;
    void setupCellWithModel(UserInfoModel* model, int rank);
    // Ranks 1 to 3 a medal, 4 to 9 one digit, 10 to 99 two; none from 100.
    void setupRanking(int rank);
    void setupAddFriendClickedCallback(const std::function<void(std::string)>& callback);
    std::string getUserId() const { return _userId; }
    int getRank() const { return _rank; }

private:
    RankingCellNode() = default;
    void loadSubview();

    engine::Node* _root = nullptr;
    engine::Node* _addFriendButton = nullptr;
    std::string _userId;
    int _rank = 0;
    std::function<void(std::string)> _addFriendCallback;
};
