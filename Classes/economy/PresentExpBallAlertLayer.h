#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FriendInfoModel.h"
#include "KZLayer.h"
#include "engine/Vector.h"

class PresentExpBallCellNode;
namespace engine {
namespace ui {
class ListView;
class TextField;
}  // namespace ui
}  // namespace engine

// The friend picker of the orb panel: the friends whose name holds the search
// text, ordered by id, each with a present button that mails them an orb.
class PresentExpBallAlertLayer : public KZLayer {
public:
    static const char* const kLayoutFile;

    static PresentExpBallAlertLayer* create();

    void loadSubview() override;
    void initBtnClickedCallback();
    void viewWillAppear() override;

    void searchFriendWithName(const char* text);
    void refreshFriendList();

    // The order of the list: ids ascending by value; ids that are empty, not
    // a decimal number or beyond 64 bits come after every number; equal
    // values and the ids without one in text order.
    static bool listsBefore(const std::string& a, const std::string& b);
    static std::optional<int64_t> idValue(const std::string& id);

    const engine::Vector<PresentExpBallCellNode*>& getCells() const { return _cells; }

private:
    PresentExpBallAlertLayer() = default;

    engine::Node* _rootNode = nullptr;
    engine::ui::TextField* _txt_search = nullptr;
    engine::ui::ListView* _listView = nullptr;
    // Copies of the friends shown: UserData may replace its records at any
    // answer of the lobby.
    std::vector<std::pair<std::string, FriendInfoModel>> _friendItems;
    engine::Vector<PresentExpBallCellNode*> _cells;
    std::function<void(const char* friendId)> _presentCallback;
};
