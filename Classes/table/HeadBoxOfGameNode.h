#pragma once

#include <functional>
#include <string>

#include "KZNode.h"

namespace engine {
class Node;
class Sprite;
class Timeline;
namespace ui {
class Button;
class ImageView;
}  // namespace ui
}  // namespace engine

class KZImageView;

// The head of one seat: the player's picture in a frame, the seat number and
// the marks a table shows on a seat (dead, sheriff badge, speaking, raised
// hand, the seat this player picked, identity sign). Passive: the table sets
// the marks from its own state and hears taps through the click callback.
// Seats on the left half use the left-hand layout, the others the right-hand one.
class HeadBoxOfGameNode : public KZNode {
public:
    using HeadClickCallback = std::function<void(int seatId)>;

    // `headPosition` 0: left-hand layout; any other value: right-hand layout.
    static HeadBoxOfGameNode* createWithSeatId(int seatId, bool isSelf, int headPosition);
    ~HeadBoxOfGameNode() override;

    void loadSubview() override;
    void viewWillAppear() override {}
    void viewDidDisappear() override {}

    // The player's picture, with the built-in head as placeholder.
    void setupHeadImage(const std::string& url);
    void setupDeadState(bool dead);
    void setupSheriffState(bool sheriff);
    void setupSpeakState(bool speaking);
    void setupHandUpState(bool up);
    // The seat this player picked: 1..12 shows that number, -9 the blank
    // number; any other value hides the mark whatever `visible` says.
    void setupSelectNumber(bool visible, int number);
    // Always hides the mark.
    void setupSelectNumber(bool visible);
    // A negative code changes nothing; a code without a sign picture is kept
    // and leaves the picture as it was. Visibility is left alone.
    void setupIdentity(int code);
    // An empty callback keeps the one already set.
    void setupHeadBtnClickCallback(const HeadClickCallback& callback);
    // Re-applies the lasting marks (dead, sheriff) and clears the passing
    // ones (hand, pick, speaking).
    void resetUI();

    int getSeatId() const { return _seatId; }
    bool isSelf() const { return _isSelf; }
    int getHeadPosition() const { return _headPosition; }
    bool isSpeaking() const { return _speaking; }
    bool isDead() const { return _dead; }
    bool isSheriff() const { return _sheriff; }
    // Whether the raised-hand mark is on show.
    bool isHandUp() const;
    int getIdentity() const { return _identity; }
    engine::Node* getRootNode() const { return _rootNode; }

    static const char* const kLeftLayout;
    static const char* const kRightLayout;
    static const char* const kPlaceholderHead;

private:
    HeadBoxOfGameNode(int seatId, bool isSelf, int headPosition);

    int _seatId;
    bool _isSelf;
    int _headPosition;
    bool _speaking = false;
    bool _dead = false;
    bool _sheriff = false;
    int _identity = 6;
    HeadClickCallback _headClickCallback;
    engine::Node* _rootNode = nullptr;
    KZImageView* _headImage = nullptr;
    engine::ui::ImageView* _headKuang = nullptr;
    engine::ui::ImageView* _sayKuang = nullptr;
    engine::ui::ImageView* _headDead = nullptr;
    engine::ui::ImageView* _headLeave = nullptr;
    engine::ui::Button* _headButton = nullptr;
    engine::ui::ImageView* _headNumberBJ = nullptr;
    engine::Sprite* _headNumber = nullptr;
    engine::ui::ImageView* _jingHui = nullptr;
    engine::ui::ImageView* _identitySign = nullptr;
    engine::ui::ImageView* _selectNumber = nullptr;
    engine::ui::ImageView* _hand = nullptr;
    engine::ui::ImageView* _microphoneBJ = nullptr;
    engine::Timeline* _timeline = nullptr;
};
