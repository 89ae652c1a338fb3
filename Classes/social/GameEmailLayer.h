#pragma once

#include <functional>

#include "KZLayer.h"
#include "engine/Vector.h"

class GameEmailCellNode;
namespace engine {
namespace ui {
class ListView;
}
}  // namespace engine

// The mailbox: every mail of UserData::gameEmailMap as a row, those not yet
// received first, newest first within a state. While it is shown it redraws
// whenever the lobby says a mail list arrived (UserData::isUpdateEmail).
class GameEmailLayer : public KZLayer {
public:
    static const char* const kLayoutFile;
    static const char* const kUpdateScheduleKey;  // "DF_GameEmailLayer_SCHEDULE_updateEmail"
    static constexpr float kUpdateInterval = 0.5f;

    static GameEmailLayer* create();
    ~GameEmailLayer() override;
    bool init() override;

    void loadSubview() override;
    // Receiving asks the server for the mail; deleting only logs (the server
    // has no such request).
    void initBtnClickedCallback();
    void refreshEmail();

    void viewWillAppear() override;
    void viewDidDisappear() override;

    const engine::Vector<GameEmailCellNode*>& getRows() const { return _rows; }

private:
    GameEmailLayer() = default;
    void updateEmailIfNeeded();

    engine::Node* _rootNode = nullptr;
    engine::Node* _noEmailSign = nullptr;
    engine::ui::ListView* _listView = nullptr;
    engine::Vector<GameEmailCellNode*> _rows;
    std::function<void(int)> _receiveCallback;
    std::function<void(int)> _deleteCallback;
};
