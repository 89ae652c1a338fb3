#include "YJGameSDKManager.h"

#include <string>

#include "Director.h"
#include "Log.h"
#include "NetContral.h"
#include "Scheduler.h"

// The SDK answers on its own thread. The login goes on on the main thread,
// where the lobby connection and the user state are used; the other callbacks
// only log until the payment and exit flows that consume them are wired.

void YJOnlineLoginCallback::onLogout(const char*) { engine::log("YJ SDK: logout"); }

void YJOnlineLoginCallback::onLoginSuccess(SFNativeOnlineUser* user, const char*) {
    engine::log("YJOnlineLoginCallback  登录回调");
    if (!user) {
        engine::log("YJ SDK: login success without a user record, ignored");
        return;
    }
    // Copies: the SDK's record is not ours once this returns. The texts are
    // credentials and stay out of the log.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [productCode = user->productCode, channelId = user->channelId, channelUserId = user->channelUserId,
         token = user->token] { NetContral::loginGameWithYJSDK(productCode, channelId, channelUserId, token); });
}

void YJOnlineLoginCallback::onLoginFailed(const char*, const char*) { engine::log("YJ SDK: login failed"); }

void YJOnlineExitCallback::onNoExiterProvide() { engine::log("YJ SDK: no exit screen"); }

void YJOnlineExitCallback::onSDKExit(bool result) { engine::log("YJ SDK: exit %d", result ? 1 : 0); }

void YJOnlinePayResultCallback::onFailed(const char*) { engine::log("YJ SDK: pay failed"); }

void YJOnlinePayResultCallback::onSuccess(const char*) { engine::log("YJ SDK: pay success"); }

void YJOnlinePayResultCallback::onOderNo(const char*) { engine::log("YJ SDK: order number"); }

std::string YJGameSDKManager::payResultUrl = "http://127.0.0.1:8080/MyWeb/yijie.jsp";

YJGameSDKManager* YJGameSDKManager::getManager() {
    static YJGameSDKManager* manager = new YJGameSDKManager();
    return manager;
}

YJGameSDKManager::YJGameSDKManager()
    : _loginCallback(new YJOnlineLoginCallback()),
      _exitCallback(new YJOnlineExitCallback()),
      _payResultCallback(new YJOnlinePayResultCallback()) {}

YJGameSDKManager::~YJGameSDKManager() {
    delete _loginCallback;
    delete _exitCallback;
    delete _payResultCallback;
}

YJOnlineLoginCallback* YJGameSDKManager::createAndSetupLoginCallback() {
    SFGameNativeInterface::setLoginCallback(_loginCallback);
    return _loginCallback;
}

YJOnlineExitCallback* YJGameSDKManager::createAndSetupExitCallback() {
    SFGameNativeInterface::setExitCallback(_exitCallback);
    return _exitCallback;
}

YJOnlinePayResultCallback* YJGameSDKManager::createAndSetupPayResultCallback() {
    SFGameNativeInterface::setPayResultCallback(_payResultCallback);
    return _payResultCallback;
}

void YJGameSDKManager::login(const char* params) { SFGameNativeInterface::login(params ? params : ""); }

void YJGameSDKManager::logout(const char* params) { SFGameNativeInterface::logout(params ? params : ""); }

void YJGameSDKManager::onExit() { SFGameNativeInterface::exit(); }

void YJGameSDKManager::pay(int unitPrice, const char* itemName, int count, const char* productId) {
    SFGameNativeInterface::pay(unitPrice, itemName ? itemName : "", count, productId ? productId : "",
                               payResultUrl.c_str());
}
