/*
 * Starts a login on a tap and learns of its success by polling PlayerData::loginOK. A tap that
 * starts a login first passes beginLogin(), which takes a 10 s lock, and then goes to the network,
 * to WeChat or to the channel SDK. upDateLogin() runs from init() on: while it waits it wears the
 * lock down, and once the flag is set it finishes the login a single time and opens the menu.
 * UserData, PlayerData and the scene's loginType carry the state between these steps.
 */
#include "LoginScene.h"

#include <functional>
#include <new>

#include "KZGameMsgModel.h"
#include "KZHelpTool.h"
#include "KZUMSocialWEIXINManager.h"
#include "MainMenuScene.h"
#include "MiMusic.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "UserData.h"
#include "WidgetLookup.h"
#include "YJGameSDKManager.h"
#include "analytics/AnalyticsKit.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchListener.h"

using engine::ui::Widget;

namespace {
constexpr const char* kLayoutFile = "LoginScene/LoginScene.csb";
constexpr const char* kDisclaimerFile = "LoginScene/DisclaimerLayer.csb";
constexpr int kDisclaimerZOrder = 2;
// What the analytics kit calls a WeChat and a Xiaomi account.
constexpr int kAnalyticsWeChat = 12;
constexpr int kAnalyticsXiaomi = 11;

void playClick() { MiMusic::getInstrins()->showEffic(0); }
}  // namespace

const char* const LoginScene::kWelcomeSender = "公告";
const char* const LoginScene::kWelcomeMessage = "《Tolva狼人杀》测试开启，分享即送钻石！";

LoginScene* LoginScene::create() { return engine::initAndAutorelease(new (std::nothrow) LoginScene()); }

bool LoginScene::init() {
    if (!KZScene::init()) return false;
    setName("LoginScene");
    // Whoever arrives here starts from nothing: a first launch or a log-out.
    PlayerData::resetAll();
    // The menu reads these four when it is built: they decide whether the guide, the notice or
    // neither greets the player, and they hold back the presents until that is settled.
    PlayerData::isCompleteNoviceGuide = false;
    PlayerData::isAutoShowNotice = false;
    PlayerData::gameNoticeImageUrl = "";
    PlayerData::isShowAlert = false;
    UserData::resetAll();
    loginType = kLoginGuest;

    loadSubview();
    // Must follow loadSubview(), which finds the tick mark and the buttons this call changes. The
    // agreement therefore starts out ticked.
    setupSelectDisclaimer(true);
    // Runs from the start and not from the first tap, because it is also the clock that releases a
    // pending login.
    schedule([this](float dt) { upDateLogin(dt); }, kPollInterval, kPollKey);

    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchesBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchesMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchesEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch) { onTouchesCancelled(touch); };
    addChild(listener, -1);
    return true;
}

void LoginScene::loadSubview() {
    // If the layout is missing, the scene still comes up: the button lookups below have nothing to
    // search, and the members they fill are tested before a listener is added.
    _rootNode = engine::LayoutLoader::createNode(kLayoutFile);
    if (_rootNode) {
        _timeline = engine::LayoutLoader::createTimeline(kLayoutFile);
        if (_timeline) {
            _rootNode->runAction(_timeline);
            _timeline->play("repeatAnimation", true);
        }
        i_selectBtn_1 = WidgetLookup::find(_rootNode, "i_selectBtn_1");
        if (auto* background = WidgetLookup::find(_rootNode, "n_background")) {
            auto* title = engine::SkeletonAnimation::createWithJsonFile("AnimationRes/loginAnimation/langren.json",
                                                                        "AnimationRes/loginAnimation/langren.atlas");
            if (title) {
                title->setAnimation(0, "animation", true);
                background->addChild(title);
            }
        }
        addChild(_rootNode, 0);
    }
    loadDisclaimer();

    using namespace std::placeholders;
    // Ties a named button to a handler of this scene and returns it, or null when the layout has
    // no such button. The handlers are called for each touch phase, which is why they test for
    // ENDED themselves.
    const auto bind = [this](const char* name, void (LoginScene::*handler)(engine::Ref*, Widget::TouchEventType)) {
        auto* button = WidgetLookup::findAs<engine::ui::Button>(_rootNode, name);
        if (button) button->addTouchEventListener(std::bind(handler, this, _1, _2));
        return button;
    };
    btn_login_yk = bind("btn_login_yk", &LoginScene::enterSceneWithYouke);
    btn_login_wx = bind("btn_login_wx", &LoginScene::enterSceneWithWeiXin);
    btn_login_qq = bind("btn_login_qq", &LoginScene::enterSceneWithQQ);
    btn_login_mi = bind("btn_login_mi", &LoginScene::enterSceneWithMI);
    btn_login_dl = bind("btn_login_dl", &LoginScene::enterSceneWithloginBtn);

    btn_disclaimer = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_disclaimer");
    if (btn_disclaimer) {
        btn_disclaimer->addClickEventListener([this](engine::Ref*) { WidgetLookup::setVisible(_disclaimerNode, true); });
    }
    btn_select = WidgetLookup::findAs<engine::ui::Button>(_rootNode, "btn_select");
    if (btn_select) {
        btn_select->addClickEventListener([this](engine::Ref*) { setupSelectDisclaimer(!_agreementSelected); });
    }

    for (engine::ui::Button* hidden : {btn_login_yk, btn_login_wx, btn_login_qq, btn_login_mi}) {
        WidgetLookup::setVisible(hidden, false);
    }
    WidgetLookup::setVisible(btn_login_dl, true);
}

void LoginScene::loadDisclaimer() {
    _disclaimerNode = engine::LayoutLoader::createNode(kDisclaimerFile);
    if (!_disclaimerNode) return;
    _disclaimerTimeline = engine::LayoutLoader::createTimeline(kDisclaimerFile);
    // Runs the timeline on the node without starting playback, unlike the title layout's looping
    // one.
    if (_disclaimerTimeline) _disclaimerNode->runAction(_disclaimerTimeline);
    _disclaimerNode->setVisible(false);
    addChild(_disclaimerNode, kDisclaimerZOrder);
    if (auto* box = WidgetLookup::find(_disclaimerNode, "s_box")) {
        if (auto* ok = WidgetLookup::findAs<engine::ui::Button>(box, "btn_ok")) {
            ok->addClickEventListener([this](engine::Ref*) { _disclaimerNode->setVisible(false); });
        }
    }
}

void LoginScene::onEnter() {
    KZScene::onEnter();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void LoginScene::setupSelectDisclaimer(bool selected) {
    _agreementSelected = selected;
    WidgetLookup::setVisible(i_selectBtn_1, selected);
    for (engine::ui::Button* button : {btn_login_yk, btn_login_wx, btn_login_qq, btn_login_mi, btn_login_dl}) {
        if (button) button->setEnabled(selected);
    }
}

bool LoginScene::beginLogin() {
    // A second tap 4 s after the first is dropped here; one after 10 s without an account is let
    // through as a retry.
    if (isLoginPending()) {
        engine::log("登录进行中, 忽略这次点击");
        return false;
    }
    // upDateLogin() subtracts the frame time from this, so the lock opens by itself if the login
    // fails without a word.
    _pendingSeconds = kPendingLoginSeconds;
    return true;
}

void LoginScene::enterSceneWithYouke(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    playClick();
    if (!beginLogin()) return;
    // Set before the request, as upDateLogin() later chooses the analytics report by it.
    loginType = kLoginGuest;
    NetContral::loginGame_t();
}

void LoginScene::enterSceneWithWeiXin(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    playClick();
    // loginOK is tested first: between the account's arrival and the next poll, a tap must neither
    // start another login nor take the lock.
    if (PlayerData::loginOK || !beginLogin()) return;
    loginType = kLoginWeChat;
    weChatLogin();
}

void LoginScene::weChatLogin() {
    KZUMSocialWEIXINManager* weChat = KZUMSocialWEIXINManager::getManager();
    // The lock taken by the caller stays in place on this return and runs out after its 10 s.
    if (!weChat) return;
    // Touches nothing of the scene: the answer may come after it is gone.
    auto onToken = [](bool ok, const std::string& token, const std::string& openid) {
        if (ok) {
            NetContral::loginGame(token, openid);
        } else if (auto* manager = KZUMSocialWEIXINManager::getManager()) {
            manager->deleteAuthorizition();
        }
    };
    // Three states: no authorization yet, so ask for one; a usable token at hand, so log in with
    // it at once; authorized but without a usable token, so fetch one first. The first and last
    // continue in onToken.
    if (!weChat->getAutorizeState()) {
        weChat->authorize(onToken);
    } else if (weChat->getAccessTokenState()) {
        NetContral::loginGame(weChat->getAccessToken(), weChat->getOpenid());
    } else {
        weChat->getUsableAccessTokenAndOpenid(onToken);
    }
}

void LoginScene::enterSceneWithQQ(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    // A tap here only clicks: no lock is taken and no login type is set.
    playClick();
}

void LoginScene::enterSceneWithMI(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    if (PlayerData::loginOK || !beginLogin()) return;
    loginType = kLoginXiaomi;
    NetContral::loginGame_t();
}

void LoginScene::enterSceneWithloginBtn(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    playClick();
    if (!beginLogin()) return;
    // The scene passes no callback, so success shows up only through PlayerData::loginOK.
    // loginType is left as it was, kLoginGuest unless another route has changed it.
    if (auto* sdk = YJGameSDKManager::getManager()) sdk->login("login");
}

void LoginScene::upDateLogin(float dt) {
    if (!PlayerData::loginOK) {
        // The value may end slightly below zero; isLoginPending() asks only whether it is above.
        if (_pendingSeconds > 0) _pendingSeconds -= dt;
        return;
    }
    // Stopped before anything else, so that the steps below run once per login.
    unschedule(kPollKey);
    _pendingSeconds = 0;

    if (auto* sdk = YJGameSDKManager::getManager()) sdk->reportLoginRole(KZHelpTool::getCurrentTime());
    // A guest type is not reported. Of the other two values set in this class, WeChat is told
    // apart and the rest counts as Xiaomi.
    if (loginType != kLoginGuest) {
        AnalyticsKit::setAccount(UserData::userID, loginType == kLoginWeChat ? kAnalyticsWeChat : kAnalyticsXiaomi);
    }
    // The flag is used up here; left set, it would read as a finished login to the next code that
    // tests it.
    PlayerData::loginOK = false;

    if (KZGameMsgModel* welcome = KZGameMsgModel::create()) {
        welcome->u_name = kWelcomeSender;
        welcome->u_message = kWelcomeMessage;
        UserData::gameMsgVector.pushBack(welcome);
        // Goes up together with the push, so the counter moves with the vector.
        ++UserData::gameMsgTag;
    }
    enterMainMenu();
}

// If the menu cannot be created the login scene stays, with its poll already stopped.
void LoginScene::enterMainMenu() {
    // The menu is the only scene after a login, however the player got here.
    if (auto* menu = MainMenuScene::create()) engine::Director::getInstance()->replaceSceneStack(menu);
}

bool LoginScene::onTouchesBegan(engine::Touch* touch) {
    (void)touch->getLocation();
    // False means the scene does not claim the touch.
    return false;
}

void LoginScene::onTouchesMoved(engine::Touch*) {}

void LoginScene::onTouchesEnded(engine::Touch*) {}

void LoginScene::onTouchesCancelled(engine::Touch* touch) { (void)touch->getLocation(); }
