#pragma once

#include <functional>
#include <map>
#include <string>

// The player's WeChat identity for the login: authorisation through the
// social SDK (platform 1), the access token, refresh token and openid kept
// across restarts in the settings, their expiry tracked here, and an expired
// access token renewed over HTTP. Process-wide, created on first use, never
// freed; main thread only (the SDK's answers are moved there first).
//
// The three token texts reach the settings only in their protected form
// (TokenProtector); the expiries are plain integers. Logs show expiries and
// the names of the SDK's data, never a token, the openid or the refresh URL.
class KZUMSocialWEIXINManager {
public:
    // (success, access token, openid)
    using TokenCallback = std::function<void(bool, std::string, std::string)>;

    // Settings: the refresh endpoint (its query is added here) and the
    // application id it is asked for.
    static std::string WX_REFRESH_URL;
    static std::string WX_APP_ID;
    // Lives of the tokens, counted from when they were stored.
    static constexpr int kAccessTokenLife = 7000;
    static constexpr int kRefreshTokenLife = 2590000;

    // The first call allocates the manager (null with an assertion in the log
    // when it cannot) and runs baseInit.
    static KZUMSocialWEIXINManager* getManager();

    // Reads the stored tokens; authorised when an unexpired refresh token is
    // among them, else everything stored is removed. A token stored before
    // tokens were protected is taken once and stored again protected; one
    // that does not open counts as absent.
    void baseInit();

    // Keeps `callback` (the latest call's wins) and asks the SDK to authorise.
    void authorize(const TokenCallback& callback);
    bool getAutorizeState() const { return _isAuthorized; }
    bool getAccessTokenState() const;
    std::string getAccessToken() const { return _accessToken; }
    std::string getOpenid() const { return _openid; }
    // The held token and openid while valid, else refreshed first; false with
    // two empty texts when no usable pair came of it.
    void getUsableAccessTokenAndOpenid(const TokenCallback& callback);
    // Renews the access token over HTTP; true only when the reply stored one.
    void updateAccessToken(const std::function<void(bool)>& callback);
    // Asks the SDK to forget the authorisation and forgets the tokens.
    void deleteAuthorizition();
    // Forgets the tokens, so the next login authorises again.
    void clearAuthorizition();

    // Store a token (its expiry with it) or, given "", remove it.
    void setupAccessToken(std::string token);
    void setupOpenid(std::string openid);
    void setupRefreshToken(std::string token);

    void printInfo() const;

    // The SDK's authorisation answer, on the main thread.
    void doAuthorizeCallback(int code, const std::map<std::string, std::string>& data);

    int accessExpiration() const { return _accessExpiration; }
    int refreshExpiration() const { return _refreshExpiration; }

private:
    KZUMSocialWEIXINManager() = default;
    // The plain text of a stored token; "" when absent or it does not open.
    std::string loadToken(const char* key);
    void storeToken(const char* key, const std::string& token);
    // A token with its expiry (now + life) into `held` and the settings; "" removes both.
    void setupExpiringToken(std::string token, const char* key, const char* expirationKey, int life,
                            std::string& held, int& expiration);
    void onRefreshReply(bool answered, bool succeeded, long code, const std::string& body,
                        const std::function<void(bool)>& callback);

    std::string _accessToken;
    std::string _openid;
    std::string _refreshToken;
    int _accessExpiration = 0;
    int _refreshExpiration = 0;
    bool _isAuthorized = false;
    TokenCallback _authorizeCallback;
};

// Whole seconds since the epoch: the clock of the token lives (KZHelpTool's).
long kzum_getInterval();
// The SDK's result functions; they run on the SDK's thread.
void kzum_authorizeCallback(int platform, int code, const std::map<std::string, std::string>& data);
void kzum_deleteAuthorizationCallback(int platform, int code, const std::map<std::string, std::string>& data);
