/*
 * Keeps a WeChat login alive across restarts. getManager loads the saved tokens through baseInit,
 * which decides whether the player still counts as authorised. New tokens enter by two paths, the
 * SDK's answer in doAuthorizeCallback and the HTTP reply in onRefreshReply, and both store them
 * through the setup methods, which keep the members and the settings in step.
 * getUsableAccessTokenAndOpenid serves the held pair or refreshes first. Failed authorisation
 * clears everything, while a failed refresh leaves the held tokens as they were.
 */
#include "KZUMSocialWEIXINManager.h"

#include <new>

#include "KZHelpTool.h"
#include "MainThread.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "jni/Utf16.h"
#include "secure/TokenProtector.h"
#include "social/UMSocialController.h"

namespace {
constexpr int kWeChat = 1;
constexpr const char* kAccessToken = "WX_ACCESSTOKEN";
constexpr const char* kAccessExpiration = "WX_ACCESS_EXP";
constexpr const char* kOpenid = "WX_OPENID";
constexpr const char* kRefreshToken = "WX_REFRESHTOKEN";
constexpr const char* kRefreshExpiration = "WX_REFRESH_EXP";
constexpr const char* kRefreshTag = "updataAccessToken";
// A token reply is a few hundred bytes.
constexpr size_t kMaxReplyBytes = 64 * 1024;

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

int now() { return static_cast<int>(kzum_getInterval()); }

// RFC 3986: everything but the unreserved characters as %XX.
std::string percentEncoded(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a byte of 0x80 or more in a signed char would be negative and c
    // >> 4 would index before the table.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then the low half: '/' is 0x2F, giving 2 and 15, so it becomes %2F.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool has(const std::map<std::string, std::string>& data, const char* key) { return data.count(key) != 0; }

// A missing key and an empty value both come back as "", so callers can reject the two with one
// empty() test.
std::string nonEmpty(const std::map<std::string, std::string>& data, const char* key) {
    auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}
}  // namespace

std::string KZUMSocialWEIXINManager::WX_REFRESH_URL = "https://api.weixin.qq.com/sns/oauth2/refresh_token";
std::string KZUMSocialWEIXINManager::WX_APP_ID = "wx3e7a9d0c2b4f6e1a";

long kzum_getInterval() {
    const long seconds = static_cast<long>(KZHelpTool::getCurrentTime());
    engine::log("时间戳  %ld", seconds);
    return seconds;
}

KZUMSocialWEIXINManager* KZUMSocialWEIXINManager::getManager() {
    static KZUMSocialWEIXINManager* manager = [] {
        auto* created = new (std::nothrow) KZUMSocialWEIXINManager();
        if (!created) {
            engine::log("assert: %s: getManager could not allocate the manager", __FILE__);
            return created;
        }
        // Runs while the static is still being initialised, so baseInit and what it calls must
        // work through this and not through getManager, which would re-enter the initialisation.
        created->baseInit();
        return created;
    }();
    return manager;
}

// Gives the plain token and tidies the settings on the way: a value not yet protected is
// rewritten, and one that does not open is deleted so that the next start finds nothing there.
std::string KZUMSocialWEIXINManager::loadToken(const char* key) {
    const std::string stored = settings()->getStringForKey(key);
    if (stored.empty()) return "";
    TokenProtector* protector = TokenProtector::current();
    if (!protector->isProtected(stored)) {
        // Written before tokens were protected: taken this once, kept protected from now on.
        engine::log("微信 %s: stored again protected", key);
        storeToken(key, stored);
        return stored;
    }
    // The settings key is passed here just as it was to protect in storeToken; the two must stay
    // the same for each token.
    if (std::optional<std::string> plain = protector->open(key, stored)) return *plain;
    engine::log("微信 %s: the stored value does not open, dropped", key);
    settings()->deleteValueForKey(key);
    return "";
}

void KZUMSocialWEIXINManager::storeToken(const char* key, const std::string& token) {
    const std::string sealed = TokenProtector::current()->protect(key, token);
    if (sealed.empty()) {
        // Never the plain text: without protection the token lives for this run only.
        engine::log("微信 %s: cannot be protected, not stored", key);
        // Removes an older value too; otherwise the next start would load a token that has since
        // been replaced.
        settings()->deleteValueForKey(key);
        return;
    }
    settings()->setStringForKey(key, sealed);
}

// Each token is loaded with its expiry, then the refresh token alone decides the state: an expired
// access token does not end the login, since it can be renewed.
void KZUMSocialWEIXINManager::baseInit() {
    engine::log("微信 manager baseInit");
    _accessToken = loadToken(kAccessToken);
    _accessExpiration = settings()->getIntegerForKey(kAccessExpiration, 0);
    _openid = loadToken(kOpenid);
    _refreshToken = loadToken(kRefreshToken);
    _refreshExpiration = settings()->getIntegerForKey(kRefreshExpiration, 0);
    _isAuthorized = false;
    // An access token that did not open takes its expiry with it.
    if (_accessToken.empty() && settings()->hasKey(kAccessExpiration)) setupAccessToken("");
    if (now() < _refreshExpiration && !_refreshToken.empty()) {
        _isAuthorized = true;
    } else {
        // Also drops an access token and openid that might still be valid, because without a
        // refresh token they could not be renewed.
        clearAuthorizition();
    }
    printInfo();
}

void KZUMSocialWEIXINManager::authorize(const TokenCallback& callback) {
    _authorizeCallback = callback;
    UMSocialController::authorize(kWeChat, kzum_authorizeCallback);
}

// Looks at the time alone, not at whether a token is held. The expiry second itself already counts
// as expired: with an expiry of 8000, 7999 is valid and 8000 is not.
bool KZUMSocialWEIXINManager::getAccessTokenState() const { return now() < _accessExpiration; }

void KZUMSocialWEIXINManager::getUsableAccessTokenAndOpenid(const TokenCallback& callback) {
    // Evaluated twice, before and after the refresh, because the reply may change both the token
    // and the openid. A refresh that succeeds still gives no usable pair when no openid is held.
    auto usable = [this] { return getAccessTokenState() && !_accessToken.empty() && !_openid.empty(); };
    if (usable()) {
        // Here the callback runs before this method returns, so callers must be ready for that as
        // well as for an answer after the refresh.
        if (callback) callback(true, _accessToken, _openid);
        return;
    }
    updateAccessToken([this, usable, callback](bool refreshed) {
        if (!callback) return;
        if (refreshed && usable()) {
            callback(true, _accessToken, _openid);
        } else {
            callback(false, "", "");
        }
    });
}

void KZUMSocialWEIXINManager::updateAccessToken(const std::function<void(bool)>& callback) {
    const std::string url = WX_REFRESH_URL + "?appid=" + percentEncoded(WX_APP_ID) +
                            "&grant_type=refresh_token&refresh_token=" + percentEncoded(_refreshToken);
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag(kRefreshTag);
    request->setMaxResponseBytes(kMaxReplyBytes);
    // The callback is copied into the lambda because the reference passed in may be gone when the
    // reply arrives.
    request->setResponseCallback([callback](engine::HttpClient*, engine::HttpResponse* response) {
        KZUMSocialWEIXINManager* manager = getManager();
        if (!response) {
            manager->onRefreshReply(false, false, 0, "", callback);
            return;
        }
        manager->onRefreshReply(true, response->isSucceed(), response->getResponseCode(),
                                response->getResponseDataString(), callback);
    });
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new; the request must not be touched here afterwards.
    request->release();
}

// Checks the reply from the outside in: answered, succeeded, valid UTF-8, no errcode, token
// present. The first failed check logs its reason and leaves the stored tokens alone. The response
// code is logged but does not decide.
void KZUMSocialWEIXINManager::onRefreshReply(bool answered, bool succeeded, long code, const std::string& body,
                                             const std::function<void(bool)>& callback) {
    bool stored = false;
    if (!answered) {
        engine::log("请求失败");
    } else {
        engine::log("%s completed", kRefreshTag);
        engine::log("response code: %ld", code);
        if (!succeeded) {
            engine::log("失败啦");
        } else if (jni::repairUtf8(body) != body) {
            // The repaired copy differs from the body when something had to be repaired, so a
            // damaged reply is turned away before it is parsed.
            engine::log("微信 token reply: not valid UTF-8, ignored");
        } else {
            const std::map<std::string, std::string> reply = KZHelpTool::jsonToMap(body);
            const std::string token = nonEmpty(reply, "access_token");
            // Tested before the token, so a reply with both an errcode and an access_token is
            // refused.
            if (has(reply, "errcode")) {
                engine::log("微信 token reply: errcode %s", reply.at("errcode").c_str());
            } else if (token.empty()) {
                engine::log("微信 token reply: no access_token");
            } else {
                setupAccessToken(token);
                // An openid missing from the reply keeps the held one. The refresh token and its
                // expiry are not changed here, so a refresh does not extend the login.
                if (has(reply, "openid")) setupOpenid(reply.at("openid"));
                stored = true;
            }
        }
    }
    if (callback) callback(stored);
}

void KZUMSocialWEIXINManager::deleteAuthorizition() {
    // The local tokens go at once, without waiting for the SDK's answer, which is only logged.
    UMSocialController::deleteAuthorization(kWeChat, kzum_deleteAuthorizationCallback);
    clearAuthorizition();
}

void KZUMSocialWEIXINManager::clearAuthorizition() {
    setupAccessToken("");
    setupOpenid("");
    setupRefreshToken("");
    _isAuthorized = false;
}

// Shared by the access and refresh tokens; held and expiration are the members to update. Stored
// at second 1000, an access token with a life of 7000 expires at 8000.
void KZUMSocialWEIXINManager::setupExpiringToken(std::string token, const char* key, const char* expirationKey,
                                                 int life, std::string& held, int& expiration) {
    held = std::move(token);
    if (held.empty()) {
        expiration = 0;
        settings()->deleteValueForKey(key);
        settings()->deleteValueForKey(expirationKey);
        return;
    }
    // The member is set before this, so a token that cannot be protected still serves the current
    // run. Its expiry is saved all the same; baseInit removes an access expiry it finds without a
    // token.
    storeToken(key, held);
    expiration = now() + life;
    settings()->setIntegerForKey(expirationKey, expiration);
}

void KZUMSocialWEIXINManager::setupAccessToken(std::string token) {
    setupExpiringToken(std::move(token), kAccessToken, kAccessExpiration, kAccessTokenLife, _accessToken,
                       _accessExpiration);
}

// Has no expiry of its own; it stays until it is replaced or cleared.
void KZUMSocialWEIXINManager::setupOpenid(std::string openid) {
    _openid = std::move(openid);
    if (_openid.empty()) {
        settings()->deleteValueForKey(kOpenid);
    } else {
        storeToken(kOpenid, _openid);
    }
}

void KZUMSocialWEIXINManager::setupRefreshToken(std::string token) {
    setupExpiringToken(std::move(token), kRefreshToken, kRefreshExpiration, kRefreshTokenLife, _refreshToken,
                       _refreshExpiration);
}

void KZUMSocialWEIXINManager::printInfo() const {
    engine::log("_accessExpiration  %d", _accessExpiration);
    engine::log("_refreshExpiration  %d", _refreshExpiration);
}

void KZUMSocialWEIXINManager::doAuthorizeCallback(int code, const std::map<std::string, std::string>& data) {
    std::string token;
    std::string openid;
    bool ok = false;
    // A login needs both: a "done" without them would log in with empty texts.
    if (code == 200 && !nonEmpty(data, "access_token").empty() && !nonEmpty(data, "openid").empty()) {
        ok = true;
        // Optional: when the SDK sends none, the earlier refresh token and its expiry stay in
        // place.
        if (has(data, "refresh_token")) setupRefreshToken(data.at("refresh_token"));
        token = data.at("access_token");
        setupAccessToken(token);
        openid = data.at("openid");
        setupOpenid(openid);
        if (has(data, "unionid")) engine::log("unionid = ***");
        _isAuthorized = true;
    } else {
        // An error or a cancelled authorisation also ends a login that was valid before it.
        clearAuthorizition();
    }
    // Called last, so the callback already sees the new tokens and state through the getters. On
    // failure both texts are still empty.
    if (_authorizeCallback) _authorizeCallback(ok, token, openid);
}

void kzum_authorizeCallback(int platform, int code, const std::map<std::string, std::string>& data) {
    engine::log("#### 授权回调");
    if (code == 200) {
        engine::log("#### 授权完成");
        // Prints the key names alone, since the values include tokens.
        for (const auto& pair : data) engine::log("#### data  %s -> ***.", pair.first.c_str());
    } else if (code == 0) {
        engine::log("#### 授权出错");
    } else if (code == -1) {
        engine::log("#### 取消授权");
    } else {
        engine::log("#### 未知类型");
    }
    (void)platform;
    // The tokens and the callback belong to the main thread.
    MainThread::post([code, data] {
        // The map was copied into the task, because the SDK's reference may not outlive this
        // function.
        if (KZUMSocialWEIXINManager* manager = KZUMSocialWEIXINManager::getManager()) {
            manager->doAuthorizeCallback(code, data);
        }
    });
}

void kzum_deleteAuthorizationCallback(int, int code, const std::map<std::string, std::string>&) {
    engine::log("取消授权的回调 code = %d", code);
}
