#include "KZUMSocialWEIXINManager.h"

#include <new>

#include "KZHelpTool.h"
#include "engine/Log.h"

KZUMSocialWEIXINManager* KZUMSocialWEIXINManager::getManager() {
    static KZUMSocialWEIXINManager* manager = [] {
        auto* created = new (std::nothrow) KZUMSocialWEIXINManager();
        if (!created) engine::log("assert: %s: getManager could not allocate the manager", __FILE__);
        return created;
    }();
    return manager;
}

void KZUMSocialWEIXINManager::authorize(const TokenCallback& callback) { _authorizeCallback = callback; }

bool KZUMSocialWEIXINManager::getAccessTokenState() const {
    return KZHelpTool::getCurrentTime() < _accessExpiration;
}

void KZUMSocialWEIXINManager::getUsableAccessTokenAndOpenid(const TokenCallback& callback) {
    if (!callback) return;
    if (getAccessTokenState()) {
        callback(true, _accessToken, _openid);
        return;
    }
    // Nothing to refresh with: the caller authorises again.
    callback(false, "", "");
}

void KZUMSocialWEIXINManager::deleteAuthorizition() {
    _accessToken.clear();
    _openid.clear();
    _refreshToken.clear();
    _accessExpiration = 0;
    _isAuthorized = false;
}
