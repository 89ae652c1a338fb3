#include "YJGameSDKManager.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <climits>
#include <functional>
#include <new>
#include <string>

#include "engine/Director.h"
#include "engine/Log.h"
#include "MainThread.h"
#include "NetContral.h"
#include "UserData.h"
#include "jni/Utf16.h"

namespace {
constexpr const char* kZoneId = "1";
constexpr const char* kZoneName = "狼人杀大区1";
constexpr const char* kVip = "1";
constexpr const char* kPartyName = "无帮派";
constexpr const char* kNoTime = "-1";

std::string orEmpty(const char* text) { return text ? text : ""; }

// The channel confirmed its exit screen, or has none: the SDK goes first, then the game.
void destroySdkAndEnd() {
    MainThread::post([] {
        SFGameNativeInterface::onDestroy();
        engine::Director::getInstance()->end();
    });
}
}  // namespace

void YJOnlineLoginCallback::onLogout(const char*) { engine::log("YJOnlineLoginCallback  登出回调"); }

void YJOnlineLoginCallback::onLoginSuccess(SFNativeOnlineUser* user, const char*) {
    engine::log("YJOnlineLoginCallback  登录回调");
    if (!user) {
        engine::log("YJ SDK: login success without a user record, ignored");
        return;
    }
    // Copies: the SDK's record is not ours once this returns. The texts are
    // credentials and stay out of the log.
    MainThread::post([productCode = user->productCode, channelId = user->channelId, channelUserId = user->channelUserId,
                  token = user->token] {
        NetContral::loginGameWithYJSDK(productCode, channelId, channelUserId, token);
    });
}

void YJOnlineLoginCallback::onLoginFailed(const char*, const char*) { engine::log("登录失败"); }

void YJOnlineExitCallback::onNoExiterProvide() {
    engine::log("onSDKExit: onNoExiterProvide");
    destroySdkAndEnd();
}

void YJOnlineExitCallback::onSDKExit(bool result) {
    engine::log("onSDKExit: onSDKExit onSDKExit onSDKExit onSDKExit  ==  %d", result ? 1 : 0);
    if (result) destroySdkAndEnd();
}

void YJOnlinePayResultCallback::onFailed(const char*) { engine::log("支付失败"); }

void YJOnlinePayResultCallback::onSuccess(const char*) {
    engine::log("支付成功");
    // The server credits the diamonds; the menu asks for the count three times.
    MainThread::post([] { UserData::needRefreshZuanShi += 3; });
}

void YJOnlinePayResultCallback::onOderNo(const char* orderNo) {
    engine::log("支付的订单号: %s", orEmpty(orderNo).c_str());
}

std::string YJGameSDKManager::CP_PAY_RESULT_URL = "http://127.0.0.1:8080/MyWeb/yijie.jsp";

YJGameSDKManager* YJGameSDKManager::getManager() {
    static YJGameSDKManager* manager = [] {
        auto* created = new (std::nothrow) YJGameSDKManager();
        if (!created) engine::log("assert: %s: getManager could not allocate the manager", __FILE__);
        return created;
    }();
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

void YJGameSDKManager::login(const char* params) { SFGameNativeInterface::login(orEmpty(params).c_str()); }

void YJGameSDKManager::logout(const char* params) { SFGameNativeInterface::logout(orEmpty(params).c_str()); }

void YJGameSDKManager::onExit() { SFGameNativeInterface::exit(); }

void YJGameSDKManager::pay(int unitPrice, const char* itemName, int count, const char* productId) {
    SFGameNativeInterface::pay(unitPrice, orEmpty(itemName).c_str(), count, orEmpty(productId).c_str(),
                               CP_PAY_RESULT_URL.c_str());
}

void YJGameSDKManager::setupRoleData(const char* roleId, const char* roleName, const char* roleLevel,
                                     const char* zoneId, const char* zoneName) {
    SFGameNativeInterface::setRoleData(orEmpty(roleId).c_str(), orEmpty(roleName).c_str(),
                                       orEmpty(roleLevel).c_str(), orEmpty(zoneId).c_str(),
                                       orEmpty(zoneName).c_str());
}

void YJGameSDKManager::setupDataWithKey(const char* key, int roleId, const char* roleName, const char* roleLevel,
                                        const char* balance, const char* roleCTime, const char* roleLevelMTime,
                                        const char* zoneId, const char* zoneName, const char* vip,
                                        const char* partyName) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Texts from the server may hold bytes that are not UTF-8; written as
    // they are they would make the record invalid JSON.
    const auto text = [&writer](const char* name, const char* value) {
        writer.Key(name);
        std::string valid = jni::repairUtf8(orEmpty(value));
        writer.String(valid.c_str(), static_cast<rapidjson::SizeType>(valid.size()));
    };
    writer.StartObject();
    writer.Key("roleId");
    writer.Int(roleId);
    text("roleName", roleName);
    text("roleLevel", roleLevel);
    text("zoneId", zoneId);
    text("zoneName", zoneName);
    text("balance", balance);
    text("vip", vip);
    text("partyName", partyName);
    text("roleCTime", roleCTime);
    text("roleLevelMTime", roleLevelMTime);
    writer.EndObject();
    SFGameNativeInterface::setData(orEmpty(key).c_str(), buffer.GetString());
}

int YJGameSDKManager::roleIdFromUserID(const std::string& userID) {
    long long value = 0;
    bool valid = !userID.empty() && userID.size() <= 10;
    for (char c : userID) {
        if (c < '0' || c > '9') {
            valid = false;
            break;
        }
        value = value * 10 + (c - '0');
    }
    if (!valid || value > INT_MAX) {
        engine::log("YJ SDK: user id \"%s\" is no role id, 0 reported", userID.c_str());
        return 0;
    }
    return static_cast<int>(value);
}

void YJGameSDKManager::reportRole(const char* key, int64_t now) {
    const std::string level = std::to_string(UserData::level);
    const std::string balance = std::to_string(UserData::money);
    const std::string time = std::to_string(now);
    const bool levelUp = std::string(orEmpty(key)) == "levelup";
    setupDataWithKey(key, roleIdFromUserID(UserData::userID), UserData::userName.c_str(), level.c_str(),
                     balance.c_str(), levelUp ? kNoTime : time.c_str(), levelUp ? time.c_str() : kNoTime, kZoneId,
                     kZoneName, kVip, kPartyName);
}

void YJGameSDKManager::reportLoginRole(int64_t now) {
    const std::string level = std::to_string(UserData::level);
    setupRoleData(UserData::userID.c_str(), UserData::userName.c_str(), level.c_str(), kZoneId, kZoneName);
    if (UserData::isNewUser) reportRole("createrole", now);
    reportRole("enterServer", now);
}

void YJGameSDKManager::reportLevelUpRole(int64_t now) { reportRole("levelup", now); }
