#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

class KZGameMsgModel;

// One row of the chat list: a horn, "name:" and the message wrapping after
// it. The row copies what it shows; it keeps no record.
class GameChatMsgCell : public engine::ui::Widget {
public:
    static constexpr float kFullWidth = 520;
    static constexpr float kMinWidth = 460;
    static constexpr float kMinHeight = 30;

    // Rows of the full and of the narrow panel; null on failure.
    static GameChatMsgCell* createWithModel(KZGameMsgModel* model);
    static GameChatMsgCell* createMinCellWithModel(KZGameMsgModel* model);
    static GameChatMsgCell* createWithWidth(float width, KZGameMsgModel* model);

    bool init() override;

    // Refills the row; a null record leaves it as it was.
    void setupCellWithModel(KZGameMsgModel* model);

    float getRowWidth() const { return _rowWidth; }

protected:
    explicit GameChatMsgCell(float width) : _rowWidth(width) {}

private:
    engine::Node* _root = nullptr;
    engine::Node* _horn = nullptr;
    engine::ui::Text* _name = nullptr;
    engine::ui::Text* _message = nullptr;
    float _rowWidth;
};
