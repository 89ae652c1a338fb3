#pragma once

#include "KZScene.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
class Timeline;
class Touch;
namespace ui {
class Button;
}
}  // namespace engine

// The first scene, and where a log-out returns: it clears what an earlier
// login left, shows the title animation, the disclaimer with its agreement
// tick and the login buttons, and polls for the moment the lobby connection
// has stored the player's account. Then it reports the role to the channel
// SDK, puts the welcome record into the lobby chat and replaces the whole
// scene stack with the main menu.
//
// Only the channel login (btn_login_dl, through the aggregator SDK) is shown;
// the guest, WeChat, QQ and Xiaomi buttons are built, wired and hidden.
class LoginScene : public KZScene {
public:
    static constexpr float kPollInterval = 0.03f;
    static constexpr const char* kPollKey = "upDateLogin";
    // How long a started login blocks the next tap when no account arrives.
    static constexpr float kPendingLoginSeconds = 10.f;
    // Login types: what the analytics kit is told of the account.
    static constexpr int kLoginGuest = 0;
    static constexpr int kLoginWeChat = 1;
    static constexpr int kLoginXiaomi = 11;

    static LoginScene* create();
    bool init() override;
    void onEnter() override;

    // The agreement tick: shows the mark and enables (or disables) all five
    // login buttons, the hidden ones too.
    void setupSelectDisclaimer(bool selected);

    void enterSceneWithYouke(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void enterSceneWithWeiXin(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void enterSceneWithQQ(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void enterSceneWithMI(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void enterSceneWithloginBtn(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The login poll: nothing until the account is stored, then the way in.
    void upDateLogin(float dt);

    int getLoginType() const { return loginType; }
    bool isAgreementSelected() const { return _agreementSelected; }
    bool isLoginPending() const { return _pendingSeconds > 0; }
    engine::Node* getRootNode() const { return _rootNode; }
    engine::Node* getDisclaimerNode() const { return _disclaimerNode; }

    // The welcome record put first into the lobby chat.
    static const char* const kWelcomeSender;
    static const char* const kWelcomeMessage;

protected:
    LoginScene() = default;

private:
    void loadSubview();
    void loadDisclaimer();
    // A login tap starts a request unless one is still pending.
    bool beginLogin();
    void weChatLogin();
    void enterMainMenu();

    // The scene's own touch listener hears every touch and does nothing.
    bool onTouchesBegan(engine::Touch* touch);
    void onTouchesMoved(engine::Touch* touch);
    void onTouchesEnded(engine::Touch* touch);
    void onTouchesCancelled(engine::Touch* touch);

    engine::Node* _rootNode = nullptr;
    engine::Timeline* _timeline = nullptr;
    engine::Node* _disclaimerNode = nullptr;
    engine::Timeline* _disclaimerTimeline = nullptr;
    engine::ui::Button* btn_login_yk = nullptr;
    engine::ui::Button* btn_login_wx = nullptr;
    engine::ui::Button* btn_login_qq = nullptr;
    engine::ui::Button* btn_login_mi = nullptr;
    engine::ui::Button* btn_login_dl = nullptr;
    engine::ui::Button* btn_disclaimer = nullptr;
    engine::ui::Button* btn_select = nullptr;
    engine::Node* i_selectBtn_1 = nullptr;
    int loginType = kLoginGuest;
    bool _agreementSelected = false;
    float _pendingSeconds = 0;
};
