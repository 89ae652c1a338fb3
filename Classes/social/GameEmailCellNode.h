#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

class EmailInfoModel;
class KZImageView;
namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// One row of the mailbox: the sender, the item and its count, and a receive
// button while the mail is not yet received. The row copies what it shows and
// keeps no reference to the mail record.
class GameEmailCellNode : public engine::ui::Widget {
public:
    using MailCallback = std::function<void(int mailId)>;
    static const char* const kLayoutFile;

    static GameEmailCellNode* createWithModel(EmailInfoModel* mail);
    ~GameEmailCellNode() override;

    void loadSubview();
    void setupCellWithModel(EmailInfoModel* mail);
    // 0 offers the receive button, 1 shows the received mark; any other state
    // leaves the row as it is.
    void setupEmailState(int state);
    int getEmailId() const { return _emailId; }
    int getEmailState() const { return _state; }
    const std::string& getSenderId() const { return _senderId; }

    void setupReceiveClickedCallback(const MailCallback& callback) { _receiveCallback = callback; }
    void setupDeleteClickedCallback(const MailCallback& callback) { _deleteCallback = callback; }

private:
    GameEmailCellNode() = default;

    engine::Node* _rootNode = nullptr;
    KZImageView* _headImage = nullptr;
    engine::ui::Text* _nameText = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Button* _receiveButton = nullptr;
    engine::ui::Button* _deleteButton = nullptr;
    engine::Sprite* _receivedSign = nullptr;
    engine::Sprite* _itemIcon = nullptr;
    engine::ui::Text* _numberText = nullptr;
    int _emailId = 0;
    std::string _senderId;
    int _state = 0;
    MailCallback _receiveCallback;
    MailCallback _deleteCallback;
};
