#pragma once

#include <string>

#include "KZLayer.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace engine {
class Node;
namespace ui {
class Button;
class ListView;
class Text;
class TextField;
}  // namespace ui
}  // namespace engine

class GameChatMsgCell;
class KZGameMsgModel;

// The lobby's public chat panel: a closed bar with the newest message and an
// open box with the list and an input line. It redraws from
// UserData::gameMsgVector when UserData::gameMsgTag moves (checked every
// second) and shows only what the chat connection received: sending adds
// nothing locally. GameChatLayer and GameMinChatLayer are this panel with
// their own values.
class GameChatPanel : public KZLayer {
public:
    struct Traits {
        const char* layoutFile;
        const char* scheduleKey;
        float barMessageLimit;  // where the bar's message ends
        float rowWidth;         // GameChatMsgCell::kFullWidth or kMinWidth
    };

    ~GameChatPanel() override;

    bool init() override;

    void loadSubview() override;

    void setupChatLayerLayout(const engine::Vec2& barPosition, const engine::Vec2& boxPosition);
    // false: the bar's arrow points the other way (a panel that opens upwards).
    void setupIsDownSlide(bool down);
    void setBigMsgViewVisible(bool open);
    void refreshGameMessage();

    const Traits& traits() const { return _traits; }
    bool isFollowingBottom() const { return _followBottom; }
    size_t cachedRowCount() const { return _rows.size(); }

protected:
    // Out of line: the rows' container is destroyed where the row class is known.
    explicit GameChatPanel(const Traits& traits);

private:
    void checkMessageTag();
    void sendTypedMessage();
    void refreshBar(KZGameMsgModel* newest);
    void refreshList(const engine::Vector<KZGameMsgModel*>& records);

    const Traits _traits;
    engine::Node* _root = nullptr;
    engine::Node* _bar = nullptr;
    engine::ui::Text* _barName = nullptr;
    engine::ui::Text* _barMessage = nullptr;
    engine::Node* _backgroundButton = nullptr;
    engine::Node* _box = nullptr;
    engine::ui::ListView* _list = nullptr;
    engine::ui::TextField* _field = nullptr;
    bool _followBottom = true;
    engine::Vector<GameChatMsgCell*> _rows;
    int _lastTag = 0;
};
