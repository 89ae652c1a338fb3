#pragma once

#include <functional>
#include <string>

// The player's WeChat identity for the login: authorisation through the
// social SDK and the access token with the openid that the lobby server takes.
// Process-wide, created on first use, never freed; main thread only.
//
// This holds only what the login scene calls: the token store across
// restarts, the token refresh and the SDK's authorisation come with the
// WeChat bridge itself. Until then nothing is authorised and an
// authorisation never answers.
class KZUMSocialWEIXINManager {
public:
    // (success, access token, openid)
    using TokenCallback = std::function<void(bool, std::string, std::string)>;

    static KZUMSocialWEIXINManager* getManager();

    // Keeps `callback` for the SDK's answer (the latest call's wins).
    void authorize(const TokenCallback& callback);
    bool getAutorizeState() const { return _isAuthorized; }
    bool getAccessTokenState() const;
    std::string getAccessToken() const { return _accessToken; }
    std::string getOpenid() const { return _openid; }
    // A usable token: the held one while valid, else refreshed first.
    void getUsableAccessTokenAndOpenid(const TokenCallback& callback);
    // Forgets the tokens, so the next login authorises again.
    void deleteAuthorizition();

private:
    KZUMSocialWEIXINManager() = default;

    std::string _accessToken;
    std::string _openid;
    std::string _refreshToken;
    long long _accessExpiration = 0;
    bool _isAuthorized = false;
    TokenCallback _authorizeCallback;
};
